/*
 * Turns a dotted name into a property of a scene object and moves its value in and out as a
 * Vector4. Parse settles the kind, the lanes and, for a component's field, its type and offset;
 * Bind then finds the component on a given object. Read and Write go through that binding without
 * checking it, so they may run only after Bind has returned true. Transform values, the active
 * flag and the enabled flag use their setters, while other fields are written straight into
 * memory, followed by a change notice.
 */
#include "platform/animation/animated_property.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/base/color.h"
#include "platform/base/type.h"
#include "platform/scene/transform.h"

namespace Brantel {
namespace {

/// Cuts the first name off a dotted path.
std::string_view TakeName(std::string_view& path) {
    // For "position.x" this returns "position" and leaves "x" in the path; without a dot it
    // returns the whole path and leaves it empty, which ends the loop in ParseField.
    const std::size_t dot = path.find('.');
    return std::exchange(path, dot == path.npos ? std::string_view() : path.substr(dot + 1)).substr(0, dot);
}

/// The number of floats that a vector, colour or rectangle consists of; 0 for any other type.
int FloatCount(const TypeInfo& type) {
    if (type == TypeOf<Vector2>()) return 2;
    if (type == TypeOf<Vector3>()) return 3;
    return type == TypeOf<Vector4>() || type == TypeOf<Color>() || type == TypeOf<Rect>() ? 4 : 0;
}

/// So that a blend from a slight turn one way to one the other way does not go all the way round.
Vector3 SignedAngles(Vector3 degrees) {
    // 350 degrees becomes -10, so a blend towards 10 passes through 0 and not through 180.
    return {Math::DeltaAngle(0.0f, degrees.x), Math::DeltaAngle(0.0f, degrees.y), Math::DeltaAngle(0.0f, degrees.z)};
}

bool IsOn(Vector4 value) {
    // A half-and-half blend of on and off counts as on.
    return value.x >= 0.5f;
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Parse(std::string_view name) {
    AnimatedProperty property;
    const std::string_view head = TakeName(name);
    // Transform names are tried first, so they win over a component type of the same name.
    if (property.ParseTransform(head, name) || property.ParseField(head, name)) return property;
    return std::nullopt;
}

bool AnimatedProperty::ParseTransform(std::string_view head, std::string_view rest) {
    struct Known {
        std::string_view name;
        Kind kind;
        int laneCount;
    };
    static constexpr Known kKnown[] = {{"position", Kind::Position, 3},
                                       {"rotation", Kind::Rotation, 4},
                                       {"euler", Kind::Euler, 3},
                                       {"scale", Kind::Scale, 3},
                                       {"active", Kind::Active, 1}};
    const Known* known = std::ranges::find(kKnown, head, &Known::name);
    if (known == std::end(kKnown)) return false;
    _kind = known->kind;
    _laneCount = known->laneCount;
    if (rest.empty()) return true;
    // Maps x, y and z to 0, 1 and 2; other letters fall outside the range and are refused below.
    _lane = rest.front() - 'x';
    // Only the three-number kinds can be split into lanes: "position.y" passes, while "rotation.x"
    // and "active.x" fail.
    return _laneCount == 3 && rest.size() == 1 && _lane >= 0 && _lane < _laneCount;
}

bool AnimatedProperty::ParseField(std::string_view head, std::string_view rest) {
    _componentType = FindType(head);
    if (_componentType == nullptr || !_componentType->IsA(TypeOf<Component>())) return false;
    // Checked ahead of the fields, so a component's own field called "enabled" cannot be reached
    // by this path.
    if (rest == "enabled") {
        _kind = Kind::Enabled;
        return true;
    }
    _fieldType = _componentType;
    // Each step goes one field deeper and adds its offset: a struct at 16 with a member at 8 gives
    // 24 from the start of the component. Only a class can be entered, so a path that goes on past
    // a number fails.
    while (!rest.empty()) {
        const FieldInfo* field =
            _fieldType->Kind() == TypeKind::Class ? _fieldType->FindField(TakeName(rest)) : nullptr;
        if (field == nullptr) return false;
        _fieldOffset += field->offset;
        _fieldType = field->type;
    }
    const bool isNumber = _fieldType->IsPrimitive() || _fieldType->Kind() == TypeKind::Enum;
    _kind = isNumber ? Kind::Number : Kind::Floats;
    _laneCount = isNumber ? 1 : FloatCount(*_fieldType);
    // A field that is neither a number nor made of floats has 0 lanes and is refused here.
    return _laneCount > 0;
}

bool AnimatedProperty::IsDiscrete() const {
    // Whole numbers are not discrete: they blend between keys and are rounded in WriteAll.
    if (_kind == Kind::Number) return _fieldType->Kind() == TypeKind::Bool || _fieldType->Kind() == TypeKind::Enum;
    return _kind == Kind::Active || _kind == Kind::Enabled;
}

bool AnimatedProperty::Bind(SceneObject& object) {
    if (_componentType == nullptr) {
        // Transform kinds and the active flag have no component type; the transform stands in, as
        // the object is reachable from it too.
        _component = &object.GetTransform();
        return true;
    }
    for (const auto& component : object.ComponentSpan()) {
        // The first component of the type wins. The offset counts from the address that As
        // returns, which need not equal the component pointer, and _field is valid only while that
        // component lives.
        void* address = Reflect(*component).As(*_componentType);
        if (address == nullptr) continue;
        _component = component.get();
        _field = static_cast<std::byte*>(address) + _fieldOffset;
        return true;
    }
    return false;
}

Vector4 AnimatedProperty::Read() const {
    // A single lane is copied into all four numbers; Write takes it back from x.
    return _lane == kAllLanes ? ReadAll() : Vector4(ReadAll()[_lane]);
}

void AnimatedProperty::Write(Vector4 value) const {
    if (_lane == kAllLanes) return WriteAll(value);
    // The other lanes are read first so they survive: writing 5 to lane 1 of (1, 2, 3) gives (1,
    // 5, 3).
    Vector4 whole = ReadAll();
    whole[_lane] = value.x;
    WriteAll(whole);
}

Vector4 AnimatedProperty::ReadAll() const {
    const Transform& transform = _component->GetTransform();
    const Quaternion& rotation = transform.LocalRotation();
    switch (_kind) {
        case Kind::Position:
            return {transform.LocalPosition(), 0.0f};
        case Kind::Rotation:
            return {rotation.x, rotation.y, rotation.z, rotation.w};
        case Kind::Euler:
            return {SignedAngles(transform.LocalEulerAngles()), 0.0f};
        case Kind::Scale:
            return {transform.LocalScale(), 0.0f};
        case Kind::Active:
            return Vector4(_component->GetObject().IsActiveSelf() ? 1.0f : 0.0f);
        case Kind::Enabled:
            return Vector4(_component->IsEnabled() ? 1.0f : 0.0f);
        case Kind::Number:
            // Through a float, whole numbers beyond 16777216 may lose their last digits.
            return Vector4(static_cast<float>(_fieldType->GetNumber(_field)));
        case Kind::Floats:
            break;
    }
    Vector4 value(0.0f);
    std::memcpy(&value.x, _field, _laneCount * sizeof(float));
    return value;
}

void AnimatedProperty::WriteAll(Vector4 value) const {
    Transform& transform = _component->GetTransform();
    switch (_kind) {
        case Kind::Position:
            return transform.SetLocalPosition(value);
        case Kind::Rotation:
            // Blending the four numbers one by one changes the quaternion's length, so it is
            // normalized; the constructor takes w first, though the lanes hold it last.
            return transform.SetLocalRotation(glm::normalize(Quaternion(value.w, value.x, value.y, value.z)));
        case Kind::Euler:
            return transform.SetLocalEulerAngles(value);
        case Kind::Scale:
            return transform.SetLocalScale(value);
        case Kind::Active:
            return _component->GetObject().SetActive(IsOn(value));
        case Kind::Enabled:
            return _component->SetEnabled(IsOn(value));
        case Kind::Number: {
            const bool isWhole = _fieldType->IsInteger() || IsDiscrete();
            const double number = isWhole ? Math::Round(value.x) : value.x;
            // Compared after rounding: a blend at 2.3 on an integer that holds 2 writes nothing
            // and sends no notice.
            if (_fieldType->GetNumber(_field) == number) return;
            _fieldType->SetNumber(_field, number);
            break;
        }
        case Kind::Floats:
            if (std::memcmp(_field, &value.x, _laneCount * sizeof(float)) == 0) return;
            std::memcpy(_field, &value.x, _laneCount * sizeof(float));
            break;
    }
    // Only Number and Floats get here, and only after a real change; the other kinds have returned
    // through their setters.
    const TypedPointer changed = Reflect(*_component);
    changed.type->NotifyChanged(changed.address);
}

}  // namespace Brantel
