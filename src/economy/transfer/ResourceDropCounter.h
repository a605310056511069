#pragma once

#include <string>

#include "economy/catalogue/ResourceType.h"
#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;
class Image;
class Text;

/// The number and icon that float over whatever gives resources. Its user takes it from the pool,
/// sets it up, counts it up and hides it.
class ResourceDropCounter : public Component {
public:
    static void Describe(Fields<ResourceDropCounter>& fields);

    /// Fades in. With a position it also rises into that place; a format replaces its own.
    void Setup(ResourceType type, int startValue);
    void Setup(ResourceType type, Vector3 position, int startValue);
    void Setup(ResourceType type, std::string format, int startValue);
    void Setup(ResourceType type, std::string format, Vector3 position, int startValue);

    void UpdateValue(int newValue);
    void AddValue(int amount);
    int Value() const { return value; }
    /// Rises and fades, and then goes back to the pool.
    void Hide();

    ResourceType visualizeResourseType{};

private:
    void ShowValue(int newValue);
    void ReturnToPool();

    Ref<CanvasGroup> content;
    Ref<Text> text;
    std::string textFormat = "+{0}";
    Ref<Image> resourceImage;
    bool isShakeEnabled = true;
    int value = 0;
};

}  // namespace scrap
