#pragma once

#include <string>
#include <string_view>

#include "core/assets/asset_loaders.h"
#include "meta/rewards/thumbnails/thumbnail_renderers.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/event.h"
#include "platform/scene/scene_template.h"

namespace Brantel {
class Camera;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class RenderImage;
class SeasonHunt;
class SeasonHuntTokenImageLoader;

/// Loads the running season's 3D token, "hunt_token_" and the season's token id, or the default token where the season
/// has none of its own, and keeps one instance of it under its own object. Does nothing without a season that has
/// data.
class SeasonHuntTokenLoader final : public AbstractAssetLoaderBehavior<SceneTemplate> {
public:
    static constexpr auto TokenAddressFormat = "hunt_token_{0}";
    static constexpr auto DefaultTokenAddress = "hunt_token_default";

    /// Replaces the instance made before, once the new one has loaded.
    void LoadToken();
    /// Null until a token has loaded.
    const Ref<SceneObject>& Instance() const { return _instance; }

    /// After each instance is made.
    Event<> OnTokenLoaded;

private:
    DESCRIBED(SeasonHuntTokenLoader);

    void OnRequestStarted() override {}
    void OnRequestStopped() override {}
    void OnRequestSuccess(Shared<SceneTemplate> token) override;
    void OnRequestError() override {}
    void OnInnerEnabled() override;
    void OnDestroyed() override;

    bool _loadOnEnable = true;
    /// Gives the instance, and all below it, this object's layer, for a camera that draws only that layer.
    bool _setLayer = false;
    Ref<SceneObject> _instance;
};

/// The 3D token drawn by a render image: once the loader has its token, the image renders the loader's object through
/// the camera that it was given.
class SeasonHuntTokenRenderImage final : public Component {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot);
    void LoadToken();

    const Ref<RenderImage>& Image() const { return _renderImage; }
    const Ref<SeasonHuntTokenLoader>& Loader() const { return _tokenLoader; }

private:
    DESCRIBED(SeasonHuntTokenRenderImage);

    void OnTokenLoaded();
    void OnDestroyed() override;

    Ref<RenderImage> _renderImage;
    Ref<SeasonHuntTokenLoader> _tokenLoader;
};

/// A thumbnail tile of season tokens: the token's picture and the amount in the thumbnail's format.
class SeasonHuntThumbnailRenderer final : public BaseThumbnailRenderer {
public:
    void Refresh() override;
    std::string GetTooltipKey() const override { return {}; }

private:
    DESCRIBED(SeasonHuntThumbnailRenderer);

    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
};

/// The base of the containers that show the season's token: its model with the 3D flag and a model loader, else its
/// picture.
class BaseSeasonHuntTokenRewardContainer : public ModularRewardContainer3D {
public:
    void SetData(Shared<RewardItemData> reward) override;

protected:
    /// Null when there was no season to show, and then the container shows no token.
    const Shared<SeasonHunt>& Season() const { return _season; }
    /// With the 3D flag: the model loader's token.
    virtual void LoadTokenModel();

    Ref<SeasonHuntTokenLoader> _tokenModelLoader;
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;

private:
    DESCRIBED(BaseSeasonHuntTokenRewardContainer);

    Shared<SeasonHunt> _season;
};

/// Season tokens as a reward: the token and the amount, named by the container's name display mode.
class SeasonHuntTokenRewardContainer final : public BaseSeasonHuntTokenRewardContainer {
public:
    void SetData(Shared<RewardItemData> reward) override;
    /// The amount as the name display mode and the amount format give it.
    std::string AmountText() const;

private:
    DESCRIBED(SeasonHuntTokenRewardContainer);

    /// With one "{0}" for the formatted amount; a text key when `_isFormattedString` is set.
    std::string _amountFormat = "{0}";
    bool _isFormattedString = false;
    Shared<RewardItemData> _reward;
};

/// A product that multiplies the season's tokens: the token and the product's name. Reward tables give it every
/// upgrade, so one that multiplies no season tokens, such as the coin doubler, shows the upgrades' own icon and never
/// the token.
class SeasonHuntTokenMultiplierRewardContainer final : public BaseSeasonHuntTokenRewardContainer {
public:
    void SetData(Shared<RewardItemData> reward) override;

    /// Whether the upgrade that the id names changes what season tokens are worth.
    static bool MultipliesSeasonTokens(std::string_view upgradeId);

private:
    DESCRIBED(SeasonHuntTokenMultiplierRewardContainer);

    void ShowOtherUpgrade(const RewardItemData* reward);

    std::string _productNameKey = "ui.tokenDoubler.name";
};

}  // namespace Brantel::Vovezur
