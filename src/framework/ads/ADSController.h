#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

namespace scrap {

/// The gateway for all advertisements. Placements are named in `OzrikApp`.
class ADSController {
public:
    /// Told whether the reward was earned.
    using RewardCallback = Callback<bool>;
    /// The placement, the close callback and the cooldown.
    using InterstitialEvent = Event<const std::string&, const Action&, int>;
    using RewardedEvent = Event<const std::string&, const RewardCallback&>;

    static InterstitialEvent& OnInterstitialStart();
    static InterstitialEvent& OnInterstitialEnd();
    static RewardedEvent& OnRewardedStart();
    static RewardedEvent& OnRewardedEnd();
    static Event<>& OnRvTicketUsed();

    static bool isInterstitialAvailable(const std::string& place, int cooldown);
    static bool showInterstitial(const std::string& place, const Action& OnCloseCallback, int cooldown);
    /// Shows an interstitial if one is available and runs `then` when it closes; without one, `then` runs at once.
    static void OfferInterstitial(const std::string& place, const Action& then = {});

    static bool isRewardedAvailable(const std::string& place);
    /// A held ticket pays for the reward. False when there is neither ticket nor advertisement; the callback then
    /// never runs.
    static bool TryShowRewarded(const std::string& place, const RewardCallback& OnCloseCallback);
    static bool HasRvTicket();
};

}  // namespace scrap
