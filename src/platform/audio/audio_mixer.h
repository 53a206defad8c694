#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace Brantel {

/// The volume and pitch that a mixer lays on all sources routed to it. Content refers to one as "mixer#Group".
class AudioMixerGroup : public Asset {
public:
    static constexpr float kSilenceDecibels = -80.0f;

    explicit AudioMixerGroup(float decibels = 0.0f, float pitch = 1.0f);

    /// The volume as a factor; exactly 0 at and below `kSilenceDecibels`.
    float Gain() const;
    float Pitch() const { return _current.pitch; }

private:
    friend class AudioMixer;

    struct Levels {
        float decibels;
        float pitch;
    };

    Levels _authored;
    Levels _current;
};

/// An `x.mixer.json` file: `{ "groups": { "Music": { "volume": -6, "pitch": 1 } } }`. Each group exposes two
/// parameters, such as "MusicVolume" (in decibels) and "MusicPitch".
class AudioMixer : public Asset {
public:
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    ~AudioMixer() override;

    void AddGroup(std::string name, Shared<AudioMixerGroup> group);
    /// Null if there is none.
    Shared<AudioMixerGroup> FindGroup(std::string_view name) const;

    /// Nothing for an unknown parameter.
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// False for an unknown parameter.
    bool SetFloat(std::string_view parameter, float value);

    /// Puts the parameters of every mixer back to their authored values.
    static void RevertAll();

protected:
    bool StaysLoaded() const override { return true; }

private:
    float* FindParameter(std::string_view parameter) const;

    std::vector<Shared<AudioMixerGroup>> _groups;
};

}  // namespace Brantel
