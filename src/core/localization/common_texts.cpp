/*
 * Builds a key from a fixed prefix and asks the current `TextLookup` on each call, keeping
 * nothing, so a call made before a source is declared throws.
 */
#include "core/localization/common_texts.h"

#include <fmt/core.h>

#include "core/localization/text_lookup.h"

namespace Brantel::Vovezur {

std::string LocalizationHelper::GetCommonText(std::string_view id) {
    return TextLookup::Current().GetString(fmt::format("ui.common.{}", id));
}

std::string LocalizationHelper::GetShortText(std::string_view textId) {
    return TextLookup::Current().GetString(fmt::format("ui.shortTexts.{}", textId));
}

std::string LocalizationExtensions::ToFormattedNumber(const FormatArg& number) {
    return TextLookup::Current().FormatNumber(number);
}

}  // namespace Brantel::Vovezur
