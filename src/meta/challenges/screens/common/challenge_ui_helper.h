#pragma once

#include <string>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct ChallengeData;
struct ChallengeInstanceData;
struct ChallengeUIData;

/// Which texts and pictures name a challenge on screen. Each choice falls back from the challenge's UI data to its
/// target city, and a title last to the generic daily text, so a challenge without UI data still reads well.
namespace ChallengeUIHelper {

inline constexpr auto DailyHighScoreKey = "ui.challenge.dailyhighscore";

/// The popup title key in popups and the header title key elsewhere; then the target city's name.
std::string GetChallengeTitle(const ChallengeUIData* ui, const std::string& targetCity, bool popup);
std::string GetChallengeTitle(const ChallengeInstanceData& instance);
std::string GetChallengeTitle(const ChallengeData& data);
std::string GetChallengeTitlePopup(const ChallengeInstanceData& instance);
/// The tab title key, else the title.
std::string GetChallengeTabTitle(const ChallengeInstanceData& instance);

/// Sprite keys. Each takes its own sprite, the header sprite second (not the header itself), and the target city's
/// icon last.
std::string GetHeaderIconId(const ChallengeInstanceData& instance);
std::string GetPopupIconId(const ChallengeInstanceData& instance);
std::string GetEventWidgetIconId(const ChallengeInstanceData& instance);
std::string GetLoadingScreenIconId(const ChallengeInstanceData& instance);

}  // namespace ChallengeUIHelper

/// Turns scores into the arguments of the run's objective banner and of the revive screen's challenge hint. The
/// challenge run's scene information holds one; a game mode may give it one of its own that adds arguments.
class ChallengeUIDataProvider {
public:
    explicit ChallengeUIDataProvider(Shared<ChallengeInstanceData> instance) : _instanceData(std::move(instance)) {}
    virtual ~ChallengeUIDataProvider() = default;

    /// The score still to make, formatted.
    virtual std::vector<std::string> GetObjectiveBannerArguments(int requiredScore) const;
    /// The score difference, formatted.
    virtual std::vector<std::string> GetReviveScreenArguments(int scoreDifference) const;

    /// A single-run challenge asks for the required score itself; a summed one for what is left of it, and 0 (logged)
    /// once the player is past it.
    int GetTargetScore(int requiredScore) const;
    const Shared<ChallengeInstanceData>& Instance() const { return _instanceData; }

protected:
    Shared<ChallengeInstanceData> _instanceData;
};

}  // namespace Brantel::Vovezur
