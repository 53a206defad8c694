#include "meta/events/season_hunt/screens/season_hunt_token_visuals.h"

#include "app/app_managers.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/events/season_hunt/screens/season_hunt_token_image_loader.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localized_texts.h"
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

void LogNoSeason(const RewardItemData* reward) {
    AppLegacyLoggers::Instance().UI.Error("No season hunt data found for " + (reward ? reward->ID : std::string()) +
                                          ". Skipping reward item display.");
}

}  // namespace

// The 3D token.

void SeasonHuntTokenLoader::LoadToken() {
    const Shared<SeasonHunt> season = SeasonWithData();
    if (!season) return;
    if (_instance) _instance->Destroy();
    _instance = nullptr;
    Clean();
    const std::string address = Format(TokenAddressFormat, season->TokenId());
    if (address != DefaultTokenAddress) RegisterAssetFallback(address, DefaultTokenAddress);
    Request(address);
}

void SeasonHuntTokenLoader::OnRequestSuccess(Shared<SceneTemplate> token) {
    if (!token) return;
    // A second report of the same request keeps the one instance.
    if (_instance) _instance->Destroy();
    _instance = token->Instantiate(GetObject());
    if (_setLayer) _instance->SetLayerRecursively(GetObject().Layer());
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
    if (modelRoot) _renderImage->SetTarget(&modelRoot->GetObject());
}

void SeasonHuntTokenRenderImage::LoadToken() {
    _tokenLoader->OnTokenLoaded.Add(this, &SeasonHuntTokenRenderImage::OnTokenLoaded);
    _tokenLoader->LoadToken();
}

void SeasonHuntTokenRenderImage::OnTokenLoaded() {
    _renderImage->SetTarget(&_tokenLoader->GetObject());
    _renderImage->SetDirty();
}

void SeasonHuntTokenRenderImage::OnDestroyed() {
    if (_tokenLoader) _tokenLoader->OnTokenLoaded.RemoveAll(this);
}

// The thumbnail.

void SeasonHuntThumbnailRenderer::Refresh() {
    if (!AppManagers::SeasonHunt().CurrentSeasonHunt()) return LogNoSeason(_data.Get());
    if (_tokenImageLoader) _tokenImageLoader->LoadToken();
    SetCaptionShown(_showText);
    if (_showText && _data) {
        SetCaption([format = _format, value = _data->Value] {
            return Format(format, LocalizationExtensions::ToFormattedNumber(value));
        });
    }
}

// The reward containers.

void BaseSeasonHuntTokenRewardContainer::SetData(Shared<RewardItemData> reward) {
    _season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    if (!_season) return LogNoSeason(reward.Get());
    if (!_show3DModel) {
        if (_tokenImageLoader) _tokenImageLoader->LoadToken();
    } else if (_tokenModelLoader) {
        _tokenModelLoader->LoadToken();
    }
}

void SeasonHuntTokenRewardContainer::SetData(Shared<RewardItemData> reward) {
    BaseSeasonHuntTokenRewardContainer::SetData(reward);
    if (!Season()) return;
    _reward = std::move(reward);
    if (!_nameText) return;
    switch (_nameDisplayMode) {
        case NameDisplayMode::HideName:
        case NameDisplayMode::HideAll:
            _nameText->GetObject().SetActive(false);
            return;
        case NameDisplayMode::Default:
            _nameText->GetObject().SetActive(true);
            return;
        default:
            _nameText->GetObject().SetActive(true);
            _nameText->SetText([this] { return AmountText(); });
    }
}

std::string SeasonHuntTokenRewardContainer::AmountText() const {
    const std::string amount = LocalizationExtensions::ToFormattedNumber(_reward ? _reward->Value : 0);
    switch (_nameDisplayMode) {
        case NameDisplayMode::ShowAmountFormat:
            return Format(_amountFormat, amount);
        case NameDisplayMode::ShowOnlyAmount:
            return amount;
        default:
            return _isFormattedString ? Format(Translate(_amountFormat), amount) : Format(_amountFormat, amount);
    }
}

void SeasonHuntTokenMultiplierRewardContainer::SetData(Shared<RewardItemData> reward) {
    BaseSeasonHuntTokenRewardContainer::SetData(std::move(reward));
    if (!Season() || !_nameText) return;
    _nameText->GetObject().SetActive(true);
    _nameText->SetText([key = _productNameKey] { return Translate(key); });
}

}  // namespace Brantel::Vovezur
