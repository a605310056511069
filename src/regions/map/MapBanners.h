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

    void ShowAttackText();
    void MapClose();

private:
    void Start() override;

    void DropNamePlate();

    Ref<Text> locationNameText;
    Ref<Object> contentLenta;
    /// It comes to rest on its parent.
    Ref<Object> contentLocName;
    std::vector<Ref<Image>> redSprites;
    Ref<CanvasGroup> canvasGroup;
};

}  // namespace scrap
