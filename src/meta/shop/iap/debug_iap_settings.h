#pragma once

#include <string>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// One product of the store stand-in's own catalogue.
struct DebugIAPListing {
    std::string Id;
    int PriceCents = 0;
};

/// The settings "debug_iap_settings" of in-app purchases, which no real store is behind here: where the account's
/// purchases live, and what the simulated store's catalogue charges.
struct DebugIAPSettings {
    /// Empty for the data folder's own; two data folders that name one folder are one store account.
    std::string Folder;
    std::string CurrencySymbol;
    std::string IsoCurrencyCode;
    std::vector<Shared<DebugIAPListing>> Listings;
};

}  // namespace Brantel::Vovezur
