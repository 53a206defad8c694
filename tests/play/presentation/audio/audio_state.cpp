#include <map>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/world.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

/// The clips that are sounding, each once, in the order of their sources.
const StateKey kSounds("sounds", []() -> nlohmann::json {
    nlohmann::json clips = nlohmann::json::array();
    for (const Ref<AudioSource>& source : World::FindAll<AudioSource>()) {
        if (!source->IsPlaying() || !source->Clip()) continue;
        const std::string name = source->Clip()->Name();
        if (std::find(clips.begin(), clips.end(), name) == clips.end()) clips.push_back(name);
    }
    return clips;
});

// What each source sounded at the end of the last frame, to tell a clip that starts from one that goes on.
std::map<const AudioSource*, std::string> sounding;
nlohmann::json started = nlohmann::json::object();
// Off until a script first asks: walking the sources allocates, and would count against the game's idle frames that
// the benchmark measures.
bool counting = false;

void CountStartedSounds() {
    if (!counting) return;
    std::map<const AudioSource*, std::string> now;
    for (const Ref<AudioSource>& source : World::FindAll<AudioSource>()) {
        if (!source->IsPlaying() || !source->Clip()) continue;
        const std::string name = source->Clip()->Name();
        const auto before = sounding.find(source.Get());
        if (before == sounding.end() || before->second != name) started[name] = started.value(name, 0) + 1;
        now.emplace(source.Get(), name);
    }
    sounding = std::move(now);
}

const FrameStep kCountStartedSounds(FramePhase::Draw, &CountStartedSounds, 20);

/// How many times each clip has started to sound since a script first asked, by its name: `soundsStarted.sfx_crash`.
/// A clip that starts again on the same source within a frame counts once.
const StateKey kSoundsStarted("soundsStarted", []() -> nlohmann::json {
    counting = true;
    return started;
});

}  // namespace
}  // namespace Brantel::Testing
