#pragma once

#include <string>
#include <string_view>

#include "app/scenes/scene_data.h"
#include "app/scenes/scene_infos.h"
#include "app/screens/loading_screen_data.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "platform/base/described.h"
#include "platform/base/shared.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/automatic/popup_opening.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel::Vovezur {

struct ChallengeInstanceData;
class ChallengeUIDataProvider;

/// Names the challenge that a runner scene plays; it may hold none. Every query accepts a missing info.
class ChallengeInfo final : public DefaultSceneInfo {
public:
    explicit ChallengeInfo(Shared<ChallengeInstanceData> challenge = nullptr);

    static Shared<ChallengeInfo> FromNothing() { return MakeShared<ChallengeInfo>(); }
    /// With the manager's instance of that id, or none.
    static Shared<ChallengeInfo> FromName(std::string_view challengeId);
    static Shared<ChallengeInfo> FromChallenge(Shared<ChallengeInstanceData> instance) {
        return MakeShared<ChallengeInfo>(std::move(instance));
    }

    static bool HasChallenge(const ChallengeInfo* info) { return info != nullptr && info->Challenge != nullptr; }
    static Shared<ChallengeInstanceData> GetChallenge(const ChallengeInfo* info) {
        return info != nullptr ? info->Challenge : nullptr;
    }
    /// Null without an info or a challenge.
    static Shared<ChallengeUIDataProvider> GetUIDataProvider(const ChallengeInfo* info) {
        return HasChallenge(info) ? info->UIDataProvider : nullptr;
    }
    /// Empty without one.
    static std::string GetChallengeId(const ChallengeInfo* info);
    static bool HasDefaultChallenge(const ChallengeInfo* info);
    static bool HasNonDefaultChallenge(const ChallengeInfo* info);
    /// Replaces the challenge when the info holds none or one of that id; `instance` may be null (dropped). A new
    /// challenge gets a new plain UI data provider.
    static void TrySetNewChallenge(ChallengeInfo* info, std::string_view challengeId,
                                   Shared<ChallengeInstanceData> instance);

    Shared<ChallengeInstanceData> Challenge;
    /// Made from the challenge with the info; a game mode may put one of its own in its place.
    Shared<ChallengeUIDataProvider> UIDataProvider;
};

/// What the loading screen shows while a challenge's scene loads.
class ChallengeLoadingData final : public LoadingScreenData {
public:
    static constexpr auto LoadingKey = "ui.common.loading";
    static constexpr auto TravelingToKey = "ui.loading.travelingTo";

    explicit ChallengeLoadingData(Shared<ChallengeInstanceData> challenge);

    std::string GetImageAssetId() const override;
    std::string BackgroundColorSchema() const override;
    std::string GetLoadingBarText() const override;

private:
    Shared<ChallengeInstanceData> _challenge;
    Shared<ChallengeUIData> _uiData;
};

/// Tells the player that a challenge's scene could not be loaded.
class ChallengeLoadFailedInfo final : public ISceneLoadFailed {
public:
    static constexpr auto TitleKey = "ui.errors.loadingfailed";
    static constexpr auto MessageKey = "ui.errors.description_02";

    void ShowFailureFeedback() const override;
};

/// The parameters of a challenge popup.
struct ChallengeStateInfo final : StateInfoWithCallbacks {
    static Shared<ChallengeStateInfo> From(const ChallengeInstanceData& instance, const ChallengeInstanceData* related,
                                           bool accessEnabled);

    std::string ChallengeID;
    Vovezur::ChallengeKind ChallengeKind = Vovezur::ChallengeKind::Daily;
    Vovezur::ChallengeKind RelatedChallengeKind = Vovezur::ChallengeKind::None;
    std::string TargetCity;
    Shared<ParticipationCost> ParticipationData;
    bool accessEnabled = false;
};

/// Opens the challenges tab while there is something in it, and else the events tab.
class ChallengeNavigationContext final : public DefaultNavigationContextBase {
public:
    int GetDefaultIndex() const;
    Shared<StateInfo> GetStateInfo() const override;

private:
    DESCRIBED(ChallengeNavigationContext);

    int _challengeIndex = 0;
    int _eventIndex = 1;
};

/// The start popup shows while there is a challenge to advertise, whatever the placement.
class CustomPopupRequirementChallengeStarted final : public ICustomPopupRequirement {
public:
    bool Validate(PopupPlacement placement) const override;
};

/// Opens the world tour on a challenge.
class BasePopupOpeningChallenge : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override { ShowChallenge(entry, {}); }
    void ShowChallenge(const PopupEntry& entry, std::string challengeId);
};

}  // namespace Brantel::Vovezur
