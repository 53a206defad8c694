/*
 * Turns the text of one recipe value into a Value by reading and computing it in a single pass,
 * without a syntax tree. Evaluator's methods call one another from the loosest to the tightest
 * binding, List, Comparison, Sum, Product, Operand, and consume _rest from the front. Arithmetic
 * ends up in Combine, which works on lists of numbers; functions are found by name in kFunctions
 * and get their arguments already evaluated.
 */
#include "bake/recipe/expression.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <functional>
#include <random>

#include "bake/bake_error.h"
#include "bake/text.h"

namespace Brantel::Bake {
namespace {

using Values = std::vector<Value>;

Value FromColor(glm::vec4 color) {
    return {{color.r, color.g, color.b, color.a}};
}

/// Works number by number; a single number goes with each of the other side's.
Value Combine(const Value& left, const Value& right, const std::function<float(float, float)>& operation) {
    // Numbers() throws for a word, so neither list is empty and the % below never divides by zero.
    // (1,2,3)*2 gives 2,4,6, while two numbers against three are refused.
    const std::vector<float>& a = left.Numbers();
    const std::vector<float>& b = right.Numbers();
    if (a.size() != b.size() && a.size() != 1 && b.size() != 1) throw BakeError("the lists differ in length");
    Value result;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        result.numbers.push_back(operation(a[i % a.size()], b[i % b.size()]));
        // Catches division by zero, overflow and the root of a negative number before they spread
        // into later results.
        if (!std::isfinite(result.numbers.back())) throw BakeError("the result is no number");
    }
    return result;
}

Value Map(const Value& value, float (*function)(float)) {
    return Combine(value, value, [&](float number, float) { return function(number); });
}

// Takes the sign of b, unlike std::fmod: -1 and 4 give -1 - 4 * floor(-0.25) = 3. WrapIndex relies
// on this for negative indices.
float Modulo(float a, float b) {
    return a - b * std::floor(a / b);
}

Value Concatenate(const Values& values) {
    // A lone value passes through whole, which is how a word survives; in a longer list a word
    // throws.
    if (values.size() == 1) return values.front();
    Value result;
    for (const Value& value : values)
        std::ranges::copy(value.Numbers(), std::back_inserter(result.numbers));
    return result;
}

// Rounds down and wraps round: with a count of 3, index 3.7 gives 0 and -1 gives 2. The count must
// not be 0, which pick and item ensure.
size_t WrapIndex(const Value& index, size_t count) {
    return static_cast<size_t>(Modulo(std::floor(index.Numbers()[0]), static_cast<float>(count))) % count;
}

Value Mix(const Values& v) {
    const float share = v[2].Numbers()[0];
    return Combine(v[0], v[1], [&](float a, float b) { return glm::mix(a, b, share); });
}

Value ShadeValue(const Values& v) {
    const std::vector<float>& color = v[0].Numbers();
    if (color.size() != 4) throw BakeError("shade needs a colour");
    return FromColor(Shade({color[0], color[1], color[2], color[3]}, v[1].Numbers()[0]));
}

/// From 0 to 1, and always the same for the same arguments.
Value Random(const Values& v) {
    std::vector<uint32_t> seeds;
    for (const float number : Concatenate(v).numbers)
        seeds.push_back(std::bit_cast<uint32_t>(number));
    uint32_t bits = 0;
    std::seed_seq(seeds.begin(), seeds.end()).generate(&bits, &bits + 1);
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1; the full 32
    // bits could round up to it.
    return {{static_cast<float>(bits >> 8) / (1 << 24)}};
}

struct Function {
    std::string_view name;
    // Must cover the fixed indices into the arguments that call uses, since Call checks nothing
    // else. Surplus arguments are ignored except by pick and random, which take them in.
    size_t leastArguments;
    Value (*call)(const Values&);
};

// Angles are in degrees. pick counts from 0 and returns the chosen argument whole, words included:
// pick(1,a,b) gives b. Its other arguments have been evaluated too, so a mistake in them still
// throws.
constexpr Function kFunctions[] = {
    {"sin", 1, [](const Values& v) { return Map(v[0], [](float x) { return std::sin(glm::radians(x)); }); }},
    {"cos", 1, [](const Values& v) { return Map(v[0], [](float x) { return std::cos(glm::radians(x)); }); }},
    {"abs", 1, [](const Values& v) { return Map(v[0], std::fabs); }},
    {"sqrt", 1, [](const Values& v) { return Map(v[0], std::sqrt); }},
    {"floor", 1, [](const Values& v) { return Map(v[0], std::floor); }},
    {"min", 2, [](const Values& v) { return Combine(v[0], v[1], std::ranges::min); }},
    {"max", 2, [](const Values& v) { return Combine(v[0], v[1], std::ranges::max); }},
    {"pick", 2, [](const Values& v) { return v[1 + WrapIndex(v[0], v.size() - 1)]; }},
    {"item", 2, [](const Values& v) { return Value{{v[0].numbers[WrapIndex(v[1], v[0].Numbers().size())]}}; }},
    {"mix", 3, Mix},
    {"shade", 2, ShadeValue},
    {"random", 1, Random},
};

Value Call(std::string_view name, const Values& arguments) {
    const auto function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw BakeError(fmt::format("unknown function {}", name));
    if (arguments.size() < function->leastArguments) throw BakeError(fmt::format("too few arguments for {}", name));
    return function->call(arguments);
}

/// Recursive descent. Blanks occur only between parentheses, where they separate items as commas do.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables, const Palette& palette)
        : _rest(text), _variables(variables), _palette(palette) {}

