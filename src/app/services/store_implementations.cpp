#include "app/services/store_implementations.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "backend/content/daraver_data_manager.h"
#include "platform/device/external_links.h"

namespace Brantel::Vovezur {
namespace {

/// The game is in no real store, so the built-in addresses lead to the maker's own pages.
std::string StorePage(std::string_view store, std::string_view page) {
    return fmt::format("https://www.brantel.example/{}/{}?id={}", store, page, AppCore::Identifier());
}

}  // namespace

std::string AbstractStoreImplementation::GetURL(const std::string& metadataKey, const std::string& fallback) {
    const std::string url = AppManagers::Daraver().GetMedataData(metadataKey, fallback);
    // The address comes from the backend's manifest: one of another scheme could run a program or open a file on the
    // device, so only web, mail and store addresses are taken from it.
    return ExternalLinks::CanOpen(url) ? url : fallback;
}

void AbstractStoreImplementation::OpenURL(const std::string& metadataKey, const std::string& fallback) {
    ExternalLinks::Open(GetURL(metadataKey, fallback));
}

void GoogleStoreImplementation::OpenStore() const {
    OpenURL("google_update_app_url", StorePage("google", "update"));
}

void GoogleStoreImplementation::OpenForReview() const {
    OpenURL("google_review_app_url", StorePage("google", "review"));
}

void AmazonStoreImplementation::OpenStore() const {
    OpenURL("amazon_update_app_url", StorePage("amazon", "update"));
}

void AmazonStoreImplementation::OpenForReview() const {
    OpenURL("amazon_review_app_url", StorePage("amazon", "review"));
}

void IOSStoreImplementation::OpenStore() const {
    OpenURL("ios_update_app_url", StorePage("ios", "update"));
}

}  // namespace Brantel::Vovezur
