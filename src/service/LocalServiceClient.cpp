/*
 * Plays the part of the advertising and analytics service on the local machine. Requests and
 * tracking calls are first noted in the call log, even those that are then refused, while
 * questions about availability leave no trace. The settings decide what an advertisement request
 * meets, and advertisements and pages open as ServicePanel prefabs whose outcome is translated for
 * the caller. One advertisement and one page are tracked separately, so a page does not block an
 * advertisement.
 */
#include "service/LocalServiceClient.h"

#include <fstream>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "service/ServicePanel.h"

namespace scrap {
namespace {

// An empty folder gives an empty path, not a bare file name that would land in the working
// directory. The log and the rate marker both take an empty path to mean no file.
std::filesystem::path FileIn(const std::filesystem::path& folder, const char* name) {
    return folder.empty() ? folder : folder / name;
}

// A missing member and an unreadable one both end in the default settings; only the latter is
// warned about.
LocalServiceSettings ReadSettings(const Json& remoteConfig) {
    try {
        if (const Json* settings = remoteConfig.Find("service")) return ReadAs<LocalServiceSettings>(*settings);
    } catch (const DataError& error) {
        Log::Warning(fmt::format("The remote value \"service\" is unreadable and is ignored: {}", error.what()));
    }
    return {};
}

Json::Members LevelArguments(const std::string& tag, int number, int score, const std::string& extra) {
    return {{"tag", tag}, {"number", number}, {"score", score}, {"extra", extra}};
}

}  // namespace

void LocalServiceSettings::Describe(Fields<LocalServiceSettings>& fields) {
    FIELDS(banner, interstitials, rewarded, consentApplies);
}

// Members are initialized in the order of their declaration: settings reads the delivered
// configuration before remoteConfig takes it over by move, and rateMarker is set before its file
// is looked for.
LocalServiceClient::LocalServiceClient(const std::filesystem::path& folder, Json delivered)
    : settings(ReadSettings(delivered)),
      log(FileIn(folder, "service.jsonl")),
      rateMarker(FileIn(folder, "rate-popup-shown")),
      remoteConfig(std::move(delivered)),
      wasRatePopupShown(std::filesystem::exists(rateMarker)) {}

void LocalServiceClient::Start(const ServiceConfiguration& configuration) {
    Note("start", {{"hasAppKey", !configuration.appKey.empty()}});
}

void LocalServiceClient::ShowBanner() {
    Note("showBanner");
    if (settings.banner) Prefab("ui/service/banner").Instantiate().KeepAcrossScenes();
}

bool LocalServiceClient::IsInterstitialAvailable(const std::string&, int cooldown) const {
    // Without an earlier interstitial there is nothing to wait for. After one at second 100 with a
    // cooldown of 30, second 129 is still too early and second 130 is not, as 30 < 30 is false.
    const bool isCoolingDown = lastInterstitialTime && Time::Now(Clock::Real) - *lastInterstitialTime < cooldown;
    return settings.interstitials != AdSupply::Unavailable && !isCoolingDown && !IsShowingAd();
}

bool LocalServiceClient::ShowInterstitial(const std::string& place, int cooldown, std::function<void()> onClose) {
    Note("showInterstitial", {{"place", place}, {"cooldown", cooldown}});
    // Failing passes the availability check and is turned down only here, so the caller gets false
    // after an offer, and no cooldown begins.
    const bool canShow = IsInterstitialAvailable(place, cooldown) && settings.interstitials != AdSupply::Failing;
    if (canShow) lastInterstitialTime = Time::Now(Clock::Real);
    return ShowAd("ui/service/interstitial", canShow, [onClose](bool) { onClose(); });
}

bool LocalServiceClient::IsRewardedAvailable(const std::string&) const {
    return settings.rewarded != AdSupply::Unavailable && !IsShowingAd();
}

void LocalServiceClient::ShowRewarded(const std::string& place, std::function<void(bool earned)> onClose) {
    Note("showRewarded", {{"place", place}});
    const bool canShow = IsRewardedAvailable(place) && settings.rewarded != AdSupply::Failing;
    // Fixed at the time of the request, so changing the settings while the panel is open does not
    // alter its reward. With Unearned the panel can run its full time, yet the caller is told
    // false.
    const bool pays = settings.rewarded == AdSupply::Available;
    ShowAd("ui/service/rewarded", canShow, [onClose, pays](bool watched) { onClose(watched && pays); });
}

void LocalServiceClient::TrackLevelStart(const std::string& tag, int number, int score, const std::string& extra) {
    Note("levelStart", LevelArguments(tag, number, score, extra));
}

void LocalServiceClient::TrackLevelComplete(const std::string& tag, int number, int score, const std::string& extra) {
    Note("levelComplete", LevelArguments(tag, number, score, extra));
}

void LocalServiceClient::TrackEvent(const std::string& name, const Json::Array& parameters) {
    Note("event", {{"name", name}, {"parameters", parameters}});
}

void LocalServiceClient::TrackRewardedOffer(const std::string& place, const std::string& extra) {
    Note("rewardedOffer", {{"place", place}, {"extra", extra}});
}

void LocalServiceClient::TrackAppLoaded() { Note("appLoaded"); }

void LocalServiceClient::RevokeConsent() {
    Note("revokeConsent");
    ShowPage("ui/service/consent");
}

void LocalServiceClient::OpenSupportPage() {
    Note("openSupportPage");
    ShowPage("ui/service/support");
}

void LocalServiceClient::ShowRatePopup(int rating) {
    Note("showRatePopup", {{"rating", rating}});
    // Leaves before the marker is written, because a popup that is dropped must not count as
    // shown.
    if (page) return;
    ShowPage("ui/service/rate", [this](int stars) {
        // Choices count from 1, so a dismissal, which is 0, is not noted as a rating.
        if (stars > 0) Note("rated", {{"stars", stars}});
    });
    wasRatePopupShown = true;
    // Opening the stream creates the file; its existence alone is what the next run checks.
    if (!rateMarker.empty()) std::ofstream{rateMarker};
}

void LocalServiceClient::Note(const char* call, Json::Members arguments) {
    // Put in front so that the name of the call leads each line of the log.
    arguments.emplace(arguments.begin(), "call", call);
    log.Add(arguments);
}

bool LocalServiceClient::IsShowingAd() const { return ad && !ad->IsBeingDestroyed(); }

bool LocalServiceClient::ShowAd(const std::string& prefab, bool canShow, const std::function<void(bool)>& onClose) {
    bool isShown = false;
    if (canShow) {
        Errors::Guard({}, [&] {
            // Only a panel that ran out counts as watched; closing it early gives false.
            ad = ServicePanel::Open(prefab, [onClose](int outcome) { onClose(outcome == ServicePanel::ranOut); });
            // Reached only if Open did not throw; otherwise the flag stays false and onClose is
            // run below.
            isShown = true;
        });
    }
    if (!isShown) onClose(false);
    return isShown;
}

void LocalServiceClient::ShowPage(const std::string& prefab, std::function<void(int)> onClose) {
    if (!page) page = ServicePanel::Open(prefab, std::move(onClose));
}

LocalServiceClient& LocalService() { return dynamic_cast<LocalServiceClient&>(Service()); }

}  // namespace scrap
