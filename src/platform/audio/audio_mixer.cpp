/*
 * Loads mixers from JSON and keeps two sets of levels for each group: the authored ones and the
 * current ones. Parameter names are resolved to a pointer into the current levels, which both
 * reading and writing go through. Sources pick up those levels when their voices are described, so
 * a change is heard from the next submission. Every living mixer is listed in one shared list,
 * through which all of them can be reverted together.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/asset_loader.h"
#include "platform/base/describe.h"

namespace Brantel {
namespace {

constexpr float kLoudestDecibels = 20.0f;
constexpr float kDecibelsPerDecade = 20.0f;

std::vector<AudioMixer*>& AllMixers() {
    static auto* const mixers = new std::vector<AudioMixer*>;  // Never destroyed: a static may hold a mixer.
    return *mixers;
}

Shared<Asset> LoadMixer(const CatalogEntry& entry) {
    const ContentNode file = entry.ReadJson();
    file.AllowOnly({"groups"});
    const Shared<AudioMixer> mixer = MakeShared<AudioMixer>();
    for (const ContentNode& group : file.At("groups").Members()) {
        group.AllowOnly({"volume", "pitch"});
        const ContentNode* volume = group.Find("volume");
        const ContentNode* pitch = group.Find("pitch");
        // A group that leaves out its levels gets 0 decibels and pitch 1, which change nothing.
        mixer->AddGroup(group.Key(), MakeShared<AudioMixerGroup>(volume ? volume->AsFloat() : 0.0f,
                                                                 pitch ? pitch->AsFloat() : 1.0f));
    }
    return mixer;
}

const AssetLoader kLoader("mixer", &LoadMixer);

}  // namespace

DESCRIBE(AudioMixerGroup) {}
DESCRIBE(AudioMixer) {}

AudioMixerGroup::AudioMixerGroup(float decibels, float pitch) : _authored{decibels, pitch}, _current(_authored) {}

float AudioMixerGroup::Gain() const {
    // Written as a negation so that NaN counts as silence too.
    if (!(_current.decibels > kSilenceDecibels)) return 0.0f;
    // Twenty decibels are a factor of ten: -6 gives 10^-0.3, about 0.5. The cap at 20 limits the
    // factor to 10, whatever value was set.
    return std::pow(10.0f, std::min(_current.decibels, kLoudestDecibels) / kDecibelsPerDecade);
}

AudioMixer::AudioMixer() {
    AllMixers().push_back(this);
}

AudioMixer::~AudioMixer() {
    std::erase(AllMixers(), this);
}

void AudioMixer::AddGroup(std::string name, Shared<AudioMixerGroup> group) {
    AddSubAsset(std::move(name), group);
    _groups.push_back(std::move(group));
}

Shared<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find_if(_groups, [name](const auto& group) { return group->Name() == name; });
    return found == _groups.end() ? nullptr : *found;
}

float* AudioMixer::FindParameter(std::string_view parameter) const {
    for (const Shared<AudioMixerGroup>& group : _groups) {
        // A matching prefix is not enough. With groups "Music" and "MusicLoud", the name
        // "MusicLoudVolume" leaves "LoudVolume" for the first, which is no property, so the search
        // goes on to the second.
        if (!parameter.starts_with(group->Name())) continue;
        const std::string_view property = parameter.substr(group->Name().size());
        if (property == "Volume") return &group->_current.decibels;
        if (property == "Pitch") return &group->_current.pitch;
    }
    return nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const float* value = FindParameter(parameter);
    return value ? std::optional(*value) : std::nullopt;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    float* stored = FindParameter(parameter);
    // Stored as given; the limits on loudness are applied only when the gain is read.
    if (stored) *stored = value;
    return stored != nullptr;
}

void AudioMixer::RevertAll() {
    for (const AudioMixer* mixer : AllMixers()) {
        for (const Shared<AudioMixerGroup>& group : mixer->_groups) {
            group->_current = group->_authored;
        }
    }
}

}  // namespace Brantel
