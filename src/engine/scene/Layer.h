#pragma once

#include <cstdint>
#include <string_view>

#include "engine/serial/Codec.h"

namespace scrap {

/// One of up to 32 layers, for collisions, queries and culling. content/layers.json lists their names.
struct Layer {
    int index = 0;

    /// Throws `DataError` for an unknown name.
    static Layer Named(std::string_view name);

    bool operator==(const Layer&) const = default;
    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const;
};

/// A set of layers. Content writes a list of names, "all", or {"except": [names]}.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Only(Layer layer) { return {1u << layer.index}; }
    bool Contains(Layer layer) const { return (bits >> layer.index) & 1u; }
    LayerMask operator~() const { return {~bits}; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }

    bool operator==(const LayerMask&) const = default;
    void Read(const Json& json, ReadContext& context);
    Json Write(WriteMode mode) const;
};

}  // namespace scrap
