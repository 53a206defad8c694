#pragma once

#include <memory>
#include "app/services/store_implementations.h"

namespace Brantel::Vovezur {

/// Opens the game's pages in the store, and knows the maker's legal and support pages. The manifest can replace each
/// address.
class AppNativeStoreManager {
public:
    static constexpr auto TermsOfService = "https://www.brantel.example/terms";
    static constexpr auto PrivacyPolicy = "https://www.brantel.example/privacy";
    static constexpr auto Support = "https://www.brantel.example/support";

    std::string GetTermsAndConditionsUrl() const { return Store::GetURL("terms_url", TermsOfService); }
    std::string GetPrivacyPolicyUrl() const { return Store::GetURL("privacy_policy_url", PrivacyPolicy); }
    std::string GetSupportUrl() const { return Store::GetURL("support_url", Support); }

    void OpenStore() const { _implementation->OpenStore(); }
    void OpenForReview() const { _implementation->OpenForReview(); }

private:
    using Store = AbstractStoreImplementation;

    std::unique_ptr<Store> _implementation = std::make_unique<GoogleStoreImplementation>();
};

}  // namespace Brantel::Vovezur
