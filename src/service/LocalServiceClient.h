#pragma once

#include <filesystem>
#include <optional>

#include "engine/serial/Fields.h"
#include "service/CallLog.h"
#include "service/ServiceClient.h"

namespace scrap {

class ServicePanel;

/// What a request for an advertisement meets. `Failing` is offered but does not show; `Unearned` shows but never pays.
NAMED_ENUM(AdSupply, Unavailable, Available, Failing, Unearned);

/// The member "service" of the remote configuration file.
struct LocalServiceSettings {
    static void Describe(Fields<LocalServiceSettings>& fields);

    bool banner = false;
    AdSupply interstitials = AdSupply::Unavailable;
    AdSupply rewarded = AdSupply::Available;
    bool consentApplies = true;
};

/// The service without a network: calls go to service.jsonl, and advertisements and pages are plain panels.
class LocalServiceClient : public ServiceClient {
public:
    /// With an empty folder it keeps no files.
    explicit LocalServiceClient(const std::filesystem::path& folder = {}, Json delivered = Json::Members{});

    void Start(const ServiceConfiguration& configuration) override;
    const Json& RemoteConfig() const override { return remoteConfig; }

    void ShowBanner() override;
    bool IsInterstitialAvailable(const std::string& place, int cooldown) const override;
    bool ShowInterstitial(const std::string& place, int cooldown, std::function<void()> onClose) override;
    bool IsRewardedAvailable(const std::string& place) const override;
    void ShowRewarded(const std::string& place, std::function<void(bool earned)> onClose) override;

    void TrackLevelStart(const std::string& tag, int number, int score, const std::string& extra) override;
    void TrackLevelComplete(const std::string& tag, int number, int score, const std::string& extra) override;
    void TrackEvent(const std::string& name, const Json::Array& parameters) override;
    void TrackRewardedOffer(const std::string& place, const std::string& extra) override;
    void TrackAppLoaded() override;

    bool IsConsentApplicable() const override { return settings.consentApplies; }
    void RevokeConsent() override;
    void OpenSupportPage() override;
    void ShowRatePopup(int rating) override;
    bool WasRatePopupShown() const override { return wasRatePopupShown; }

    /// The latest calls as service.jsonl has them: {"call": "event", "name": ..., "parameters": [...]}.
    const Json::Array& Calls() const { return log.Recent(); }

    LocalServiceSettings settings;

private:
    void Note(const char* call, Json::Members arguments = {});
    bool IsShowingAd() const;
    /// Runs `onClose` at once when the panel cannot be shown.
    bool ShowAd(const std::string& prefab, bool canShow, const std::function<void(bool watched)>& onClose);
    /// One page at a time: a request while one is open is dropped.
    void ShowPage(const std::string& prefab, std::function<void(int choice)> onClose = {});

    CallLog log;
    std::filesystem::path rateMarker;
    Json remoteConfig;
    bool wasRatePopupShown = false;
    std::optional<double> lastInterstitialTime;
    Ref<ServicePanel> ad;
    Ref<ServicePanel> page;
};

/// The client of this run, for tools and tests. Throws if it is not the local one.
LocalServiceClient& LocalService();

}  // namespace scrap
