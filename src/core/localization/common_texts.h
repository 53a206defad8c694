#pragma once

#include <string>
#include <string_view>

#include "platform/base/format.h"

namespace Brantel::Vovezur {

/// The texts that the interface shares with every screen, looked up through `TextLookup`; the rest of the game's
/// helpers are in privacy/localization/localization_helper.h.
namespace LocalizationHelper {

/// "ui.common.<id>": the words of the interface's own buttons and questions.
std::string GetCommonText(std::string_view id);
/// "ui.shortTexts.<id>".
std::string GetShortText(std::string_view textId);

}  // namespace LocalizationHelper

namespace LocalizationExtensions {

/// Whole, with the current language's group separators.
std::string ToFormattedNumber(const FormatArg& number);

}  // namespace LocalizationExtensions

}  // namespace Brantel::Vovezur
