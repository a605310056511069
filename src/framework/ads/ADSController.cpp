/*
 * Decides how a request for an advertisement is met: by a QA switch, by a held ticket or by the
 * service. The two shortcuts run the callback at once and raise no start or end event. An
 * advertisement that is shown raises its start event first; when it closes, the callback runs and
 * the end event follows. All the events sit in one run-local object, so the static accessors share
 * them.
 */
#include "framework/ads/ADSController.h"

#include "engine/audio/Audio.h"
#include "engine/core/Errors.h"
#include "engine/core/RunLocal.h"
#include "framework/console/QAConsole.h"
#include "framework/registry/Singleton.h"
#include "framework/save/GlobalSaveData.h"
#include "service/ServiceClient.h"

namespace scrap {
namespace {

constexpr const char* rewardSound = "sounds/reward";

struct AdEvents {
    ADSController::InterstitialEvent interstitialStart;
    ADSController::InterstitialEvent interstitialEnd;
    ADSController::RewardedEvent rewardedStart;
    ADSController::RewardedEvent rewardedEnd;
    Event<> ticketUsed;
};

}  // namespace

ADSController::InterstitialEvent& ADSController::OnInterstitialStart() {
    return RunLocal<AdEvents>().interstitialStart;
}

ADSController::InterstitialEvent& ADSController::OnInterstitialEnd() { return RunLocal<AdEvents>().interstitialEnd; }

ADSController::RewardedEvent& ADSController::OnRewardedStart() { return RunLocal<AdEvents>().rewardedStart; }

ADSController::RewardedEvent& ADSController::OnRewardedEnd() { return RunLocal<AdEvents>().rewardedEnd; }

Event<>& ADSController::OnRvTicketUsed() { return RunLocal<AdEvents>().ticketUsed; }

bool ADSController::isInterstitialAvailable(const std::string& place, int cooldown) {
    return Service().IsInterstitialAvailable(place, cooldown);
}

bool ADSController::showInterstitial(const std::string& place, const Action& OnCloseCallback, int cooldown) {
    // With a console present and interstitials switched off there, the caller goes on as if one
    // had just closed.
    if (QAConsole::Instance() && !QAConsole::IsInterEnabled()) {
        OnCloseCallback();
        return true;
    }
    OnInterstitialStart()(place, OnCloseCallback, cooldown);
    // The lambda holds copies, because the caller's references may be gone by the time the
    // advertisement closes.
    return Service().ShowInterstitial(place, cooldown, [place, OnCloseCallback, cooldown] {
        Errors::Guard(OnCloseCallback.Owner(), OnCloseCallback);
        OnInterstitialEnd()(place, OnCloseCallback, cooldown);
    });
}

void ADSController::OfferInterstitial(const std::string& place, const Action& then) {
    // A cooldown of 0 is used for both the question and the showing, so the two agree.
    if (isInterstitialAvailable(place, 0)) {
        showInterstitial(place, then, 0);
    } else {
        then();
    }
}

bool ADSController::isRewardedAvailable(const std::string& place) { return Service().IsRewardedAvailable(place); }

bool ADSController::TryShowRewarded(const std::string& place, const RewardCallback& OnCloseCallback) {
    if (QAConsole::Instance() && !QAConsole::IsRewardedEnabled()) {
        OnCloseCallback(true);
        return true;
    }
    // Checked before availability, so a ticket pays even when no advertisement is ready. This
    // function only announces its use; the stored count is not lowered here.
    if (HasRvTicket()) {
        OnRvTicketUsed()();
        Audio::Play(rewardSound);
        OnCloseCallback(true);
        return true;
    }
    if (!isRewardedAvailable(place)) return false;

    OnRewardedStart()(place, OnCloseCallback);
    // The callback also runs with false when the reward was not earned; only the sound depends on
    // it.
    Service().ShowRewarded(place, [place, OnCloseCallback](bool earned) {
        if (earned) Audio::Play(rewardSound);
        Errors::Guard(OnCloseCallback.Owner(), [&] { OnCloseCallback(earned); });
        OnRewardedEnd()(place, OnCloseCallback);
    });
    return true;
}

bool ADSController::HasRvTicket() { return Singleton::GetSingleton<GlobalSaveData>().data.rewardTickets.Value() > 0; }

}  // namespace scrap