    Value EvaluateAll() {
        const Value value = Concatenate(List());
        if (!_rest.empty()) Fail();
        return value;
    }

private:
    // Needs at least one item. Separators are skipped before the test for a closing parenthesis,
    // so (1, 2, ) is accepted, and (1 -2) is two items where (1-2) is one.
    Values List() {
        SkipSeparators();
        Values items{Comparison()};
        while (SkipSeparators() && !_rest.starts_with(')'))
            items.push_back(Comparison());
        return items;
    }

    // == and != compare whole values, words included, and give a single 1 or 0; < and > go number
    // by number, so (1,3)<2 gives 1,0. Comparisons do not chain.
    Value Comparison() {
        const Value left = Sum();
        if (Accept("==")) return {{static_cast<float>(left == Sum())}};
        if (Accept("!=")) return {{static_cast<float>(left != Sum())}};
        if (Accept("<")) return Combine(left, Sum(), std::less());
        if (Accept(">")) return Combine(left, Sum(), std::greater());
        return left;
    }

    Value Sum() {
        for (Value value = Product();;) {
            if (Accept("+")) {
                value = Combine(value, Product(), std::plus());
            } else if (Accept("-")) {
                value = Combine(value, Product(), std::minus());
            } else {
                return value;
            }
        }
    }

    Value Product() {
        for (Value value = Operand();;) {
            if (Accept("*")) {
                value = Combine(value, Operand(), std::multiplies());
            } else if (Accept("/")) {
                value = Combine(value, Operand(), std::divides());
            } else if (Accept("%")) {
                value = Combine(value, Operand(), Modulo);
            } else {
                return value;
            }
        }
    }

    Value Operand() {
        if (_rest.empty()) Fail();
        // Takes one operand, so the minus binds tighter than *; subtracting from 0 negates a whole
        // list.
        if (Accept("-")) return Combine({{0}}, Operand(), std::minus());
        if (Accept("(")) return Concatenate(RestOfParentheses());
        if (Accept("\"")) return RestOfQuotation();
        if (_rest.front() == '#') return Color();
        return IsDigit(_rest.front()) || _rest.front() == '.' ? Number() : Name();
    }

    Values RestOfParentheses() {
        Values items = List();
        if (!Accept(")")) Fail();
        return items;
    }

    /// `{expression}` inside a quotation is replaced by its value.
    Value RestOfQuotation() {
        Value value;
        while (!Accept("\"")) {
            if (_rest.empty()) Fail();
            if (Accept("{")) {
                // With i at 2, "leg{i}" becomes leg2. The result stays a word and is not looked up
                // as a variable.
                value.word += Comparison().Text();
                if (!Accept("}")) Fail();
            } else {
                value.word += _rest.front();
                _rest.remove_prefix(1);
            }
        }
        return value;
    }

    Value Color() {
        if (const auto color = _palette.Take(_rest)) return FromColor(*color);
        throw BakeError(fmt::format("unknown colour {}", _rest.substr(0, 1 + NameLength(_rest.substr(1)))));
    }

    Value Number() {
        float number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) Fail();
        _rest.remove_prefix(end - _rest.data());
        return {{number}};
    }

    Value Name() {
        const std::string_view name = _rest.substr(0, NameLength(_rest));
        if (name.empty()) Fail();
        _rest.remove_prefix(name.size());
        // The parenthesis must follow at once to make a call. Otherwise the name is a variable or,
        // failing that, a word.
        if (Accept("(")) return Call(name, RestOfParentheses());
        const auto variable = _variables.find(name);
        return variable != _variables.end() ? variable->second : Value{.word = std::string(name)};
    }

    bool Accept(std::string_view token) {
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    bool SkipSeparators() {
        const size_t length = std::min(_rest.find_first_not_of(", \t\r\n"), _rest.size());
        _rest.remove_prefix(length);
        return length > 0;
    }

    [[noreturn]] void Fail() const {
        throw BakeError(_rest.empty() ? "the value ends too early" : fmt::format("cannot read \"{}\"", _rest));
    }

    std::string_view _rest;
    const Variables& _variables;
    const Palette& _palette;
};

}  // namespace

const std::vector<float>& Value::Numbers() const {
    if (IsWord()) throw BakeError(fmt::format("\"{}\" is neither a number nor a variable", word));
    return numbers;
}

std::string Value::Text() const {
    // A list shows its first number only, so 1,2 becomes 1.
    return IsWord() ? word : fmt::format("{:g}", numbers.front());
}

Value Evaluate(std::string_view expression, const Variables& variables, const Palette& palette) {
    return Evaluator(expression, variables, palette).EvaluateAll();
}

}  // namespace Brantel::Bake
