/*
 * Refreshes the cross-promotion campaigns at the game's own moments and answers which campaign a
 * popup may show. Initialize sets the library up and waits for the boot; after that a loaded
 * localization, a network that comes back and a new account each start UpdateCampaigns. The
 * running update is tracked by _activeUpdate, and one that succeeds raises OnCampaignsUpdated. On
 * the popup side, the requirement and the opening both turn a popup placement into a campaign
 * placement and ask GetActiveCampaign.
 */
#include "messaging/crosspromo/cross_promotion_manager.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "backend/content/daraver_data_manager.h"
#include "core/events/event_provider.h"
#include "identity/auth_manager.h"
#include "json/json_api.h"
#include "json/json_dom.h"
#include "libs/core/crash_reports.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/cross_promotion_popup_entry.h"
#include "messaging/crosspromo/screens/crosspromo_screens.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "privacy/localization/localization_manager.h"
#include "ui/popups/automatic/popup_kind.h"

namespace Brantel::Vovezur {

using namespace CrossPromo;

// GetActiveCampaign looks campaigns up by these names through EnumName, so renaming a value
// changes which campaigns it finds.
DESCRIBE_ENUM(CrossPromotionPlacement, MainMenuButton, MainMenuPopup, EndRunPopup);

CrossPromotionManager::CrossPromotionManager()
    : _logger(LogChannels::Engine("CrossPromotionManager", LogLevel::Error)) {}

CrossPromotionManager::~CrossPromotionManager() {
    // Matters when the manager goes before the boot completes; otherwise OnBootstrapCompleted has
    // already removed the listener.
    EventProvider::BootstrapCompleted.RemoveListener(this, &CrossPromotionManager::OnBootstrapCompleted);
}

void CrossPromotionManager::Initialize() {
    CrossPromoConstants::SetApplicationIdentifier(AppCore::Identifier());
    CrossPromoManager::Instance().Init(_logger, AppCore::Network().HttpRequester(), MakeShared<AnalyticsLayer>(),
                                       false);
    EventProvider::BootstrapCompleted.AddListener(this, &CrossPromotionManager::OnBootstrapCompleted);
}

void CrossPromotionManager::OnBootstrapCompleted() {
    // Removing itself first keeps a second signal from adding the subscriptions below twice.
    EventProvider::BootstrapCompleted.RemoveListener(this, &CrossPromotionManager::OnBootstrapCompleted);
    AppManagers::Localization().OnLocalizationLoaded.Add(this, [this] { UpdateCampaigns({}); });
    AppCore::Network().OnChanged.Add(this, [this](bool online) { OnNetworkChanged(online); });
    // Nothing is fetched here; the id is only noted, so that a later signal with the same account
    // starts no extra update.
    _userId = AppManagers::Auth().GetUserId();
    AppManagers::Auth().OnUserIdChanged.Add(this, &CrossPromotionManager::OnUserIdChanged);
}

void CrossPromotionManager::OnUserIdChanged(std::string userId) {
    // The network's return updates at once, before the account that it also brings is there; this update has one.
    if (userId.empty() || userId == _userId) return;
    _userId = std::move(userId);
    UpdateCampaigns({});
}

Task<> CrossPromotionManager::OnNetworkChanged(bool online) {
    co_await Yield();
    if (online) co_await UpdateCampaigns({});
}

Task<> CrossPromotionManager::UpdateCampaigns(CancellationToken token) {
    const std::string language = Strings::ToLower(AppManagers::Localization().CurrentCulture().Name());
    // A newer update replaces an older one; the older one ends cancelled and leaves this source alone, since clearing
    // it would leave the newer update beyond the reach of the next one's cancel.
    if (_activeUpdate) _activeUpdate->Cancel();
    // The linked source lets both the caller's token and a newer update cancel this request.
    const CancellationTokenSource source = CancellationTokenSource::Linked({token});
    _activeUpdate = source;
    std::exception_ptr failure;
    bool cancelled = false;
    try {
        co_await CrossPromoManager::Instance().UpdateCampaigns(AppManagers::Auth().TokenProvider(),
                                                               AppManagers::Daraver().ServicesUrl(), language,
                                                               source.Token(), MediaCachingPolicy::Automatic);
    } catch (const OperationCanceledException&) {
        cancelled = true;
    } catch (const std::exception&) {
        // Kept rather than handled here, so that success, failure and cancellation all pass the
        // clean-up of _activeUpdate below.
        failure = std::current_exception();
    }
    // Example: update A runs, B cancels it and stores its own source; when A then resumes, the
    // comparison fails and B's source stays.
    if (_activeUpdate == source) _activeUpdate.reset();
    // The requester reports a cancelled request as its time-out: judged by that alone, a newer update's cancel would
    // be logged as an error of this one.
    if (cancelled || source.IsCancellationRequested()) {
        _logger.Info("UpdateCampaigns - Cancelled");
    } else if (failure) {
        _logger.Error("Error During the UpdateCampaigns " + ExceptionMessage(failure));
    } else {
        OnCampaignsUpdated();
    }
}

// MissingMediaException is caught ahead of std::exception to get its own label in the crash log;
// either way the caller gets null, the same as with no campaign.
Shared<Campaign> CrossPromotionManager::GetActiveCampaign(CrossPromotionPlacement placement) {
    try {
        return CrossPromoManager::Instance().GetActiveCampaign(EnumName(placement), CampaignSelectionPolicy::All);
    } catch (const MissingMediaException&) {
        CrashReports::LogVovezurException("GetActiveCampaign::MissingMediaException", std::current_exception());
    } catch (const std::exception&) {
        CrashReports::LogVovezurException("GetActiveCampaign::Exception", std::current_exception());
    }
    return nullptr;
}

// Either flag, or both, gives MainMenuPopup; a value with neither, zero included, gives
// EndRunPopup. MainMenuButton never comes out of here.
CrossPromotionPlacement CrossPromotionManager::PlacementOf(PopupPlacement placement) {
    const int flags = static_cast<int>(placement);
    if (flags & (static_cast<int>(PopupPlacement::Post) | static_cast<int>(PopupPlacement::Pre))) {
        return CrossPromotionPlacement::MainMenuPopup;
    }
    return CrossPromotionPlacement::EndRunPopup;
}

bool CustomPopupRequirementCrossPromotion::Validate(PopupPlacement placement) const {
    return AppManagers::CrossPromotion().GetActiveCampaign(CrossPromotionManager::PlacementOf(placement)) != nullptr;
}

void PopupOpeningCrossPromotion::Open(const PopupEntry& entry) {
    // Asked anew rather than carried over from Validate, since the campaign may have ended in
    // between; then nothing opens.
    const Shared<Campaign> campaign =
        AppManagers::CrossPromotion().GetActiveCampaign(CrossPromotionManager::PlacementOf(entry.Placement));
    if (!campaign) return;
    QueueNavigation(CrossPromoSlice::ViewIdOf(*campaign), {MakeShared<CrossPromoStateInfo>(campaign)});
}

namespace {

// Nothing here refers to these two constants by name; constructing them at static initialisation
// is what ties the popup type to its opening, its requirement and its JSON reader.
const PopupKind<PopupOpeningCrossPromotion, CustomPopupRequirementCrossPromotion> kCrossPromotionPopup(
    PopupType::CrossPromotion);
// The entry is read as the derived type and only then returned as PopupEntry, so the
// cross-promotion fields are filled behind the base pointer.
const PopupEntryRecord kCrossPromotionEntry(PopupType::CrossPromotion, [](const JsonValue& json, JsonContext* context) {
    return Shared<PopupEntry>(JsonApi::ReflectionDeserializeDom<Shared<CrossPromotionPopupEntry>>(json, context));
});

}  // namespace

}  // namespace Brantel::Vovezur
