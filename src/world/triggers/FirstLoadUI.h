#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "world/LocationKey.h"

namespace scrap {

class CanvasGroup;
class Image;
class SceneController;
class Sprite;
class Text;

/// One resource icon of the loading screen.
class LocationResourceUIPart : public Component {
public:
    static void Describe(Fields<LocationResourceUIPart>& fields);

    void Init(const Sprite& picture);

private:
    Ref<Image> resourceImage;
};

/// The loading screen: the picture, name and resources of the coming location, a bar and changing hints.
/// It never takes input.
class FirstLoadUI : public Component {
public:
    static void Describe(Fields<FirstLoadUI>& fields);

private:
    void OnCreate() override;

    void SceneController_OnLocationLoadStart(LocationKey key);
    void SceneController_OnLocationLoadEnd();
    void SetupLocationResource(LocationKey key);
    void UpdateLoadingFillSlider(float value);
    void Show(float time);
    void Hide();
    void OnHidden();
    Routine RotateHints();

    Ref<CanvasGroup> content;
    Ref<Object> locationResourceParrent;
    Prefab locationResourceUIPrefab;
    Ref<Image> logoImage;
    Ref<Image> loadingFillImage;
    Ref<Text> loadingText;
    Ref<Text> locationNameText;
    std::vector<std::string> loadingTexts;

    Ref<SceneController> sceneController;
    bool isFirstLoading = true;
    Tween pendingHide;
};

}  // namespace scrap
