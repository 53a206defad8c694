#pragma once

#include <optional>
#include <string_view>

#include "platform/base/maths.h"
#include "platform/base/ref.h"

namespace Brantel {

class Component;
class SceneObject;
class TypeInfo;

/// What a clip's track drives, read and written as up to four numbers. Private to this module.
class AnimatedProperty {
public:
    /// Nothing if `name` (see `ClipTrack::Property`) is no property that can be animated.
    static std::optional<AnimatedProperty> Parse(std::string_view name);

    int LaneCount() const { return _lane == kAllLanes ? _laneCount : 1; }
    bool IsRotation() const { return _kind == Kind::Rotation; }
    /// A flag or an enum, which jumps from key to key.
    bool IsDiscrete() const;

    /// False if the object lacks the component.
    bool Bind(SceneObject& object);
    bool IsBound() const { return static_cast<bool>(_component); }
    Vector4 Read() const;
    void Write(Vector4 value) const;

private:
    enum class Kind { Position, Rotation, Euler, Scale, Active, Enabled, Number, Floats };
    static constexpr int kAllLanes = -1;

    bool ParseTransform(std::string_view head, std::string_view rest);
    bool ParseField(std::string_view head, std::string_view rest);
    Vector4 ReadAll() const;
    void WriteAll(Vector4 value) const;

    Kind _kind = Kind::Position;
    int _laneCount = 1;
    int _lane = kAllLanes;
    const TypeInfo* _componentType = nullptr;
    const TypeInfo* _fieldType = nullptr;
    std::ptrdiff_t _fieldOffset = 0;

    Ref<Component> _component;
    void* _field = nullptr;
};

}  // namespace Brantel
