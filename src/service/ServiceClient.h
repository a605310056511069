#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/serial/Json.h"

namespace scrap {

/// What the client is started with.
struct ServiceConfiguration {
    std::string appKey;
    std::string promotionKey;
    bool notificationsEnabled = false;
};

/// The advertising and analytics service, as far as the game uses it.
class ServiceClient {
public:
    virtual ~ServiceClient() = default;

    virtual void Start(const ServiceConfiguration& configuration) = 0;
    /// The game-settings record of the remote configuration: an object, ready from the start.
    virtual const Json& RemoteConfig() const = 0;

    // Advertisements. A close action runs exactly once, also when nothing could be shown.

    virtual void ShowBanner() = 0;
    /// `cooldown` is how many seconds must have passed since the last interstitial.
    virtual bool IsInterstitialAvailable(const std::string& place, int cooldown) const = 0;
    virtual bool ShowInterstitial(const std::string& place, int cooldown, std::function<void()> onClose) = 0;
    virtual bool IsRewardedAvailable(const std::string& place) const = 0;
    virtual void ShowRewarded(const std::string& place, std::function<void(bool earned)> onClose) = 0;

    // Analytics

    virtual void TrackLevelStart(const std::string& tag, int number, int score, const std::string& extra) = 0;
    virtual void TrackLevelComplete(const std::string& tag, int number, int score, const std::string& extra) = 0;
    /// With one or two texts or numbers.
    virtual void TrackEvent(const std::string& name, const Json::Array& parameters) = 0;
    virtual void TrackRewardedOffer(const std::string& place, const std::string& extra) = 0;
    virtual void TrackAppLoaded() = 0;

    // The service's own pages

    virtual bool IsConsentApplicable() const = 0;
    virtual void RevokeConsent() = 0;
    virtual void OpenSupportPage() = 0;
    virtual void ShowRatePopup(int rating) = 0;
    /// Remembered across runs.
    virtual bool WasRatePopupShown() const = 0;
};

/// The client of this run: `Service().TrackAppLoaded()`. Until one is set, a local one that keeps no files.
ServiceClient& Service();
void SetService(std::unique_ptr<ServiceClient> client);

}  // namespace scrap
