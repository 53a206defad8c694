/*
 * Ties an effect's Play and Stop to the start and end of a run, and to leaving and entering
 * tunnels, as its two flags ask.
 */
#include "runner/track/effects/theme_effect.h"

#include "core/events/event_provider.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemeEffect) {
    FIELD(_runOnly);
    FIELD(_toggleable);
}

void ThemeEffect::OnEnabled() {
    if (_runOnly) {
        EventProvider::RunStarted.AddListener(this, &ThemeEffect::Play);
        EventProvider::RunEnded.AddListener(this, &ThemeEffect::Stop);
    }
    if (_toggleable) {
        EventProvider::Game_CharacterEnterTunnel.AddListener(this, &ThemeEffect::Stop);
        EventProvider::Game_CharacterExitTunnel.AddListener(this, &ThemeEffect::Play);
    }
}

// Removes all four listeners whatever the flags say. By default the tunnel ones were never added,
// so RemoveListener has to accept that.
void ThemeEffect::OnDisabled() {
    EventProvider::RunStarted.RemoveListener(this, &ThemeEffect::Play);
    EventProvider::RunEnded.RemoveListener(this, &ThemeEffect::Stop);
    EventProvider::Game_CharacterEnterTunnel.RemoveListener(this, &ThemeEffect::Stop);
    EventProvider::Game_CharacterExitTunnel.RemoveListener(this, &ThemeEffect::Play);
}

}  // namespace Brantel::Vovezur
