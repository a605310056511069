#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace scrap {

class Button;
class Image;
class Text;

/// A panel over the whole game: an advertisement, a page of the service or a notice. It closes by one of its buttons
/// or, if it has a duration, when that has run out.
class ServicePanel : public Component {
public:
    /// The outcomes besides the number of a choice, which counts from 1.
    static constexpr int dismissed = 0;
    static constexpr int ranOut = -1;

    static void Describe(Fields<ServicePanel>& fields);

    /// The panel outlasts scene loads, and `onClose` runs exactly once, unless the application ends first.
    static ServicePanel& Open(const std::string& prefab, std::function<void(int outcome)> onClose = {});

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine CountDown();
    void Close(int outcome);

    Ref<Object> card;
    Ref<Button> closeButton;
    std::vector<Ref<Button>> choices;
    /// Real seconds; 0 waits for the player.
    float duration = 0;
    Ref<Image> progressBar;
    Ref<Text> countdownText;

    std::function<void(int)> onClose;
};

}  // namespace scrap
