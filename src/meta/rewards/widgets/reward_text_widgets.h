#pragma once

#include <string>

#include "platform/base/shared.h"
#include "ui/notices/dropdown.h"
#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/colors/thumbnail_color_data.h"

// Small pieces of the reward screens: the colour receivers of skinned reward widgets and of reward containers, a pair
// of description texts, and the notice that drops down when an event's reward is won.

namespace Brantel::Vovezur {

class BackgroundLabelColorReceiver;
class StripedBackgroundColorReceiver;
struct RewardItemData;

/// Colours a skinned reward widget from `SkinRewardColorData`, or from the entry of a list that has its state.
class SkinnedRewardWidgetColorReceiver final : public DefaultUIElementColorReceiver {
public:
    /// Other data is refused with a warning and forgets what was applied before.
    void ApplyColorData(const ColorData& data) override;
    /// Without an entry of that state the data applied before stands.
    void ApplyStateColorData(std::span<const StateColorData* const> data, SkinState state) override;

private:
    DESCRIBED(SkinnedRewardWidgetColorReceiver);

    void ApplyStored();

    Ref<StripedBackgroundColorReceiver> _defaultBackgroundReceiver;
    Ref<BackgroundLabelColorReceiver> _labelDisplayReceiver;
    Ref<TextLabel> _bodyText;
    Ref<Image> _overlay;
    std::optional<SkinRewardColorData> _data;
};

/// Gives a reward container's name the font colour of `RewardContainerColorData`.
class RewardContainerColorReceiver final : public DefaultUIElementColorReceiver {
public:
    void ApplyColorData(const ColorData& data) override;

private:
    DESCRIBED(RewardContainerColorReceiver);

    Ref<TextLabel> _rewardName;
};

struct DescriptionTextPair {
    std::string MainText;
    /// Empty for none.
    std::string SubText;
};

/// A line and an optional line below it, both translated already.
class DescriptionTextPairContainer final : public Component {
public:
    /// An empty sub text switches its label off; a later one does not switch it on again.
    void SetTexts(const DescriptionTextPair& pair);

private:
    DESCRIBED(DescriptionTextPairContainer);

    Ref<TextLabel> _mainText;
    Ref<TextLabel> _subText;
};

/// A notice of a reward won, with a message.
struct RewardDropdownData final : DropdownData {
    RewardDropdownData(Shared<RewardItemData> reward, std::string message)
        : Reward(std::move(reward)), Message(std::move(message)) {}
    static Shared<RewardDropdownData> From(Shared<RewardItemData> reward, std::string message);

    Shared<RewardItemData> Reward;
    /// Translated already.
    std::string Message;
};

/// Shows the picture of the box or the bag of coins that was won.
class RewardDropdownVisuals final : public DropdownDataVisuals<RewardDropdownData> {
private:
    DESCRIBED(RewardDropdownVisuals);

    void OnInitialize(const RewardDropdownData& data) override;

    Ref<TextLabel> _message;
    Ref<SceneObject> _mysteryBoxDefaultContainer;
    Ref<SceneObject> _mysteryBoxMiniContainer;
    Ref<SceneObject> _mysteryBoxSuperContainer;
    Ref<SceneObject> _coinBagContainer;
};

}  // namespace Brantel::Vovezur
