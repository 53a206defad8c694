/*
 * Shows the season's token as a 3D model, as a picture and inside reward widgets. The token loader
 * turns the season's token id into an asset address, keeps one instance and raises an event when
 * it is ready; the render image listens to that event and points its camera's target at the
 * loader. The reward containers choose between the model and picture loaders by their 3D flag and
 * add the name or amount. The multiplier container first checks that the upgrade really concerns
 * season tokens, and otherwise draws a plain upgrade.
 */
#include "meta/events/season_hunt/screens/season_hunt_token_visuals.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_modifier.h"
#include "platform/assets/asset.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_helper.h"
#include "ui/translate.h"
#include "ui/widgets/effects/render_image.h"

namespace Brantel::Vovezur {

DESCRIBE(SeasonHuntTokenLoader) {
    FIELD(_loadOnEnable);
    FIELD(_setLayer);
}

DESCRIBE(SeasonHuntTokenRenderImage) {
    FIELD(_renderImage);
    FIELD(_tokenLoader);
}

DESCRIBE(SeasonHuntThumbnailRenderer) {
    FIELD(_tokenImageLoader, OptionalReference());
}

DESCRIBE(BaseSeasonHuntTokenRewardContainer) {
    FIELD(_tokenModelLoader, OptionalReference());
    FIELD(_tokenImageLoader, OptionalReference());
}

DESCRIBE(SeasonHuntTokenRewardContainer) {
    FIELD(_amountFormat);
    FIELD(_isFormattedString);
}

DESCRIBE(SeasonHuntTokenMultiplierRewardContainer) {
    FIELD(_productNameKey);
}

namespace {

/// The running season, when it has data.
Shared<SeasonHunt> SeasonWithData() {
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return season && season->Data ? season : nullptr;
}

// Takes a pointer because the reward may be null; the message then has an empty id.
void LogNoSeason(const RewardItemData* reward) {
    AppLegacyLoggers::Instance().UI.Error("No season hunt data found for " + (reward ? reward->ID : std::string()) +
                                          ". Skipping reward item display.");
}

}  // namespace

// The 3D token.

void SeasonHuntTokenLoader::LoadToken() {
    const Shared<SeasonHunt> season = SeasonWithData();
    if (!season) return;
    // The old instance goes as soon as the load starts, so Instance() is null until the new token
    // arrives. Without a usable season the method has already returned and the old one stays.
    if (_instance) _instance->Destroy();
    _instance = nullptr;
    Clean();
    const std::string address = Format(TokenAddressFormat, season->TokenId());
    // The fallback is registered before the request so that it is in place if the season's own
    // asset is missing. A token id of "default" formats to the default address itself, which needs
    // none.
    if (address != DefaultTokenAddress) RegisterAssetFallback(address, DefaultTokenAddress);
    Request(address);
}

void SeasonHuntTokenLoader::OnRequestSuccess(Shared<SceneTemplate> token) {
    // A null template leaves the loader without an instance and raises no event.
    if (!token) return;
    // A second report of the same request keeps the one instance.
    if (_instance) _instance->Destroy();
    _instance = token->Instantiate(GetObject());
    if (_setLayer) _instance->SetLayerRecursively(GetObject().Layer());
    // Raised last, so listeners find the instance in place and already on its layer.
    OnTokenLoaded();
}

void SeasonHuntTokenLoader::OnInnerEnabled() {
    if (_loadOnEnable) LoadToken();
}

void SeasonHuntTokenLoader::OnDestroyed() {
    AbstractAssetLoaderBehavior<SceneTemplate>::OnDestroyed();
    OnTokenLoaded.Clear();
}

void SeasonHuntTokenRenderImage::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    _renderImage->SetCamera(std::move(renderCamera));
    // This target holds until a token loads; OnTokenLoaded then replaces it with the loader's
    // object.
    _renderImage->SetTarget(modelRoot ? Ref<SceneObject>(&modelRoot->GetObject()) : nullptr);
}

void SeasonHuntTokenRenderImage::LoadToken() {
    // Removing first keeps the handler registered once however often this is called. It is added
    // before the load starts, so a load that finishes within the call is heard too.
    _tokenLoader->OnTokenLoaded.Remove(this, &SeasonHuntTokenRenderImage::OnTokenLoaded);
    _tokenLoader->OnTokenLoaded.Add(this, &SeasonHuntTokenRenderImage::OnTokenLoaded);
    _tokenLoader->LoadToken();
}

void SeasonHuntTokenRenderImage::OnTokenLoaded() {
    // Targets the loader's object, not the instance below it, so the target outlives each replaced
    // token.
    _renderImage->SetTarget(&_tokenLoader->GetObject());
    _renderImage->SetDirty();
}

void SeasonHuntTokenRenderImage::OnDestroyed() {
    if (_tokenLoader) _tokenLoader->OnTokenLoaded.Remove(this, &SeasonHuntTokenRenderImage::OnTokenLoaded);
}

// The thumbnail.

void SeasonHuntThumbnailRenderer::Refresh() {
    // Only a missing season stops here. One without data still gets its caption, though the image
    // loader then requests nothing.
    if (!AppManagers::SeasonHunt().CurrentSeasonHunt()) return LogNoSeason(_data.Get());
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
    SetCaptionShown(_showText);
    if (_showText && _data) {
        // The format and value are copied into the function, so it can run later without reading
        // this renderer.
        SetCaption([format = _format, value = _data->Value] {
            return Format(format, LocalizationExtensions::ToFormattedNumber(value));
        });
    }
}

// The reward containers.

