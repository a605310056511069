#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "framework/hub/UIController.h"

namespace scrap {

class Button;
class Image;
class ResourceNeedPrefab;
class Text;
class WeaponStatsBase;

/// The panel at a weapon bench: the next weapon with its cost and gain, or the current one at the top of the ladder.
class WeaponUpgradeUIBase : public Component {
public:
    static void Describe(Fields<WeaponUpgradeUIBase>& fields);

protected:
    /// Binds the panel to its bench's three events and hides it.
    void Listen(UIController::UpgradeOffer& onEnter, Event<>& onExit, Event<Ref<Object>>& onMaxLevel);

    Ref<PlayerController> player;

private:
    virtual const WeaponStatsBase& CurrentWeapon() const = 0;

    void UIController_OnEnter(const WeaponUpgradeDataPart& nextWeapon, const WeaponUpgradeDataPart& curWeapon,
                              Ref<Object> anchor, Action buy);
    void UIController_OnMaxLevel(Ref<Object> anchor);
    void OnBuyButtonClick() { buyButtonCallback(); }
    void ShowCost(const ResourceTable& cost);
    void Show(Ref<Object> anchor, bool isMaxLevel);
    void Hide();
    void PutAway();

    Ref<CanvasGroup> content;
    Ref<Object> nextLevelBG;
    Ref<Object> needResourcesPartParent;
    Prefab needResourceTemplate;
    Ref<Image> weaponImage;
    Ref<Text> powerText;
    std::string powerTextFormat = "+{0}";
    Ref<Button> buyButton;
    Color noResourceColor;
    Ref<Object> maxLevelBG;
    Ref<Text> curPowerText;
    std::string curPowerTextFormat = "{0}";
    Ref<Image> curWeaponImage;

    /// The cost rows made so far, reused in order.
    std::vector<Ref<ResourceNeedPrefab>> needResourcePart;
    Action buyButtonCallback;
};

class MelleeWeaponUpgradeUI : public WeaponUpgradeUIBase {
private:
    void Start() override;
    const WeaponStatsBase& CurrentWeapon() const override;
};

class RangeWeaponUpgradeUI : public WeaponUpgradeUIBase {
private:
    void Start() override;
    const WeaponStatsBase& CurrentWeapon() const override;
};

}  // namespace scrap
