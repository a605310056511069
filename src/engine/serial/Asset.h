#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/serial/Json.h"

namespace scrap {

/// Base of data assets: tuning that lives for the whole run. The asset "bands" is content/data/bands.json,
/// {"type": "BandData", ...its fields}; "weapons/bat" may also be the member "bat" of data/weapons.json.
/// A `Ref` field names one as "@bands", or holds one of its own in place as such an object.
class Asset : public Tracked {
public:
    /// The last part of its name in content: "bat".
    const std::string& Name() const { return name; }

private:
    friend struct AssetLibrary;

    std::string name;
};

namespace Assets {

/// Loads on first use. Throws `DataError`.
Asset& Load(const std::string& name);
/// An asset without a name, kept while `owner` lives, or else for the run.
Asset& Create(const Json& json, const Tracked* owner = nullptr);

/// Throws when the asset is of another type.
template <class T>
T& Load(const std::string& name) {
    return dynamic_cast<T&>(Load(name));
}

}  // namespace Assets

}  // namespace scrap
