#pragma once

#include <map>
#include <string>

#include "ui/navigation/state_info.h"

namespace Brantel::Testing {

/// Says how `open-view` and `check-views` open a view that needs more than its id. Declare one in this folder:
///
///     const ViewSample kGift("ui_gift_view", []() -> Shared<StateInfo> { return MakeShared<GiftInfo>(3); });
///     const ViewSample kPause("ui_pause_view", ViewSample::kOnlyInItsFlow);
class ViewSample {
public:
    using Function = Shared<Vovezur::StateInfo> (*)();

    /// For a view that cannot open over the menu. `check-views` looks at its bare template only, so the script that
    /// reaches it should say `check-view`.
    static constexpr Function kOnlyInItsFlow = nullptr;

    ViewSample(std::string viewId, Function makeStateInfo) { All()[std::move(viewId)] = makeStateInfo; }

    static std::map<std::string, Function>& All() {
        static std::map<std::string, Function> samples;
        return samples;
    }
};

}  // namespace Brantel::Testing
