#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Plays a sound whenever its object is switched on, or when told to. A loop ends when it is switched off.
class SoundSource : public Component {
public:
    static void Describe(Fields<SoundSource>& fields);

    void Play();

private:
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string sound;
    float volume = 1;
    bool playOnEnable = true;
    bool loops = false;
};

}  // namespace scrap
