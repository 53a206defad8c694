#pragma once

#include <vector>

#include "ui/tooltips/generic_tooltips.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class ThemedChallengeTooltipColorSchemaReceiver;
struct ChallengeInstanceData;
struct InfoPopupItemData;

/// The items of a challenge's info, one line each, in the challenge icon tooltip.
struct ChallengeIconTooltipData final : TooltipData {
    std::vector<Shared<InfoPopupItemData>> Data;
};

/// Lists the info items of a challenge next to its icon: one slot per item, in order; spare slots hide and items
/// beyond the slots are not shown. The items' titles are not shown.
class ChallengeIconTooltip final : public SimpleTooltip<ChallengeIconTooltipData> {
public:
    static Shared<ChallengeIconTooltipData> CreateData(std::vector<Shared<InfoPopupItemData>> items);

protected:
    void OnInitialize(ChallengeIconTooltipData& data) override;

private:
    DESCRIBED(ChallengeIconTooltip);

    std::vector<Ref<SceneObject>> _entryRoots;
    std::vector<Ref<BaseLocalized>> _locales;
    std::vector<Ref<ImageLoader>> _loaders;
};

enum class ThemedChallengeType { None = 0, Group = 1, Instance = 2 };

/// Says which themed challenge a tooltip points at: the one with a new instance, or with a new group now.
class ThemedChallengeGetter final : public Component {
public:
    /// Null for `None`, or when no themed challenge has news.
    Shared<ChallengeInstanceData> GetChallengeToShow() const;

private:
    DESCRIBED(ThemedChallengeGetter);

    ThemedChallengeType _challengeType = ThemedChallengeType::None;
};

/// A generic tooltip in the colours of the themed challenge that it points at; a tap opens that challenge in the world
/// tour and takes every tooltip of its place away. Without a challenge it is a plain generic tooltip.
class ThemedChallengeTooltip final : public GenericTooltip {
public:
    void OnTooltipClicked() override;

protected:
    void OnInitialize(GenericTooltipData& data) override;

private:
    DESCRIBED(ThemedChallengeTooltip);

    Ref<ThemedChallengeGetter> _challengeGetter;
    Ref<ThemedChallengeTooltipColorSchemaReceiver> _colorReceiver;
    Shared<ChallengeInstanceData> _challenge;
    TooltipLocation _tooltipLocation = TooltipLocation::Other;
};

}  // namespace Brantel::Vovezur
