/*
 * Starts the service with a key from the environment, and keeps what the game asks of it later:
 * the delivered settings and the placement names of the resource stacks. The settings are parsed
 * as their run-local holder is built, and the names are built on first use. Both are handed out by
 * reference, so callers share one copy.
 */
#include "framework/ads/OzrikApp.h"

#include <cctype>
#include <cstdlib>

#include "economy/catalogue/ResourceType.h"
#include "engine/core/RunLocal.h"
#include "service/ServiceClient.h"

namespace scrap {
namespace {

std::string Setting(const std::string& name) {
    const char* value = std::getenv(("SCRAPSIDE_" + name).c_str());
    // An unset variable gives null, which must not reach the constructor of a string.
    return value ? value : "";
}

std::string PlacementSuffix(ResourceType type) {
    // The service knows these three under other spellings.
    if (type == ResourceType::CarPistron) return "car_piston";
    if (type == ResourceType::Coffe) return "coffee";
    if (type == ResourceType::WogBoxes) return "wag_boxes";
    std::string suffix;
    // Each capital but the first gets an underscore before it and all letters become small, so a
    // name like `IronOre` would give "iron_ore".
    for (const char letter : NameOf(type)) {
        if (std::isupper(letter) && !suffix.empty()) suffix += '_';
        suffix += static_cast<char>(std::tolower(letter));
    }
    return suffix;
}

Table<ResourceType, std::string> MakeResourceStackKeys() {
    Table<ResourceType, std::string> keys;
    for (const ResourceType type : ValuesOf<ResourceType>()) {
        keys.Add(type, "ad_rewarded_get_resource_stack_" + PlacementSuffix(type));
    }
    return keys;
}

// Read from the service as this object is built, so `GameConfig` does not parse the remote
// settings on each call.
struct DeliveredConfig {
    OzrikGameConfig config = OzrikGameConfig::From(Service().RemoteConfig());
};

}  // namespace

OzrikApp::Credentials OzrikApp::Credentials::FromEnvironment() {
    return {.APP_KEY_ANDROID = Setting("APP_KEY_ANDROID"),
            .APP_KEY_IOS = Setting("APP_KEY_IOS"),
            .APP_SECRET_ANDROID = Setting("APP_SECRET_ANDROID"),
            .APP_SECRET_IOS = Setting("APP_SECRET_IOS"),
            .STORE_ID_ANDROID = Setting("STORE_ID_ANDROID"),
            .STORE_ID_IOS = Setting("STORE_ID_IOS")};
}

void OzrikApp::Init() {
    // The service must be running before it is asked for a banner.
    Service().Start({.appKey = Credentials::FromEnvironment().APP_KEY_ANDROID});
    Service().ShowBanner();
}

const OzrikGameConfig& OzrikApp::GameConfig() { return RunLocal<DeliveredConfig>().config; }

const Table<ResourceType, std::string>& OzrikApp::resourceStackKeys() {
    // Built once, on the first call; the reference stays good until the program ends.
    static const auto keys = MakeResourceStackKeys();
    return keys;
}

}  // namespace scrap
