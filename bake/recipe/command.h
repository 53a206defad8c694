#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "bake/recipe/expression.h"

namespace Brantel::Bake {

/// An argument or an option of a command. The readers throw, naming it, when it has the wrong shape.
struct Argument {
    /// Empty for a positional argument.
    std::string name;
    Value value;
    /// As it was written.
    std::string source;
    mutable bool isUsed = false;

    const std::vector<float>& Numbers() const;
    float Number() const;
    /// A single number stands for all components.
    glm::vec2 Vector2() const;
    glm::vec3 Vector3() const;
    glm::vec4 Color() const;
    std::vector<glm::vec2> Points2() const;
    std::vector<glm::vec3> Points3() const;

    [[noreturn]] void Fail(std::string_view problem) const;
};

/// A statement of a recipe with its values worked out. It notes what is read, so that a typing slip is not ignored.
struct Command {
    std::string where;
    std::string name;
    std::vector<Argument> arguments;
    std::vector<Command> children;

    /// Null where absent.
    const Argument* Option(std::string_view option) const;

    /// Whether the bare word is among the arguments.
    bool Flag(std::string_view flag) const;

    /// Takes the first positional argument that is still unread, so flags must be asked for first.
    const Argument* Next() const;
    const Argument& Next(std::string_view meaning) const;

    /// Lets the positional arguments be taken again, for a command that is carried out more than once.
    void Rewind() const;

    float Number(std::string_view option, float fallback) const;
    float Positive(std::string_view option, float fallback) const;
    int Count(std::string_view option, int fallback, int least) const;
    glm::vec3 Vector3(std::string_view option, glm::vec3 fallback) const;
    std::vector<float> Numbers(std::string_view option, std::vector<float> fallback = {}) const;
    std::string Word(std::string_view option, const std::string& fallback = "") const;

    /// Throws for the first argument that nothing has read, here or below.
    void CheckAllUsed() const;
};

}  // namespace Brantel::Bake
