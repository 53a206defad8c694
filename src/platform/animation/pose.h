#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/animated_property.h"
#include "platform/animation/animation_clip.h"

namespace Brantel {

/// Blends clips, layer over layer, and writes the result to an object and those below it. It allocates only when it
/// meets a clip for the first time. Private to this module.
///
/// A frame is: `Mix` for each clip of a layer, `EndLayer`, the same for the next layer, and at last `Write`.
class Pose {
public:
    /// What becomes of a property that was driven in the last frame and is not now.
    enum class Released { Keep, Restore };

    explicit Pose(SceneObject& root) : _root(root) {}

    /// Where the weights of a layer's clips add up to less than 1, the layers before it show through.
    void Mix(const Shared<AnimationClip>& clip, double seconds, float weight);
    void EndLayer(float weight);
    void Write(Released released);
    /// Finds now what the clip drives, which `Mix` would otherwise do, allocating, the first time that it meets it.
    void Prepare(const Shared<AnimationClip>& clip);

private:
    /// One property of one object, shared by all tracks that drive it.
    struct Slot {
        std::string path;
        std::string name;
        std::optional<AnimatedProperty> property;
        Vector4 rest{0.0f};
        Vector4 value{0.0f};
        Vector4 layerSum{0.0f};
        float layerWeight = 0.0f;
        bool isDriven = false;
        bool wasDriven = false;

        bool IsBound() const { return property && property->IsBound(); }
        /// `next` with the sign that makes it the nearer of a rotation's two forms.
        Vector4 Aligned(Vector4 next, Vector4 with) const;
    };

    struct Binding {
        Shared<AnimationClip> clip;
        std::vector<std::size_t> slots;
    };

    const Binding& BindingOf(const Shared<AnimationClip>& clip);
    std::size_t SlotOf(const AnimationClip& clip, const ClipTrack& track);
    bool Bind(Slot& slot);
    void BindAgainIfChanged();

    SceneObject& _root;
    std::vector<Slot> _slots;
    std::unordered_map<const AnimationClip*, Binding> _bindings;
    std::uint32_t _structureVersion = 0;
};

}  // namespace Brantel
