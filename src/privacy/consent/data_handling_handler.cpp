/*
 * Connects a notice's single button to Answered for as long as the handler exists.
 */
#include "privacy/consent/data_handling_handler.h"

#include <cmath>

#include "core/audio/audio_clip_info.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "presentation/audio/audio_handler.h"
#include "privacy/consent/consent_flow_handler.h"
#include "ui/widgets/buttons/brantel_slider.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(DataHandlingHandler) {
    FIELD(_okButton);
}

void DataHandlingHandler::OnCreated() {
    _okButton->OnClick.Add(this, &DataHandlingHandler::OkButtonPressed);
}

void DataHandlingHandler::OnDestroyed() {
    // Takes off what OnCreated added, so that a later click cannot call into a handler that is
    // gone.
    _okButton->OnClick.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
