// The banner side of the placements manager: after each navigation, the banner that the game data gives the view now
// shown, for the players to whom interstitials may show.

#include "ads/placements/ad_placements_banners_controller.h"
#include "ads/placements/ad_placements_data.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/placements/banners_data_entry.h"
#include "core/events/event_provider.h"
#include "core/requirements/requirements_factory.h"
#include "platform/base/errors.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

void AdPlacementsManager::OnFirstBootstrapCompleted() {
    // Removing the listener first makes this a one-time step, so a later bootstrap event can't add
    // a second navigation listener.
    EventProvider::BootstrapCompleted.RemoveListener(this, &AdPlacementsManager::OnFirstBootstrapCompleted);
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    if (!navigation) return;
    navigation->OnNavigationDone.Add(this,
                                     [this](const Shared<NavigationContext>& context) { OnNavigationDone(context); });
}

// The controller is built on first use, which may be a mere hide. Go through this accessor and not
// the field, which is null until then.
AdPlacementsBannersController& AdPlacementsManager::BannersController() {
    if (!_bannersController) _bannersController = std::make_unique<AdPlacementsBannersController>(_logger);
    return *_bannersController;
}

// The context is taken by value because the coroutine suspends at once and must still own it when
// it resumes.
Task<> AdPlacementsManager::OnNavigationDone(Shared<NavigationContext> context) {
    co_await Yield();
    if (!RequirementsFactory::Validate(_defaultInterstitialsRequirements)) {
        HideBanner();
        co_return;
    }
    const AdPlacementsDataCollection* data = Data();
    if (!context || context->ViewConfigId().empty() || data == nullptr) {
        HideBanner();
        co_return;
    }
    Shared<BannersDataEntry> entry = data->GetBanner(context->ViewConfigId());
    if (!entry || !entry->Enabled) {
        HideBanner();
        co_return;
    }
    // One step only: the relative entry's own relative id is not followed.
    if (!entry->RelativeId.empty()) {
        // The relative entry replaces the first one whole: placement, size, position and flags. If
        // A names B, A's PreloadOnly no longer matters, but both A and B must be enabled.
        entry = data->GetBanner(entry->RelativeId);
        if (!entry || !entry->Enabled) {
            HideBanner();
            co_return;
        }
    }
    // PreloadOnly is tested first, so an entry with both flags set preloads and doesn't destroy.
    if (entry->PreloadOnly) {
        if (BannersController().IsLoaded(entry->PlacementId, entry->GetSize(), entry->GetPosition())) {
            HideBanner();
        } else {
            co_await LoadBanner(entry);
        }
    } else if (entry->DestroyOnly) {
        // The pending load is cancelled before the banner is destroyed, so it can't finish later
        // and show a banner again.
        CancelBannerLoad();
        BannersController().DestroyBanner();
    } else {
        co_await LoadAndShowBanner(entry);
    }
}

Task<> AdPlacementsManager::LoadBanner(Shared<BannersDataEntry> entry) {
    co_await LoadBannerOf(std::move(entry), false);
}

Task<> AdPlacementsManager::LoadAndShowBanner(Shared<BannersDataEntry> entry) {
    co_await LoadBannerOf(std::move(entry), true);
}

Task<> AdPlacementsManager::LoadBannerOf(Shared<BannersDataEntry> entry, bool show) {
    // A newer load always cancels the older one, which then shows nothing when its load ends.
    CancelBannerLoad();
    // The local source belongs to this load alone. The member is what CancelBannerLoad reaches,
    // and a newer load replaces it while this one is still suspended.
    const CancellationTokenSource source;
    _bannersCancellationTokenSource = source;
    try {
        co_await BannersController().Load(entry->PlacementId, entry->GetSize(), entry->GetPosition(), source.Token());
        if (show) BannersController().Show(entry->PlacementId, entry->Id);
    } catch (const OperationCanceledException&) {
        _logger.Info("Preloaded " + entry->Id + " - " + entry->PlacementId);
    }
}

void AdPlacementsManager::CancelBannerLoad() {
    if (!_bannersCancellationTokenSource) return;
    _bannersCancellationTokenSource->Cancel();
    _bannersCancellationTokenSource.reset();
}

// Hiding alone isn't enough: a load still running for the previous view would call Show when it
// ends, so it is cancelled too.
void AdPlacementsManager::HideBanner() {
    BannersController().Hide();
    CancelBannerLoad();
}

}  // namespace Brantel::Vovezur
