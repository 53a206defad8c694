/*
 * Gathers the weighted samples of clips per property, folds each layer over those below it and
 * writes the outcome to the scene. All three steps work on the shared slots: `Mix` adds to a
 * slot's layer sum, `EndLayer` turns the sum into a value and clears it, and `Write` hands the
 * value over and clears the driven mark. Clips reach their slots through cached indices, and slots
 * whose object was not found are tried again when the structure below the root changes.
 */
#include "platform/animation/pose.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "platform/base/diagnostics.h"
#include "platform/scene/component.h"

namespace Brantel {

// Reads `property` unchecked, so the slot must have one. Both callers see to that: `Mix` skips
// unbound slots, and `EndLayer` skips those that gained no weight.
Vector4 Pose::Slot::Aligned(Vector4 next, Vector4 with) const {
    return property->IsRotation() && glm::dot(next, with) < 0.0f ? -next : next;
}

void Pose::Mix(const Shared<AnimationClip>& clip, double seconds, float weight) {
    if (!clip || weight <= 0.0f) return;
    // Must come before the slots are used, so that an object added since the last call is driven
    // from this frame on.
    BindAgainIfChanged();
    const Binding& binding = BindingOf(clip);
    const float time = clip->LocalTime(seconds);
    const std::vector<ClipTrack>& tracks = clip->Tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Slot& slot = _slots[binding.slots[i]];
        if (!slot.IsBound()) continue;
        // The first clip of a layer meets a sum of zero and keeps its sign; later ones are turned
        // toward the sum, as opposite signs of one rotation would cancel out.
        slot.layerSum += slot.Aligned(tracks[i].Sample(time), slot.layerSum) * weight;
        slot.layerWeight += weight;
    }
}

void Pose::EndLayer(float weight) {
    for (Slot& slot : _slots) {
        if (slot.layerWeight <= 0.0f) continue;
        // The lowest layer that drives a slot blends with the value read when the slot was bound,
        // not with what was written last frame.
        const Vector4 below = slot.isDriven ? slot.value : slot.rest;
        const Vector4 layer = slot.Aligned(slot.layerSum / slot.layerWeight, below);
        // Clips of weight 0.3 and 0.1 in a layer of weight 0.5 are averaged over 0.4 and then
        // cover 0.2 of what lies below. With a layer weight of 0 the slot takes the value below,
        // but still counts as driven.
        const float cover = slot.layerWeight * weight;
        slot.value = cover >= 1.0f ? layer : Math::Lerp(below, layer, cover);
        slot.isDriven = true;
        slot.layerSum = Vector4(0.0f);
        slot.layerWeight = 0.0f;
    }
}

void Pose::Write(Released released) {
    // Restoring comes first: another track may drive part of the same value, such as "position.y" of "position".
    for (Slot& slot : _slots) {
        // Moves this frame's mark into `wasDriven` and tests the old one in the same step.
        const bool isReleased = std::exchange(slot.wasDriven, slot.isDriven) && !slot.isDriven;
        if (isReleased && released == Released::Restore && slot.IsBound()) slot.property->Write(slot.rest);
    }
    // By index: switching an object on runs its hooks, which may sample another clip.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // The mark is cleared before the write, so a nested `Write` from such a hook does not
        // write this slot again.
        if (std::exchange(_slots[i].isDriven, false) && _slots[i].IsBound()) _slots[i].property->Write(_slots[i].value);
    }
}

void Pose::Prepare(const Shared<AnimationClip>& clip) {
    if (!clip) return;
    BindAgainIfChanged();
    BindingOf(clip);
}

const Pose::Binding& Pose::BindingOf(const Shared<AnimationClip>& clip) {
    Binding& binding = _bindings[clip.Get()];
    // Holding the clip keeps its address, the key of the map, from being reused by another clip.
    if (!binding.clip) binding.clip = clip;
    binding.slots.reserve(clip->Tracks().size());
    // Slots stand in the order of the tracks. The loop also picks up tracks that were added to the
    // clip after it was first met.
    while (binding.slots.size() < clip->Tracks().size()) {
        binding.slots.push_back(SlotOf(*clip, clip->Tracks()[binding.slots.size()]));
    }
    return binding;
}

std::size_t Pose::SlotOf(const AnimationClip& clip, const ClipTrack& track) {
    const auto known = std::ranges::find_if(
        _slots, [&](const Slot& slot) { return slot.path == track.Path && slot.name == track.Property; });
    if (known != _slots.end()) return known - _slots.begin();

    // The slot is kept even if binding fails. That holds the warning to one per slot and lets
    // `BindAgainIfChanged` try later.
    _slots.push_back({track.Path, track.Property, AnimatedProperty::Parse(track.Property)});
    if (!Bind(_slots.back())) {
        Diagnostics::Warning(fmt::format("The clip '{}' drives '{}:{}', which '{}' does not have.", clip.Name(),
                                         track.Path, track.Property, _root.Path()));
    }
    return _slots.size() - 1;
}

bool Pose::Bind(Slot& slot) {
    Ref<SceneObject> object = slot.path.empty() ? Ref(&_root) : _root.Find(slot.path);
    // Falls back to the last name of the path anywhere below the root: "arm/hand" looks for
    // "hand". Without a slash, `npos + 1` is 0 and the whole path is the name.
    if (!object) object = _root.FindDescendant(std::string_view(slot.path).substr(slot.path.rfind('/') + 1));
    if (!object || !slot.property || !slot.property->Bind(*object)) return false;
    slot.rest = slot.property->Read();
    return true;
}

// Bound slots are left alone, as binding anew would read an animated value as their rest.
void Pose::BindAgainIfChanged() {
    if (std::exchange(_structureVersion, _root.StructureVersion()) == _root.StructureVersion()) return;
    for (Slot& slot : _slots) {
        if (!slot.IsBound()) Bind(slot);
    }
}

}  // namespace Brantel
