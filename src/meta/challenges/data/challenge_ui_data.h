/*
 * Plain records for showing challenges: one for the look of a single challenge, one for a section
 * that groups challenges by id. Texts, sprites and colour schemas are held as strings, so the
 * records themselves hold no loaded asset. The numbers and flags start at 0 or false, which is
 * what remains when optional data is absent.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/shared.h"
#include "runner/session/tutorial/run_hints.h"

namespace Brantel::Vovezur {

struct InfoPopupItemData;

// A new value also needs its name in the `DESCRIBE_ENUM` list, because categories store their type
// as text.
enum class ChallengeUiCategoryType { SeasonHeader = 0, SectionHeader = 1, SectionHeaderUpcoming = 2 };

/// The texts, pictures and colour schemas of one challenge.
struct ChallengeUIData {
    int Order = 0;
    std::string HeaderColorSchema;
    std::string PopupTitleKey;
    std::string HeaderTitleKey;
    std::string HeaderSubTitleKey;
    std::string PopupSprite;
    std::string HeaderSprite;
    std::string TabTitleKey;
    std::string Icon;
    std::string AvatarDecorationSprite;
    std::string WidgetDecorationSprite;
    std::string LoadingColorSchema;
    std::vector<std::string> TravelingToKeys;
    std::vector<std::string> ReturningToKeys;
    std::vector<Shared<InfoPopupItemData>> InfoPopupItems;
    std::string TapToPlayTipKey;
    std::string ObjectiveBannerKey;
    // Null when the challenge has no hint of its own.
    Shared<RunHint> CustomHint;
    std::string PopupTextKey;
    std::string EventWidgetSprite;
    std::string IntroDescriptionTextKey;
    std::string LoadingScreenSprite;
    std::string StagesImage;
    std::string SelectionScreenSprite;
    std::string HeaderInfoKey;
    std::string RewardDescriptionKey;
    std::string RewardDescriptionAdsKey;
    std::string HighScoreColorSchema;
    std::string TooltipColorSchema;
    int TooltipNewInstancePriority = 0;
    int TooltipNewGroupPriority = 0;
};

/// One section of the world-tour list.
struct ChallengeUiCategory {
    ChallengeUiCategoryType Type = ChallengeUiCategoryType::SeasonHeader;
    std::string Label;
    std::string SubLabel;
    std::string EmptyLabel;
    bool ShowEmpty = false;
    bool RequiresActiveSeason = false;
    std::vector<std::string> ChallengeIds;
};

}  // namespace Brantel::Vovezur
