#pragma once

#include <map>
#include <string>

namespace publisher {

/// How the simulated platform side answers.
struct SimulatedPlatformSettings {
    /// What "getChannel" answers (the --channel setting). Empty is an ordinary channel with ads;
    /// the no-ads channels ("sucai", "common") only when asked for.
    std::string channel;
    /// Ad readiness by placement; placements not named are ready.
    std::map<std::string, bool> adReady;
    /// The result an opened video reports by placement (0 success); placements not named succeed.
    std::map<std::string, int> videoResult;
    /// Real seconds from "openAd" to its answer.
    float answerDelaySeconds = 0.5f;
    /// False leaves opened videos unanswered, as a platform side that hangs.
    bool answerVideos = true;
    /// Whether the platform side has its own exit dialog ("isSupportExit").
    bool supportExit = false;
    /// Texts of the application package's files by name ("getAssetsFileData"); others are empty.
    std::map<std::string, std::string> packageFiles;
    /// Class names the simulated side answers as (the SDK's bridge class and the player activity).
    std::string bridgeClass = "com.morvain.game.AndroidBridge";
    std::string activityClass = "blockbout.player.CurrentActivity";
};

} // namespace publisher
