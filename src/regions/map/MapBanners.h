#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace scrap {

class CanvasGroup;
class Image;
class ParticleSystem;
class Text;

/// The banner over the world map for a region that has just been captured.
class CatchMapRegionUI : public Component {
public:
    static void Describe(Fields<CatchMapRegionUI>& fields);

    void CatchRegion();
    void Hide();
    /// Sends one wave through the letters.
    Routine AnimateTextRoutine();

private:
    void Start() override;

    Routine PlayParticles();
    void StopParticles();

    Ref<Text> catchRegionText;
    Ref<Text> locNameText;
    std::vector<Ref<ParticleSystem>> particles;
    Ease textAnimationEase = Ease::OutBounce;
    Ref<Object> content;
    Ref<CanvasGroup> canvasGroup;
    RoutineHandle animationRoutine;
};

/// The banner over the world map for a region under attack.
class AttackMapRegionUI : public Component {
public:
    static void Describe(Fields<AttackMapRegionUI>& fields);

    /// At the edge of the screen away from the player's pin and the place he is in.
    void ShowAttackText(bool playerNearerTheTop);
    void MapClose();

private:
    void Start() override;

    void ShowNamePlate();

    Ref<Text> locationNameText;
    Ref<Object> contentLenta;
    /// It grows in on its parent, clear of the ribbon.
    Ref<Object> contentLocName;
    std::vector<Ref<Image>> redSprites;
    Ref<CanvasGroup> canvasGroup;
    /// How far from the middle of the screen it stands.
    float fromMiddle = 0;
};

}  // namespace scrap
