#include "player/body/CharacterShadow.h"

#include "framework/quality/AdaptivePerformanceController.h"

namespace scrap {

REGISTER_TYPE(CharacterShadow);

namespace {

constexpr int lowestQuality = 0;

}  // namespace

void CharacterShadow::Describe(Fields<CharacterShadow>& fields) { FIELDS(shadow); }

void CharacterShadow::OnCreate() {
    shadow->SetActive(false);
    AdaptivePerformanceController::OnQualityChangeEvent().Subscribe(this, &CharacterShadow::OnQualityChange);
}

void CharacterShadow::OnQualityChange(int level) { shadow->SetActive(level == lowestQuality); }

}  // namespace scrap
