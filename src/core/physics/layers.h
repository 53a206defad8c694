#pragma once

#include <string_view>

#include "platform/scene/layer_table.h"

namespace Brantel {

/// The layers that the game's code names. Their numbers come from the asset `layers`.
namespace Layers {

class Layer {
public:
    constexpr explicit Layer(std::string_view name) : _layerName(name) {}

    /// -1 if the table has no such name.
    int Value() const { return LayerTable::Find(_layerName); }
    /// A name that the table lacks gives the last layer, which is kept free.
    LayerMask Mask() const {
        const int layer = Value();
        return LayerMask::Of(layer >= 0 ? layer : LayerTable::kCount - 1);
    }

private:
    std::string_view _layerName;
};

inline constexpr Layer CharacterNoCollision{"CharacterNoCollision"};
inline constexpr Layer Character{"Character"};
inline constexpr Layer CharacterTrigger{"CharacterTrigger"};
inline constexpr Layer Environment{"Environment"};
inline constexpr Layer EnvironmentTrigger{"EnvironmentTrigger"};
inline constexpr Layer Entity{"Entity"};
inline constexpr Layer EntityTrigger{"EntityTrigger"};
inline constexpr Layer LanePushTrigger{"LanePushTrigger"};
inline constexpr Layer Default{"Default"};
inline constexpr Layer UI{"UI"};
inline constexpr Layer UI3D{"3DUI"};
inline constexpr Layer UI3DOrtho{"3DUIOrtho"};
inline constexpr Layer Ground{"Ground"};
inline constexpr Layer UpperFloor{"UpperFloor"};
inline constexpr Layer Pickup{"Pickup"};
inline constexpr Layer DynamicPerspectiveUi1{"DynamicPerspectiveUi1"};
inline constexpr Layer DynamicPerspectiveUi2{"DynamicPerspectiveUi2"};
inline constexpr Layer DynamicPerspectiveUi3{"DynamicPerspectiveUi3"};
inline constexpr Layer DynamicPerspectiveUi4{"DynamicPerspectiveUi4"};
inline constexpr Layer DynamicPerspectiveUi5{"DynamicPerspectiveUi5"};
inline constexpr Layer DynamicPerspectiveUi6{"DynamicPerspectiveUi6"};

}  // namespace Layers
}  // namespace Brantel
