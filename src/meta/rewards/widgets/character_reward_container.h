#pragma once

#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "presentation/character/outfit_configs.h"

// A container of the modular reward widget, for one kind of reward. Every name is a text function, so that it follows a
// change of language.

namespace Brantel::Vovezur {

class AddedMultiplierWidget;
class CharacterRenderImage;

/// A character in an outfit, drawn by the render image.
class CharacterRewardContainer final : public ModularRewardContainer {
public:
    void SetData(Shared<RewardItemData> reward) override;
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

private:
    DESCRIBED(CharacterRewardContainer);

    Ref<CharacterRenderImage> _characterRenderImage;
    Ref<AddedMultiplierWidget> _multiplierWidget;
    OutfitVisualMode _characterVisualMode = OutfitVisualMode::Menu;
};

}  // namespace Brantel::Vovezur
