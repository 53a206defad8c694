#pragma once

#include <string>

/// The desktop's clipboard; with no window, one that only this process sees. Main thread only.
namespace Brantel::Clipboard {

std::string Read();
void Write(const std::string& text);

}  // namespace Brantel::Clipboard
