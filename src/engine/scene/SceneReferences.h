#pragma once

#include "engine/scene/Object.h"
#include "engine/serial/Codec.h"

namespace scrap {

/// Reads content whose references are paths from one object, as docs/content.md describes them.
class SceneReferences : public ReadContext {
public:
    explicit SceneReferences(Object& from) : origin(from) {}

    std::vector<Tracked*> Resolve(const Json& reference, const WantedType& wanted) override;
    Tracked* Origin() const override { return &origin; }

private:
    Object* FindObject(std::string_view path) const;
    Object* FindNearest(std::string_view name) const;

    Object& origin;
};

}  // namespace scrap
