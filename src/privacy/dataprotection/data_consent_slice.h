#pragma once

#include "platform/base/task.h"
#include "ui/navigation/simple_callback_state_info.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class DataConsentHandler;

struct SimpleCallbackStateInfo;

/// "ui_data_consent_view": the consent question again, outside the boot.
class DataConsentSlice : public ComposedPopupSliceOf<SimpleCallbackStateInfo> {
public:
    /// Answers as if the player had pressed a button.
    void OverrideSetChoice(bool choice);

private:
    DESCRIBED(DataConsentSlice);

    void OnPrepare(SimpleCallbackStateInfo& stateInfo) override;
    Task<> AwaitChoice();

    Ref<DataConsentHandler> _handler;
};

}  // namespace Brantel::Vovezur
