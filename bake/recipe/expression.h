#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/palette.h"

namespace Brantel::Bake {

/// A list of numbers (a scalar, a vector, a colour, an outline) or, where there are none, a word.
struct Value {
    std::vector<float> numbers;
    std::string word;

    bool IsWord() const { return numbers.empty(); }

    /// Throws for a word.
    const std::vector<float>& Numbers() const;

    std::string Text() const;

    bool operator==(const Value&) const = default;
};

using Variables = std::map<std::string, Value, std::less<>>;

/// A name that is no variable stands for itself, as a word.
Value Evaluate(std::string_view expression, const Variables& variables, const Palette& palette);

}  // namespace Brantel::Bake
