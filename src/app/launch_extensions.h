#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Brantel::Vovezur {

/// A tool built into this program that takes options of its own from the command line: the developer builds' test
/// lab and previewer. Release builds have none, so their command line has none of these options.
class LaunchExtension {
public:
    virtual ~LaunchExtension() = default;

    virtual void DeclareOptions(CLI::App& parser) = 0;
    /// The scene to open in place of the game, when the options ask for the tool.
    virtual std::optional<std::string> FirstScene() const = 0;
    /// Whether the tool runs with no window.
    virtual bool Headless() const { return false; }
    /// What the program returns once the frames have stopped; nothing leaves it to the program.
    virtual std::optional<int> ExitStatus() const { return std::nullopt; }
};

namespace LaunchExtensions {

/// For a static object of the tool's own file.
void Register(std::unique_ptr<LaunchExtension> extension);
const std::vector<std::unique_ptr<LaunchExtension>>& All();

}  // namespace LaunchExtensions
}  // namespace Brantel::Vovezur
