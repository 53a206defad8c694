/*
 * Looks a key up in the current TextLookup at each call.
 */
#include "ui/translate.h"

#include "core/localization/text_lookup.h"

namespace Brantel::Vovezur {

std::string Translate(std::string_view key) {
    return TextLookup::Current().GetString(key);
}

}  // namespace Brantel::Vovezur
