/*
 * Lets a bot play the campaign, then records its figures, the mix figures and the real time taken.
 */
#include "playtest/campaign/Campaign.h"

#include <chrono>

#include "engine/core/Errors.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"

namespace scrap {
namespace {

void RunCampaign(Driver& driver, const Command::Values& values, Json& figures) {
    std::optional<LocationKey> until;
    // An empty option leaves `until` unset, so the campaign gets no location to stop in.
    if (!values.at("--until").empty()) until = ReadAs<LocationKey>(values.at("--until"));
    const auto start = std::chrono::steady_clock::now();

    Campaign campaign(driver);
    campaign.isVerbose = values.at("--report") == "tiles";
    // A stuck bot is reported here rather than ending the command, so the figures of the play so
    // far are still written.
    try {
        campaign.Play(until);
    } catch (const std::exception& error) {
        Errors::Report(std::string("The bot is stuck: ") + error.what());
    }
    campaign.WriteFigures(figures);
    figures["mix"] = MixFigures();
    figures["wall_seconds"] =
        RoundToInt(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
}

const Command campaign{
    "campaign",
    "A bot plays from a fresh save, by stick and taps alone",
    {{"--until", "The location in which to stop", ""}, {"--report", "\"tiles\" lists each as it opens", ""}},
    RunCampaign};

}  // namespace
}  // namespace scrap
