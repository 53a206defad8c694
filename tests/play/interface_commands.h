#pragma once

#include <string>

namespace Brantel::Testing {

class Driver;

/// What `tap NAME` does, for commands that are made of several taps.
void TapObject(Driver& driver, const std::string& name);

}  // namespace Brantel::Testing
