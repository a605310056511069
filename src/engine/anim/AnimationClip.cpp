/*
 * Makes a clip a light handle on baked key data that is obtained through SharedContent. Name and
 * Length go through Data, so they throw on an empty handle just as it does; test the handle first
 * where a clip is optional.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/ClipData.h"
#include "engine/anim/SharedContent.h"

namespace scrap {

namespace {

std::shared_ptr<const ClipData> LoadClip(const Json& source) {
    return SharedContent<ClipData>(source, [](const Json& description, const std::string& name) {
        ClipData clip = ClipData::Bake(description);
        clip.name = name;
        return clip;
    });
}

}  // namespace

AnimationClip::AnimationClip(const std::string& contentName) : data(LoadClip(contentName)) {}

const std::string& AnimationClip::Name() const { return Data().name; }

float AnimationClip::Length() const { return Data().length; }

const ClipData& AnimationClip::Data() const {
    if (!data) throw std::logic_error("The clip is empty");
    return *data;
}

// Null is valid here and empties the handle; a user that needs a clip must check for it.
void AnimationClip::Read(const Json& json, ReadContext&) { data = json.IsNull() ? nullptr : LoadClip(json); }

Json AnimationClip::Write(WriteMode) const { return data ? Json(data->name) : Json(); }

}  // namespace scrap
