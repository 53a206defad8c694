/*
 * Plays sounds on a pool of audio sources that are used again once they fall silent. The static
 * Play passes a sound to the one instance, which finds a free source, has the sound fill it,
 * routes it to its mixer group and starts it. A reserved source is passed over in that search even
 * while it is silent. AudioManager has to exist before an unmuted sound is played, since it
 * supplies the mixer group.
 */
#include "presentation/audio/audio_handler.h"

#include "core/audio/audio_clip_info.h"
#include "core/audio/sound_player.h"
#include "core/collections/list_extensions.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "presentation/audio/audio_manager.h"

namespace Brantel::Vovezur {

DESCRIBE(AudioHandler) {
    FIELD(_numberOfAudioSources);
    FIELD(_maxNumberOfAudioSources);
}

namespace {

// The layers below the game play their sounds on the pool too.
const SoundPlayer::Source kPlayer([](const Shared<AudioClipInfo>& clip) { AudioHandler::Play(clip); });

}  // namespace

Ref<AudioSource> AudioHandler::Play(const Shared<AudioClipInfo>& clip) {
    return _instance && clip ? _instance->PlayClip(clip) : nullptr;
}

void AudioHandler::OnCreated() {
    _instance = this;
    for (int i = 0; i < _numberOfAudioSources; ++i) {
        CreateAudioSource();
    }
}

Ref<AudioSource> AudioHandler::PlayClip(const Shared<AudioClipInfo>& clip, bool loop) {
    if (clip->OverrideMute()) return nullptr;
    const Ref<AudioSource> source = GetAvailableSource();
    if (!source) {
        Diagnostics::Warning("Cannot find an available source to play clip " + clip->Name() + ". Ignoring :(");
        return nullptr;
    }
    const Shared<AudioMixerGroup> group =
        AudioManager::Instance()->MixerController().GetAudioMixerGroup(clip->MixerGroup());
    if (!group) {
        Diagnostics::Error("No mixer group found for clip " + clip->Name());
        return nullptr;
    }

    // A pooled source still carries the settings of its last sound, so group, loop and position
    // are set anew before Play.
    source->Stop();
    clip->Fill(*source);
    source->SetOutputGroup(group);
    source->SetLoop(loop);
    source->SetTime(0);
    source->Play();
    return source;
}

Hold AudioHandler::Reserve(Ref<AudioSource> source) {
    _reserved.push_back(source);
    // The hold carries the step that takes the source off the list, after which GetAvailableSource
    // may hand it out again.
    return Hold(this, [this, source] { Lists::Remove(_reserved, source); });
}

void AudioHandler::StopAllSources() {
    // Reserved sources are stopped as well.
    for (const Ref<AudioSource>& source : _audioSources) {
        source->Stop();
    }
}

Ref<AudioSource> AudioHandler::CreateAudioSource() {
    const Ref<AudioSource> source =
        SceneObject::Create(ObjectName() + " - AudioSource", this)->AddComponent<AudioSource>();
    _audioSources.push_back(source);
    // Watched from its creation, so that a source added later also plays on after an audio reset.
    _audioResetHandler.Watch(source);
    return source;
}

Ref<AudioSource> AudioHandler::GetAvailableSource() {
    for (const Ref<AudioSource>& source : _audioSources) {
        if (!source->IsPlaying() && !Lists::Contains(_reserved, source)) return source;
    }
    // With the defaults of 30 and 50 and nothing reserved, the 31st sound at once adds a source
    // and the 51st gets null.
    return std::ssize(_audioSources) < _maxNumberOfAudioSources ? CreateAudioSource() : nullptr;
}

}  // namespace Brantel::Vovezur
