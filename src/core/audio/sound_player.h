#pragma once

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class AudioClipInfo;

/// Plays a sound once, for the layers below the game; the game's pool of sources names itself once, at namespace
/// scope, as the player: `const SoundPlayer::Source kPlayer(&PlayOnce);`.
class SoundPlayer {
public:
    using PlayFunction = void (*)(const Shared<AudioClipInfo>& clip);

    class Source {
    public:
        explicit Source(PlayFunction play);
    };

    /// Does nothing without a sound, or while no player is declared.
    static void Play(const Shared<AudioClipInfo>& clip);
};

}  // namespace Brantel::Vovezur
