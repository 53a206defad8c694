#include "core/audio/sound_player.h"

namespace Brantel::Vovezur {

namespace {

// Set while the program's statics are made, before anything plays.
SoundPlayer::PlayFunction play = nullptr;

}  // namespace

SoundPlayer::Source::Source(PlayFunction player) {
    play = player;
}

void SoundPlayer::Play(const Shared<AudioClipInfo>& clip) {
    if (play != nullptr && clip) play(clip);
}

}  // namespace Brantel::Vovezur
