#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// A feature extends the driver from a file of its own beside its scripts (tests/play/shop/shop_state.cpp), by declaring
// these at namespace scope.

namespace Brantel::Testing {

class CommandArguments;
class Driver;

/// The game starts when the first command needs it, so the commands before that one can set the stage.
enum class Needs { RunningGame, Nothing };

///     const DriverCommand kFrames("frames N", [](Driver& driver, CommandArguments& arguments) { ... });
///
/// The first word of `usage` is the name. The function takes all its arguments, and throws `ScriptFailure` to fail.
class DriverCommand {
public:
    using Function = void (*)(Driver&, CommandArguments&);

    DriverCommand(std::string usage, Function run, Needs needs = Needs::RunningGame);
    static const std::map<std::string, const DriverCommand*>& All();

    std::string Usage;
    Function Run;
    Needs Requirement;
};

///     const StateKey kCoins("coins", []() -> nlohmann::json { return ...; });
///
/// One member of what `state` prints. It is read at any stage of the game, and gives null for what is not there yet.
class StateKey {
public:
    using Function = nlohmann::json (*)();

    StateKey(std::string name, Function read);
    static const std::map<std::string, Function>& All();
};

/// What `state` has at `path`: a key, followed by members or indexes after dots. Null where the path leads nowhere;
/// an unknown key throws `ScriptFailure`.
nlohmann::json ReadState(const std::string& path);

using NameList = std::vector<std::string> (*)();

/// Lists the ids of the views that are fully open, for `wait-view` and `ui`.
class OpenViews {
public:
    explicit OpenViews(NameList list);
    static std::vector<std::string> Collect();
};

/// Lists what the game is still waiting for, such as boot steps, for the message of a wait that runs out.
class PendingWork {
public:
    explicit PendingWork(NameList list);
    static std::vector<std::string> Collect();
};

/// Runs as the game starts, before its first frame, so that a command that comes earlier can set the stage.
class GameStartHook {
public:
    using Function = void (*)();
    explicit GameStartHook(Function run);
    static void RunAll();
};

}  // namespace Brantel::Testing
