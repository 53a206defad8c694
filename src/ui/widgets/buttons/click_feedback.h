#pragma once

#include "analytics/ui_click_button_type.h"
#include "core/events/event_id.h"

namespace Brantel::Vovezur {

/// What controls tell the rest of the game about a click.
namespace ClickFeedback {

/// Raises the bus event that stands for the sound; id 0 is silence.
void PlaySound(EventId sound);
/// Does nothing for `None`.
void Track(UiClickButtonType kind);

}  // namespace ClickFeedback

}  // namespace Brantel::Vovezur
