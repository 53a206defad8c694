/*
 * Gives evaluated arguments to the code that carries out a command, and keeps track of which were
 * read. The lookups on Command go through Use, which marks the argument it finds; the readers on
 * Argument then check its shape and throw a BakeError that quotes it as written. CheckAllUsed
 * belongs last, since whatever is still unmarked by then counts as a mistake.
 */
#include "bake/recipe/command.h"

#include <algorithm>

#include "bake/bake_error.h"

namespace Brantel::Bake {
namespace {

constexpr int kMaxCount = 1000;

// Splits a flat list into points: with Size 2, six numbers make three points and numbers[3] lands
// in points[1][1]. Numbers() has already refused a word, so there is at least one point.
template <int Size>
std::vector<glm::vec<Size, float>> ReadPoints(const Argument& argument) {
    const std::vector<float>& numbers = argument.Numbers();
    if (numbers.size() % Size != 0) argument.Fail(fmt::format("needs {} numbers for each point", Size));
    std::vector<glm::vec<Size, float>> points(numbers.size() / Size);
    for (size_t i = 0; i < numbers.size(); ++i)
        points[i / Size][i % Size] = numbers[i];
    return points;
}

template <int Size>
glm::vec<Size, float> ReadVector(const Argument& argument) {
    const std::vector<float>& numbers = argument.Numbers();
    if (numbers.size() == 1) return glm::vec<Size, float>(numbers.front());
    if (numbers.size() != Size) argument.Fail(fmt::format("needs 1 or {} numbers", Size));
    return ReadPoints<Size>(argument).front();
}

// Returns the first match, or null, as a pointer into arguments, which holds until that vector
// changes. The mark can be set on a const command because isUsed is mutable.
template <typename Predicate>
const Argument* Use(const std::vector<Argument>& arguments, Predicate matches) {
    const auto found = std::ranges::find_if(arguments, matches);
    if (found == arguments.end()) return nullptr;
    found->isUsed = true;
    return &*found;
}

}  // namespace

const std::vector<float>& Argument::Numbers() const {
    if (value.IsWord()) Fail("is neither a number nor a variable");
    return value.numbers;
}

float Argument::Number() const {
    if (Numbers().size() != 1) Fail("needs one number");
    return value.numbers.front();
}

glm::vec2 Argument::Vector2() const {
    return ReadVector<2>(*this);
}

glm::vec3 Argument::Vector3() const {
    return ReadVector<3>(*this);
}

glm::vec4 Argument::Color() const {
    // Checked here because ReadVector would spread a single number over the four components.
    if (Numbers().size() != 4) Fail("needs a colour");
    return ReadVector<4>(*this);
}

std::vector<glm::vec2> Argument::Points2() const {
    return ReadPoints<2>(*this);
}

std::vector<glm::vec3> Argument::Points3() const {
    return ReadPoints<3>(*this);
}

void Argument::Fail(std::string_view problem) const {
    throw BakeError(fmt::format("{}{}{} {}", name, name.empty() ? "" : "=", source, problem));
}

// An option written twice yields its first occurrence; the second stays unmarked and CheckAllUsed
// reports it.
const Argument* Command::Option(std::string_view option) const {
    return Use(arguments, [&](const Argument& it) { return it.name == option; });
}

// Compares the text as written, so a variable of the same name does not hide the flag.
bool Command::Flag(std::string_view flag) const {
    return Use(arguments, [&](const Argument& it) { return it.name.empty() && it.source == flag; });
}

const Argument* Command::Next() const {
    return Use(arguments, [](const Argument& it) { return it.name.empty() && !it.isUsed; });
}

const Argument& Command::Next(std::string_view meaning) const {
    if (const Argument* next = Next()) return *next;
    throw BakeError(fmt::format("{} needs {}", name, meaning));
}

// Named options keep their marks, as Option finds them whether read or not. Flags lose theirs and
// must be asked for again before Next.
void Command::Rewind() const {
    for (const Argument& argument : arguments) {
        if (argument.name.empty()) argument.isUsed = false;
    }
}

float Command::Number(std::string_view option, float fallback) const {
    const Argument* argument = Option(option);
    return argument ? argument->Number() : fallback;
}

float Command::Positive(std::string_view option, float fallback) const {
    const Argument* argument = Option(option);
    if (argument && argument->Number() <= 0) argument->Fail("must be above 0");
    return Number(option, fallback);
}

int Command::Count(std::string_view option, int fallback, int least) const {
    const float count = Number(option, static_cast<float>(fallback));
    // The range is tested before the fraction is cut off: with least 1, 0.5 is refused and 2.9
    // becomes 2. The fallback must lie in the range too.
    if (count < static_cast<float>(least) || count > kMaxCount) {
        throw BakeError(fmt::format("{} must be from {} to {}", option, least, kMaxCount));
    }
    return static_cast<int>(count);
}

glm::vec3 Command::Vector3(std::string_view option, glm::vec3 fallback) const {
    const Argument* argument = Option(option);
    return argument ? argument->Vector3() : fallback;
}

std::vector<float> Command::Numbers(std::string_view option, std::vector<float> fallback) const {
    const Argument* argument = Option(option);
    return argument ? argument->Numbers() : fallback;
}

std::string Command::Word(std::string_view option, const std::string& fallback) const {
    const Argument* argument = Option(option);
    return argument ? argument->value.Text() : fallback;
}

void Command::CheckAllUsed() const {
    for (const Argument& argument : arguments) {
        if (!argument.isUsed) Blaming(where, [&] { argument.Fail("has no meaning here"); });
    }
    for (const Command& child : children)
        child.CheckAllUsed();
}

}  // namespace Brantel::Bake
