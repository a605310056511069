#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace scrap {

class CanvasGroup;
class CelebrationRays;
class Image;
class Rect;
class Text;

/// The icon of one defender: grey while it lives, then red and crossed out.
class RegionUICharacterPart : public Component {
public:
    static void Describe(Fields<RegionUICharacterPart>& fields);

    void Init(bool isEnableRed);
    RoutineHandle ChangeToRedAnimation() { return StartRoutine(CrossOut()); }

private:
    Routine CrossOut();

    Ref<Image> grayPeopleImage;
    Ref<Image> redPeopleImage;
    Ref<Image> crossImage;
};

/// Tells how many of a region's defenders are beaten: in a corner, and in the middle when one has just fallen.
class EnemyRegionInfo : public Component {
public:
    static void Describe(Fields<EnemyRegionInfo>& fields);

private:
    void Start() override;

    void Hub_OnEnemyRegionEnter(int max, int curCount);
    void Hub_OnEnemyRegionKillDefenceBoss(int max, int curCount);
    void Setup(int max, int curCount);
    void UpdateValues(int curCount);
    void HideAll();
    void FadeIn();
    Routine ShowInfoUI();
    Routine ShowWinUI(int curCount);

    Ref<CanvasGroup> content;
    Ref<Object> winBG;
    /// Holds the counter, and after it the icons.
    Ref<Rect> infoBG;
    Ref<CelebrationRays> rayParrent;
    std::vector<Ref<Object>> onRegionBossKilledParticles;
    Prefab characterPartPrefab;
    Ref<Text> counterText;
    std::string counterTextFormat;
    Ref<Object> infoPartWinUiPos;
    Vector3 infoPartWinUiScale{1};
    Ref<Object> infoPartInfoUiPos;
    Vector3 infoPartInfoUiScale{1};

    std::vector<Ref<RegionUICharacterPart>> spawnedCharacterPart;
    int maxCount = 0;
    bool isInfoUIShowed = false;
    RoutineHandle winUIShowRoutine;
    RoutineHandle infoUIShowRoutine;
};

}  // namespace scrap
