#include <nlohmann/json.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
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

}  // namespace
}  // namespace Brantel::Testing
