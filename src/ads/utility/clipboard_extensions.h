#pragma once

#include <string>

#include "platform/device/clipboard.h"

namespace Brantel::Ads::ClipboardExtensions {

/// Puts the text on the system clipboard, for the screens that let a player copy their user data for support.
inline void CopyToClipboard(const std::string& str) {
    Clipboard::Write(str);
}

}  // namespace Brantel::Ads::ClipboardExtensions
