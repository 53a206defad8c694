#pragma once

#include <optional>
#include <string>

#include "platform/base/shared.h"
#include "ui/navigation/view_config_system.h"

namespace Brantel::Vovezur {

enum class DisplayInfoType { None, HomeButton, ShopWidget, Popup, EndRunBanner, MeMenu };

enum class PromotionShopWidgetType { Default, CurrencyPack, CurrencyBanner };

enum class PromotionEndRunBannerWidgetType { Default, SingleProduct, MixedContent };

enum class CallToActionType {
    OpenPopup,
    PurchaseOrView,
    Inspect,
    OpenStore,
    OpenOffers,
    OpenChallenge,
    OpenMeCharacters,
    OpenMeBoards
};

/// Texts and colours that every place showing a promotion shares, unless it overrides them.
struct SharedPromotionDisplayData {
    Shared<SharedPromotionDisplayData> Clone() const;
    /// Every text key but the additional one, and the schema, where the overrider has one.
    void ApplyOverride(const SharedPromotionDisplayData* overrider);

    std::string HeadlineTextKey;
    std::string DescriptionTextKey;
    /// "{0}" takes the advertised added value.
    std::string AddedValueTextKey;
    std::string AdditionalTextKey;
    /// Of the device notice that the promotion is about to end.
    std::string LastCallNotificationKey;
    std::string ColorSchema;
};

/// How a promotion looks in one place.
struct BasePromotionDisplayData {
    virtual ~BasePromotionDisplayData() = default;
    virtual DisplayInfoType GetDisplayInfoType() const = 0;
    /// An empty name opens the popup; a name that is no action gives none.
    std::optional<Vovezur::CallToActionType> GetCallActionType() const;

    std::string CallToActionType = "OpenPopup";
    std::string BackgroundImageId;
    std::string IconId;
    std::string ExternalIconId;
    Shared<SharedPromotionDisplayData> Overrider;
    /// The promotion's shared display with this place's overrides; set once the promotion is first attached.
    Shared<SharedPromotionDisplayData> SharedDisplayData;
};

struct HomeButtonPromotionDisplayData final : BasePromotionDisplayData {
    DisplayInfoType GetDisplayInfoType() const override { return DisplayInfoType::HomeButton; }
    bool ShowTimer = false;
};

struct ShopPromotionDisplayData final : BasePromotionDisplayData {
    DisplayInfoType GetDisplayInfoType() const override { return DisplayInfoType::ShopWidget; }
    PromotionShopWidgetType SubType = PromotionShopWidgetType::Default;
    std::string Widget;
};

struct PopupPromotionDisplayData final : BasePromotionDisplayData {
    DisplayInfoType GetDisplayInfoType() const override { return DisplayInfoType::Popup; }
    /// 0 never shows it by itself.
    int MainScreenCooldownSeconds = 0;
    std::string BannerType;
    PromotionPopupType SubType = PromotionPopupType::Default;
};

struct EndRunBannerDisplayData final : BasePromotionDisplayData {
    DisplayInfoType GetDisplayInfoType() const override { return DisplayInfoType::EndRunBanner; }
    PromotionEndRunBannerWidgetType SubType = PromotionEndRunBannerWidgetType::Default;
};

struct MeMenuPromotionDisplayData final : BasePromotionDisplayData {
    DisplayInfoType GetDisplayInfoType() const override { return DisplayInfoType::MeMenu; }
};

}  // namespace Brantel::Vovezur
