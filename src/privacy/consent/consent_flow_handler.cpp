/*
 * Gives each consent screen one awaitable step: wait until the screen has its answer, then switch
 * it off. A derived class either relies on `Answered` alone or overrides `OnGetConfirmation` to do
 * more around the wait.
 */
#include "privacy/consent/consent_flow_handler.h"

#include <cmath>

#include "core/audio/audio_clip_info.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "presentation/audio/audio_handler.h"
#include "ui/widgets/buttons/brantel_slider.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(ConsentFlowHandler) {}

Task<> ConsentFlowHandler::GetConfirmation(CancellationToken token) {
    co_await OnGetConfirmation(std::move(token));
    GetObject().SetActive(false);
}

Task<> ConsentFlowHandler::OnGetConfirmation(CancellationToken) {
    co_await WaitForAnswer();
}

Task<> ConsentFlowHandler::WaitForAnswer() {
    // A new source for each wait; the old one, once completed, would end it at once.
    _answer = {};
    co_await _answer.GetTask();
}

}  // namespace Brantel::Vovezur
