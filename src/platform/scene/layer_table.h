#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Brantel {

class ContentNode;

/// A set of layers. Content writes it as a list of layer names, or as "Everything".
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    /// Empty for a number that is no layer.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    /// Unknown names add nothing.
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (Bits & Of(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The names of the 32 layers. Beyond the built-in ones they come from the asset `layers`, when there is one.
class LayerTable {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;

    /// The layer's number, or -1.
    static int Find(std::string_view name);
    /// The layer that content names; throws `ContentException` if there is none.
    static int Read(const ContentNode& name);
    /// Empty for a layer with no name.
    static std::string_view NameOf(int layer);
    /// Gives `name` the first free layer unless it has one. Throws when all are taken.
    static int Define(std::string_view name);
};

}  // namespace Brantel
