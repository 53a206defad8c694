#pragma once

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// One parameter of a navigation. A context holds at most one of each class.
struct StateInfo {
    virtual ~StateInfo() = default;
};

/// A state info that says everything by being there.
template <class Self>
struct FlagStateInfo : StateInfo {
    static const Shared<Self>& Instance() {
        static const Shared<Self> instance = MakeShared<Self>();
        return instance;
    }
};

/// Earlier copies of the view leave the stack, so that it stands once, on top.
struct RemoveCurrentFromStackStateInfo final : FlagStateInfo<RemoveCurrentFromStackStateInfo> {};

/// The top slice takes the context in place of its own, and nothing is opened.
struct UpdateCurrentFromStackStateInfo final : FlagStateInfo<UpdateCurrentFromStackStateInfo> {};

/// The view appears at once, whatever its own transition.
struct InstantTransitionState final : FlagStateInfo<InstantTransitionState> {};

/// The game opened the view, not the player.
struct AutomaticallyOpenedStateInfo final : FlagStateInfo<AutomaticallyOpenedStateInfo> {};

}  // namespace Brantel::Vovezur
