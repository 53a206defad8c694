#pragma once

#include "core/events/event_id.h"
#include "core/events/ui_click_button_type.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class AudioClipInfo;

/// What controls tell the rest of the game about a click.
namespace ClickFeedback {

/// Plays `ownSound` if there is one, or else raises the bus event that stands for the sound; id 0 is silence.
void PlaySound(EventId sound, const Shared<AudioClipInfo>& ownSound = nullptr);
/// Does nothing for `None`.
void Track(UiClickButtonType kind);

}  // namespace ClickFeedback

}  // namespace Brantel::Vovezur
