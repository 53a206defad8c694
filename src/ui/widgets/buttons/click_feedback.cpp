/*
 * Sends a click's sound to the player or the event bus, and its kind to the tracking event,
 * keeping no state of its own.
 */
#include "ui/widgets/buttons/click_feedback.h"

#include "core/audio/sound_player.h"
#include "core/events/event_provider.h"

namespace Brantel::Vovezur {

void ClickFeedback::PlaySound(EventId sound, const Shared<AudioClipInfo>& ownSound) {
    if (ownSound) {
        SoundPlayer::Play(ownSound);
    } else {
        EventProvider::TryDispatchEvent(sound);
    }
}

void ClickFeedback::Track(UiClickButtonType kind) {
    if (kind != UiClickButtonType::None) EventProvider::Ui_TrackClicks.DispatchEvent(kind);
}

}  // namespace Brantel::Vovezur
