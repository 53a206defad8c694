#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {
class Slice;
}

namespace Brantel::Testing {

class Driver;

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

    /// The ids of every view that the content holds: those of the shared list first.
    static std::vector<std::string> AuthoredViews();
    /// Every N-th of the ids, from the K-th on, as `view-share K/N` chose; all of them if it was not given. Several
    /// scripts can so check the views between them, each in a part of a test's time.
    static std::vector<std::string> InShare(std::vector<std::string> ids);
    /// Whether `check-views` opens the view itself, rather than looking at its bare template.
    static bool OpensOverTheMenu(const std::string& viewId);
    /// Opens the view over an empty one, with its sample's state info if it has one, and lets it settle. Null when it
    /// did not stay open.
    static Ref<Vovezur::Slice> OpenAlone(Driver& driver, const std::string& viewId);

    static std::map<std::string, Function>& All() {
        static std::map<std::string, Function> samples;
        return samples;
    }
};

}  // namespace Brantel::Testing
