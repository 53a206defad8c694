/*
 * Varies a chunk by switching its objects on and off. GroupChildRandomizer and
 * RandomChildRandomizer pick from child lists that Initialize caches, so it has to run before
 * ApplyRandomizer, which otherwise finds nothing to show. DistanceRequiredChildRandomizer draws
 * from the global generator and shares a table of positions with its other instances; the rest
 * draw from the generator passed in, so their draws belong to the route's sequence.
 */
#include "runner/track/randomizers/activation_randomizers.h"

#include <string>

#include "app/app_managers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/ordered_map.h"
#include "platform/base/random.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/transform.h"
#include "runner/track/randomizers/scene_object_activation.h"

namespace Brantel::Vovezur {

using namespace SceneObjectActivation;

namespace {

constexpr int kNone = -1;

// The z where each decoration name was last shown, or a random start if it has not been shown yet.
OrderedMap<std::string, float> lastPosPerName;
const ResetStep kReset([] { lastPosPerName.Clear(); });

// With kNone no index matches, so all the objects are hidden.
void ShowOnlyAt(const ObjectList& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) {
        SetActive(objects[i], i == index);
    }
}

/// Always draws twice.
int DrawChild(const ObjectList& children, float probability, BrantelRandom& random) {
    // Both draws come before the decision, so a miss uses up as many as a hit and later draws do
    // not shift. At a probability of 0.3, a value of 0.25 returns the index and 0.4 returns kNone.
    // The callers rule out an empty list.
    const float value = random.Value();
    const int index = random.RandomElementIndex(children);
    return value <= probability ? index : kNone;
}

}  // namespace

DESCRIBE(ActivationRandomizer) {
    FIELD(_activationProbability);
}

DESCRIBE(GroupActivationRandomizer::Group) {
    FIELD(Weight);
    FIELD(Objects);
}

DESCRIBE(GroupActivationRandomizer) {
    FIELD(_groups);
}

DESCRIBE(GroupChildRandomizer) {
    FIELD(_activationProbability);
    FIELD(_groups);
}

DESCRIBE(RandomChildRandomizer) {
    FIELD(_activationProbability);
}

DESCRIBE(DistanceRequiredChildRandomizer) {
    FIELD(_uniqueFiller);
    FIELD(_fallbackFiller, OptionalReference());
    FIELD(_minimumDistance);
    FIELD(_initialRandomizedDistance);
}

void ActivationRandomizer::ApplyRandomizer(BrantelRandom& random) {
    GetObject().SetActive(random.Value() < _activationProbability);
}

void GroupActivationRandomizer::Initialize() {
    for (const Group& group : _groups) {
        SetAllActive(group.Objects, false);
    }
}

void GroupActivationRandomizer::ApplyRandomizer(BrantelRandom& random) {
    const int chosen = random.WeightedIndex(_groups);
    // Hides every group before showing the chosen one, so an object listed in two groups ends up
    // visible if either is chosen.
    Initialize();
    if (chosen != kNone) SetAllActive(_groups[chosen].Objects, true);
}

void GroupChildRandomizer::Initialize() {
    _childrenGroups.clear();
    if (_groups.empty()) return;
    _groupCount = static_cast<int>(_groups.size());
    _childCount = _groups.front()->ChildCount();
    for (const Ref<SceneObject>& group : _groups) {
        // With groups of 3, 3 and 2 children, the first two are cached and the third is never
        // touched.
        if (_childCount == 0 || group->ChildCount() != _childCount) continue;
        SetAllActive(_childrenGroups.emplace_back(group->Children()), false);
    }
}

void GroupChildRandomizer::ApplyRandomizer(BrantelRandom& random) {
    if (_childrenGroups.empty()) return;
    // One draw serves all groups; the index fits each because only groups of equal size were
    // cached.
    const int index = DrawChild(_childrenGroups.front(), _activationProbability, random);
    for (const ObjectList& children : _childrenGroups) {
        ShowOnlyAt(children, index);
    }
}

void RandomChildRandomizer::Initialize() {
    _children = GetObject().Children();
    SetAllActive(_children, false);
}

void RandomChildRandomizer::ApplyRandomizer(BrantelRandom& random) {
    if (!_children.empty()) ShowOnlyAt(_children, DrawChild(_children, _activationProbability, random));
}

void DistanceRequiredChildRandomizer::ApplyRandomizer(BrantelRandom& /*random*/) {
    const bool show = _uniqueFiller && ClaimPosition();
    SetActive(_uniqueFiller, show);
    SetActive(_fallbackFiller, !show);
}

bool DistanceRequiredChildRandomizer::ClaimPosition() const {
    const auto randomStart = [this] { return _initialRandomizedDistance * GlobalRandom().Value(); };
    const std::string& name = _uniqueFiller->Name();
    // A reference into the shared table, so the assignments below are seen by every instance with
    // this name.
    float& last = lastPosPerName.Contains(name) ? lastPosPerName.At(name) : lastPosPerName.Add(name, randomStart());
    const float z = GetTransform().Position().z;
    if (z < last) {  // A new route, or the world has been moved back.
        last = randomStart();
        return false;
    }
    // With a minimum of 100 and a last position of 40, z 120 is refused and z 150 is granted and
    // recorded.
    if (z - last <= _minimumDistance) return false;
    last = z;
    return true;
}

}  // namespace Brantel::Vovezur
