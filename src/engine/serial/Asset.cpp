/*
 * Builds typed data assets from JSON and owns them for the run. Named assets are looked up in a
 * map and made from content on first use, while unnamed ones are made anew by each call and go
 * into a list, tied to an owner if one is given. Both ways take the concrete type from the "type"
 * member, create an empty instance and then fill its fields.
 */
#include "engine/serial/Asset.h"

#include <map>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/RunLocal.h"
#include "engine/serial/Content.h"
#include "engine/serial/TypeRegistry.h"

namespace scrap {

struct AssetLibrary {
    struct Unnamed {
        std::unique_ptr<Tracked> asset;
        Ref<const Tracked> owner;
        // Tells an entry that never had an owner, which stays, from one whose owner has died,
        // since `owner` is empty in both cases.
        bool hasOwner;
    };

    static const RegisteredType& TypeOf(const Json& json) {
        const std::string& name = json.At("type").AsString();
        const RegisteredType* type = TypeRegistry::Find(name);
        if (!type || type->isComponent) throw DataError("\"" + name + "\" is not a type of data asset");
        return *type;
    }

    static void Fill(Tracked& asset, Json json) {
        const RegisteredType& type = TypeOf(json);
        // "type" is no field, and strict reading would reject it. `json` is a copy, so the cached
        // content keeps the member.
        json.Erase("type");
        ReadContext context;
        type.fields().Read(json, RegisteredType::AddressOf(asset), context);
    }

    Asset& Load(const std::string& name) {
        if (const auto known = named.find(name); known != named.end()) return dynamic_cast<Asset&>(*known->second);
        const Json* json = Content::FindEntry("data/" + name);
        if (!json) throw DataError("there is no data asset \"" + name + "\"");

        // It is listed before it is filled, so that assets can refer to each other.
        auto& asset = dynamic_cast<Asset&>(*named.emplace(name, TypeOf(*json).create()).first->second);
        // "weapons/bat" gives "bat". Without a slash, npos + 1 wraps to 0 and the whole name
        // stays.
        asset.name = name.substr(name.rfind('/') + 1);
        try {
            Fill(asset, *json);
        } catch (const DataError& error) {
            // The asset stays listed with the fields read before the error, so later loads return
            // it without another attempt.
            Errors::Report("data/" + name + ": " + error.what());
        }
        return asset;
    }

    Asset& Create(const Json& json, const Tracked* owner) {
        std::erase_if(unnamed, [](const Unnamed& entry) { return entry.hasOwner && !entry.owner; });
        std::unique_ptr<Tracked> asset = TypeOf(json).create();
        Fill(*asset, json);
        return dynamic_cast<Asset&>(*unnamed.emplace_back(std::move(asset), owner, owner != nullptr).asset);
    }

    std::map<std::string, std::unique_ptr<Tracked>> named;
    std::vector<Unnamed> unnamed;
};

Asset& Assets::Load(const std::string& name) { return RunLocal<AssetLibrary>().Load(name); }

Asset& Assets::Create(const Json& json, const Tracked* owner) { return RunLocal<AssetLibrary>().Create(json, owner); }

}  // namespace scrap
