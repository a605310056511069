#pragma once

#include <string>

#include "engine/core/Table.h"
#include "framework/ads/OzrikGameConfig.h"

namespace scrap {

enum class ResourceType : int;

/// Starts the advertising and analytics service, and names its placements.
class OzrikApp {
public:
    static constexpr const char* AD_INTERSTITIAL_TILE_OPEN = "ad_interstitial_tile_open";
    static constexpr const char* AD_INTERSTITIAL_LEVEL_UP = "ad_interstitial_level_up";
    static constexpr const char* AD_INTERSTITIAL_WEAPON_UPGRADE = "ad_interstitial_weapon_upgrade";
    static constexpr const char* AD_INTERSTITIAL_LOOT_REGION_BASE = "ad_interstitial_loot_region_base";
    static constexpr const char* AD_INTERSTITIAL_HIRE_ZUVO = "ad_interstitial_hire_zuvo";
    static constexpr const char* AD_INTERSTITIAL_LEVEL_COMPLETED = "ad_interstitial_level_completed";
    static constexpr const char* AD_INTERSTITIAL_LEVEL_FAILED = "ad_interstitial_level_failed";
    static constexpr const char* AD_REWARDED_GET_RESOURCE_WORKBENCH = "ad_rewarded_get_resource_workbench";
    static constexpr const char* AD_REWARDED_GETX2_OFFLINE_INCOME = "ad_rewarded_getx2_offline_income";
    static constexpr const char* AD_REWARDED_CONTINUE_PLAYING = "ad_rewarded_continueplaying";

    /// What identifies the application to the service. Each comes from the environment variable of its name with
    /// "SCRAPSIDE_" before it, and is empty without one. Never log these.
    struct Credentials {
        static Credentials FromEnvironment();

        std::string APP_KEY_ANDROID;
        std::string APP_KEY_IOS;
        std::string APP_SECRET_ANDROID;
        std::string APP_SECRET_IOS;
        std::string STORE_ID_ANDROID;
        std::string STORE_ID_IOS;
    };

    /// Runs once at launch, before any scene.
    static void Init();

    static const OzrikGameConfig& GameConfig();
    /// The rewarded placement of the resource stack of each resource.
    static const Table<ResourceType, std::string>& resourceStackKeys();
};

}  // namespace scrap
