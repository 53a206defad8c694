#include "runner/track/randomizers/activation_randomizers.h"

#include <string>
#include "app/app_managers.h"
#include "privacy/dataprotection/data_protection_manager.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/ordered_map.h"
#include "platform/base/random.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {
namespace {

using ObjectList = std::vector<Ref<SceneObject>>;
constexpr int kNone = -1;

OrderedMap<std::string, float> lastPosPerName;
const ResetStep kReset([] { lastPosPerName.Clear(); });

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetAllActive(const ObjectList& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        SetActive(object, active);
    }
}

void ShowOnlyAt(const ObjectList& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) {
        SetActive(objects[i], i == index);
    }
}

/// Always draws twice.
int DrawChild(const ObjectList& children, float probability, BrantelRandom& random) {
    const float value = random.Value();
    const int index = random.RandomElementIndex(children);
    return value <= probability ? index : kNone;
}

bool IsPlayerOfSafeAge() {
    return AppManagers::HasInstance() && AppManagers::DataProtection().IsOfSafeAge();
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

DESCRIBE(WeightedChild) {
    FIELD(Child);
    FIELD(Weight);
}

DESCRIBE(WeightedChildRandomizer) {
    FIELD(_activationProbability);
    FIELD(_children);
}

DESCRIBE(DistanceRequiredChildRandomizer) {
    FIELD(_uniqueFiller);
    FIELD(_fallbackFiller, OptionalReference());
    FIELD(_minimumDistance);
    FIELD(_initialRandomizedDistance);
}

DESCRIBE(NonCoppaOnlyChildRandomizer) {}

DESCRIBE(CoppaObjectSwitcher) {
    FIELD(_aboveAge, OptionalReference());
    FIELD(_underAge, OptionalReference());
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
    Initialize();
    if (chosen != kNone) SetAllActive(_groups[chosen].Objects, true);
}

void GroupChildRandomizer::Initialize() {
    _childrenGroups.clear();
    for (const Ref<SceneObject>& group : _groups) {
        if (group->ChildCount() == 0 || group->ChildCount() != _groups.front()->ChildCount()) continue;
        SetAllActive(_childrenGroups.emplace_back(group->Children()), false);
    }
}

void GroupChildRandomizer::ApplyRandomizer(BrantelRandom& random) {
    if (_childrenGroups.empty()) return;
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

void WeightedChildRandomizer::ApplyRandomizer(BrantelRandom& random) {
    if (_children.empty() || random.Value() > _activationProbability) return;
    ShowOnly(random.WeightedElement(_children).Child);
}

void WeightedChildRandomizer::ShowOnly(Ref<SceneObject> chosen) const {
    for (const WeightedChild& entry : _children) {
        SetActive(entry.Child, entry.Child == chosen);
    }
}

void DistanceRequiredChildRandomizer::ApplyRandomizer(BrantelRandom& /*random*/) {
    const bool show = _uniqueFiller && ClaimPosition();
    SetActive(_uniqueFiller, show);
    SetActive(_fallbackFiller, !show);
}

bool DistanceRequiredChildRandomizer::ClaimPosition() const {
    const auto randomStart = [this] { return _initialRandomizedDistance * GlobalRandom().Value(); };
    const std::string& name = _uniqueFiller->Name();
    float& last = lastPosPerName.Contains(name) ? lastPosPerName.At(name) : lastPosPerName.Add(name, randomStart());
    const float z = GetTransform().Position().z;
    if (z < last) {  // A new route, or the world has been moved back.
        last = randomStart();
        return false;
    }
    if (z - last <= _minimumDistance) return false;
    last = z;
    return true;
}

void NonCoppaOnlyChildRandomizer::Initialize() {
    _children = GetObject().Children();
    SetAllActive(_children, false);
}

void NonCoppaOnlyChildRandomizer::ApplyRandomizer(BrantelRandom& /*random*/) {
    SetAllActive(_children, IsPlayerOfSafeAge());
}

void CoppaObjectSwitcher::ApplyRandomizer(BrantelRandom& /*random*/) {
    const bool safe = IsPlayerOfSafeAge();
    SetActive(_aboveAge, safe);
    SetActive(_underAge, !safe);
}

}  // namespace Brantel::Vovezur
