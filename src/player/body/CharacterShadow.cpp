#include "player/body/CharacterShadow.h"

#include "engine/render/Quality.h"

namespace scrap {

REGISTER_TYPE(CharacterShadow);

void CharacterShadow::Describe(Fields<CharacterShadow>& fields) { FIELDS(shadow); }

void CharacterShadow::OnCreate() {
    // Whatever sets the level, the scaler, the settings or the stored choice at start, the blob stands in for the
    // shadows that the lowest level does not draw.
    OnQualityChange(Quality::Level());
    Quality::OnLevelChanged().Subscribe(this, &CharacterShadow::OnQualityChange);
}

void CharacterShadow::OnQualityChange(int level) { shadow->SetActive(level == Quality::lowestLevel); }

}  // namespace scrap
