/*
 * Passes the steps of the consent flow from the scene root to its `ConsentFlowScreen`, where the
 * decision whether to show anything is made. The caller sets the order, as no step starts another.
 */
#include "privacy/consent/consent_flow_scene_context.h"

#include <cmath>

#include "core/audio/audio_clip_info.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "presentation/audio/audio_handler.h"
#include "privacy/consent/consent_flow_screen.h"
#include "ui/widgets/buttons/brantel_slider.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(ConsentFlowSceneContext) {
    FIELD(_consentScreen);
}

Task<> ConsentFlowSceneContext::TryToShowAgeGate(CancellationToken token) {
    // Ends when the screen's step does, whether or not that had anything to ask.
    co_await _consentScreen->TryToShowAgeGate(std::move(token));
}

Task<> ConsentFlowSceneContext::TryToShowDataHandling(CancellationToken token) {
    co_await _consentScreen->TryToShowDataHandling(std::move(token));
}

Task<> ConsentFlowSceneContext::TryToShowDataConsent(CancellationToken token) {
    co_await _consentScreen->TryToShowDataConsent(std::move(token));
}

std::string ConsentFlowSceneContext::AskedScreen() const {
    // Without a screen the answer is empty, as when nothing is being asked.
    return _consentScreen ? _consentScreen->AskedScreen() : "";
}

}  // namespace Brantel::Vovezur