void BaseSeasonHuntTokenRewardContainer::SetData(Shared<RewardItemData> reward) {
    // Stored before the check, so a reused container also forgets its former season when there is
    // none now.
    _season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    if (!_season) return LogNoSeason(reward.Get());
    if (!_show3DModel) {
        if (_tokenImageLoader) _tokenImageLoader->LoadToken();
    } else {
        LoadTokenModel();
    }
}

void BaseSeasonHuntTokenRewardContainer::LoadTokenModel() {
    if (_tokenModelLoader) _tokenModelLoader->LoadToken();
}

void SeasonHuntTokenRewardContainer::SetData(Shared<RewardItemData> reward) {
    // Passes a copy, as the reward is still needed below. The name is handled even if the base
    // found no season and showed no token.
    BaseSeasonHuntTokenRewardContainer::SetData(reward);
    // Must be stored before the text is set, because AmountText reads it.
    _reward = std::move(reward);
    if (!_nameText) return;
    switch (_nameDisplayMode) {
        case NameDisplayMode::HideName:
        case NameDisplayMode::HideAll:
            _nameText->GetObject().SetActive(false);
            return;
        // Shows the name text with whatever it already holds.
        case NameDisplayMode::Default:
            _nameText->GetObject().SetActive(true);
            return;
        default:
            _nameText->GetObject().SetActive(true);
            // The text function calls back into this container, so it gives the amount of the
            // reward held when it runs.
            _nameText->SetText([this] { return AmountText(); });
    }
}

std::string SeasonHuntTokenRewardContainer::AmountText() const {
    // A missing reward counts as an amount of 0.
    const std::string amount = LocalizationExtensions::ToFormattedNumber(_reward ? _reward->Value : 0);
    switch (_nameDisplayMode) {
        case NameDisplayMode::ShowAmountFormat:
            // This mode uses the format as it stands, even when _isFormattedString marks it as a
            // text key. With the initial "{0}" the result equals the bare amount.
            return Format(_amountFormat, amount);
        case NameDisplayMode::ShowOnlyAmount:
            return amount;
        default:
            return _isFormattedString ? Format(Translate(_amountFormat), amount) : Format(_amountFormat, amount);
    }
}

bool SeasonHuntTokenMultiplierRewardContainer::MultipliesSeasonTokens(std::string_view upgradeId) {
    const Shared<ProductDataCollection> products = GameDataManager::Instance().Products();
    const Shared<ProductModifier> modifier =
        products ? products->Modifiers.GetOrDefault(std::string(upgradeId)) : nullptr;
    // An unknown id, or products that are not there, counts as no token multiplier, so the caller
    // draws a plain upgrade.
    if (!modifier) return false;
    // One season token entry is enough, whatever else the product modifies.
    return std::ranges::any_of(modifier->Modifiers, [](const Shared<ModifierData>& entry) {
        return entry && entry->ModifierSubType == ModifierSubType::SeasonToken;
    });
}

void SeasonHuntTokenMultiplierRewardContainer::SetData(Shared<RewardItemData> reward) {
    // The null test comes first because the id is read from the reward. A null reward is drawn as
    // a plain upgrade.
    if (!reward || !MultipliesSeasonTokens(reward->ID)) return ShowOtherUpgrade(reward.Get());
    // ShowOtherUpgrade turns this object off, so a container reused for a token multiplier has to
    // turn it on again before loading.
    if (_tokenModelLoader) _tokenModelLoader->GetObject().SetActive(true);
    BaseSeasonHuntTokenRewardContainer::SetData(std::move(reward));
    if (!_nameText) return;
    _nameText->GetObject().SetActive(_nameDisplayMode != NameDisplayMode::HideName &&
                                     _nameDisplayMode != NameDisplayMode::HideAll);
    _nameText->SetText([key = _productNameKey] { return Translate(key); });
}

void SeasonHuntTokenMultiplierRewardContainer::ShowOtherUpgrade(const RewardItemData* reward) {
    // Calls past the direct base on purpose: its SetData would load the season token.
    ModularRewardContainer::SetData(nullptr);
    if (_tokenImageLoader) _tokenImageLoader->GetObject().SetActive(false);
    if (_tokenModelLoader) _tokenModelLoader->GetObject().SetActive(false);
    // The lists send every upgrade reward to this container. Drawn the token's way, a coin doubler or any other
    // upgrade would show a turning season token under the token boost's name: a reward shown as one the player does
    // not get. The coin doubler keeps its own picture and name, as the reward lists show it; any other upgrade shows
    // the upgrades' icon alone.
    const Shared<ProductDataCollection> products = GameDataManager::Instance().Products();
    // With no reward there is no modifier, so the name is hidden and the general upgrade icon is
    // used.
    const Shared<ProductModifier> modifier =
        products && reward ? products->Modifiers.GetOrDefault(reward->ID) : nullptr;
    const bool coins = modifier && modifier->GetTotalMultipliedModifier(ModifierSubType::Coin) > 0;
    if (_nameText) {
        _nameText->GetObject().SetActive(coins && _nameDisplayMode != NameDisplayMode::HideName &&
                                         _nameDisplayMode != NameDisplayMode::HideAll);
        if (coins) _nameText->SetText([] { return Translate("products.coinDoubler.name"); });
    }
    if (!_iconImage) return;
    Shared<Sprite> icon = coins ? Assets::Load<Sprite>("icon_upgrade_double_coins") : nullptr;
    // Also catches a coin picture that did not load, so the coin doubler then shows the general
    // icon under its own name.
    if (!icon && _itemVisualsSystem) icon = _itemVisualsSystem->GetRewardIcon(RewardType::Upgrade);
    _iconImage->SetSprite(icon);
    // With no icon at all the image is turned off instead of being left on without a sprite.
    _iconImage->GetObject().SetActive(icon != nullptr);
}

}  // namespace Brantel::Vovezur
