#pragma once

#include <vector>

#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

enum class SliceEventTriggerType {
    OnInitialize,
    OnPrepareShow,
    OnShown,
    OnUpdateContext,
    OnViewFullyShown,
    OnPrepareHide,
    OnHidden,
    OnCleanup
};

/// Lets content bind calls to the life cycle of the slice on the same object.
class SliceEventTrigger : public Component {
public:
    using TriggerEvent = CallbackList<>;

    struct Entry {
        SliceEventTriggerType EventID = SliceEventTriggerType::OnInitialize;
        TriggerEvent Callback;
    };

    std::vector<Entry>& Triggers() { return _delegates; }

protected:
    void OnCreated() override;

private:
    DESCRIBED(SliceEventTrigger);

    void Execute(SliceEventTriggerType type);

    std::vector<Entry> _delegates;
};

}  // namespace Brantel::Vovezur
