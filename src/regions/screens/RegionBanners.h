#pragma once

#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;
class CelebrationRays;
class Image;
class Text;

/// Celebrates the capture of a region, and then gives way to the world map.
class RegionCatchUI : public Component {
public:
    static void Describe(Fields<RegionCatchUI>& fields);

private:
    void Start() override;
    void Hub_OnRegionCatched();
    Routine Show(std::string locationName);
    void Hide();

    Ref<CanvasGroup> content;
    Ref<CelebrationRays> rayParrent;
    Ref<Text> locationNameText;
    Ref<Text> baseUnlockText;
    std::vector<Ref<Object>> onShowEffects;
    RoutineHandle showRoutine;
};

/// Celebrates an attack that was beaten back.
class AttackRegionWinUI : public Component {
public:
    static void Describe(Fields<AttackRegionWinUI>& fields);

private:
    void Start() override;
    void Hub_OnAttackRegionWin();
    Routine Show();

    Ref<Object> contentWin;
    Ref<Text> locationNameText;
    std::vector<Ref<Object>> onShowEffects;
    Ref<CelebrationRays> rayParent;
    /// Unseen; it catches the touches while the banner shows.
    Ref<Image> tint;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace scrap
