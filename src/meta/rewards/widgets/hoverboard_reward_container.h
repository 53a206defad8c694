#pragma once

#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

// A container of the modular reward widget, for one kind of reward. Every name is a text function, so that it follows a
// change of language.

namespace Brantel::Vovezur {

class AddedMultiplierWidget;
class HoverboardRenderImage;
class ImageLoader;

/// A board and its upgrade, drawn by the render image.
class HoverboardRewardContainer final : public ModularRewardContainer {
public:
    void SetData(Shared<RewardItemData> reward) override;
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

private:
    DESCRIBED(HoverboardRewardContainer);

    Ref<HoverboardRenderImage> _boardRenderImage;
    Ref<AddedMultiplierWidget> _multiplierWidget;
};

/// A board as its big picture.
class HoverboardMegaRewardContainer final : public ModularRewardContainer {
public:
    static constexpr auto PreviewString = "{0}_{1}_preview_big";

    void SetData(Shared<RewardItemData> reward) override;

private:
    DESCRIBED(HoverboardMegaRewardContainer);

    Ref<ImageLoader> _imageLoader;
    Ref<AddedMultiplierWidget> _multiplierWidget;
};

}  // namespace Brantel::Vovezur
