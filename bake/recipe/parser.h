#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brantel::Bake {

/// `command argument... option=value... { statement... }` as it is written, with nothing evaluated yet.
struct Statement {
    /// File and line.
    std::string where;
    std::string command;
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<Statement> body;
};

std::vector<Statement> ParseRecipe(std::string_view text, const std::string& file);

}  // namespace Brantel::Bake
