/*
 * Ties the fields of both structs to their keys in the "debug_iap_settings" data; a key changed
 * here no longer matches data already written.
 */
#include "meta/shop/iap/debug_iap_settings.h"

#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(DebugIAPListing) {
    FIELD(Id, "id");
    FIELD(PriceCents, "priceCents");
}

DESCRIBE(DebugIAPSettings) {
    ATTRIBUTE(SettingsAttribute("debug_iap_settings"));
    FIELD(Folder, "folder");
    FIELD(CurrencySymbol, "currencySymbol");
    FIELD(IsoCurrencyCode, "isoCurrencyCode");
    FIELD(Listings, "listings");
}

}  // namespace Brantel::Vovezur
