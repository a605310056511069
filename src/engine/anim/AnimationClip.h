#pragma once

#include <memory>
#include <string>

#include "engine/serial/Codec.h"

namespace scrap {

struct ClipData;

/// A keyframed clip; see docs/characters.md. As a field, content writes its name ("clips/figure/run") or the
/// clip itself in place. Copies are cheap.
class AnimationClip {
public:
    AnimationClip() = default;
    /// Throws `DataError` for a missing or broken clip.
    explicit AnimationClip(const std::string& contentName);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AnimationClip&) const = default;

    /// Empty for a clip written in place.
    const std::string& Name() const;
    /// In seconds.
    float Length() const;
    const ClipData& Data() const;

    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const;

private:
    std::shared_ptr<const ClipData> data;
};

}  // namespace scrap
