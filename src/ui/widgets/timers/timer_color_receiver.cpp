/*
 * Hands the colours of one data object to the parts of a timer, once the data has proved to be of
 * the type that holds them.
 */
#include "ui/widgets/timers/timer_color_receiver.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::Vovezur {

DESCRIBE(TimerColorReceiver) {
    FIELD(_bg, OptionalReference());
    FIELD(_animatedImages);
    FIELD(_timerText, OptionalReference());
    FIELD(_endsInText, OptionalReference());
}

void TimerColorReceiver::ApplyColorData(const ColorData& data) {
    const auto* colors = Expect<TimerColorData>(data, "TimerColorData");
    // When `Expect` gives null, no part is touched and each keeps the colour it has.
    if (colors == nullptr) return;
    ApplyColor(_bg, colors->Background);
    ApplyColors(_animatedImages, colors->ClockColor);
    ApplyColor(_timerText, colors->TimeColor);
    ApplyColor(_endsInText, colors->EndsInTimeColor);
}

}  // namespace Brantel::Vovezur
