#pragma once

#include <string>
#include <string_view>

namespace Brantel::Testing {

class Driver;

/// What `tap NAME` does, for commands that are made of several taps.
void TapObject(Driver& driver, const std::string& name);

/// A popup by its id; the first-time popups have ids of their own.
bool IsPopupView(std::string_view id);

}  // namespace Brantel::Testing
