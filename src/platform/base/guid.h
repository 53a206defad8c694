#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Brantel {

/// A 128-bit identifier. The default is all zeros.
class Guid {
public:
    using Bytes = std::array<uint8_t, 16>;

    constexpr Guid() = default;
    /// The bytes in the order in which the text shows them.
    constexpr explicit Guid(const Bytes& bytes) : _bytes(bytes) {}

    /// A random identifier (version 4). Any thread may call it.
    static Guid NewGuid();
    /// Makes `NewGuid` a repeatable sequence, for tests; no seed restores the system's entropy.
    static void SetSeed(std::optional<uint64_t> seed);

    /// Reads 32 hex digits, bare or grouped by hyphens, optionally in braces or parentheses.
    static std::optional<Guid> TryParse(std::string_view text);
    /// The layout of binary files, in which the first three groups are little-endian.
    static Guid FromMixedEndianBytes(const Bytes& bytes);
    Bytes ToMixedEndianBytes() const;

    const Bytes& ToBytes() const { return _bytes; }
    bool IsEmpty() const { return *this == Guid(); }

    /// Lower case: "D" (the default) is 8-4-4-4-12, "N" has no hyphens, "B" is "D" in braces.
    std::string ToString(std::string_view format = {}) const;

    auto operator<=>(const Guid&) const = default;

private:
    Bytes _bytes{};
};

}  // namespace Brantel
