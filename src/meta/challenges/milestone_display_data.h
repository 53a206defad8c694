#pragma once

#include <string>

namespace Brantel::Vovezur {

/// Which run value a challenge measures.
enum class ChallengeSuccessParameter {
    Score = 0,
    Coins = 1,
    ScoreOnBoard = 2,
    ScoreRunning = 3,
    CoinsOnBoard = 4,
    CoinsRunning = 5
};

/// Whether a challenge measures each run alone or adds the runs up.
enum class ChallengeSuccessBehaviour { SingleRun = 0, Sum = 1 };

/// How a challenge's milestones show in the run.
struct MilestoneDisplayData {
    static constexpr auto DefaultMilestoneGroupId = "default";

    std::string TitleTextKey;
    std::string ImageId;
    std::string GroupId = DefaultMilestoneGroupId;
    std::string DropdownTextKey;
    /// Filled in when the milestones are built; not stored.
    std::string SchemaId;
    std::string SchemaType;
};

/// The texts of the revive hint. Held in memory only.
struct ReviveHintData {
    static const ReviveHintData& Default();

    std::string HeadlineTextKey;
    std::string DescriptionTextKey;
    std::string MilestoneReachedHeadlineTextKey;
    std::string MilestoneReachedDescriptionTextKey;
};

}  // namespace Brantel::Vovezur
