#pragma once

#include <utility>

#include "platform/base/event.h"
#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

/// An action for the receiving slice to run.
struct SimpleCallbackStateInfo : StateInfo {
    explicit SimpleCallbackStateInfo(Listener<> callback = nullptr) : Callback(std::move(callback)) {}

    Listener<> Callback;
};

}  // namespace Brantel::Vovezur
