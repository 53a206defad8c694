/*
 * Turns a recipe file into a flat list of asset commands. LoadRecipe has Expander parse the file
 * and carry out its control statements (include, let, define, if, each, repeat and the like),
 * which leaves a tree of plain commands with evaluated arguments. CollectAssets then lifts the
 * assets out of their groups, or the whole file becomes one asset. Names live in a Scope: include,
 * if and else write to the one they stand in, other blocks to a copy.
 */
#include "bake/recipe/recipe.h"

#include <algorithm>
#include <list>

#include "bake/bake_error.h"
#include "bake/recipe/parser.h"

namespace Brantel::Bake {
namespace {

constexpr int kMaxDepth = 64;
constexpr float kMaxRepeats = 10000;

/// Options whose values are keywords, such as `mirror=x`, which a variable of that name must not replace.
constexpr std::string_view kKeywordOptions[] = {"mirror", "axis", "omit", "as"};

using Commands = std::vector<Command>;

/// What a block can see. A definition sees its caller's scope, so a `let` recolours the parts called after it.
struct Scope {
    Variables variables;
    std::map<std::string, const Statement*> definitions;
    /// Inside a definition: the block that its call was given, and the scope of that call.
    const Statement* call = nullptr;
    const Scope* caller = nullptr;
    int depth = 0;
    // True at first, so that an else with no if before it does nothing.
    bool lastConditionHeld = true;
};

// Moves the arguments that remain, so pointers from Option or Next must not be used afterwards.
void DropUsedArguments(Command& command) {
    std::erase_if(command.arguments, [](const Argument& argument) { return argument.isUsed; });
}

class Expander {
public:
    explicit Expander(SourceReader& reader) : _reader(reader) {}

    void ExpandFile(const std::string& path, Scope& scope, Commands& out) {
        // A std::list keeps its elements in place, so the Statement pointers in scopes stay valid
        // when a nested include adds another file.
        Expand(_files.emplace_back(ParseRecipe(_reader.Read(path), path)), scope, out);
    }

private:
    void Expand(const std::vector<Statement>& statements, Scope& scope, Commands& out) {
        if (++scope.depth > kMaxDepth) throw BakeError("a definition or an include uses itself");
        for (const Statement& statement : statements) {
            Blaming(statement.where, [&] { ExpandStatement(statement, scope, out); });
        }
        --scope.depth;
    }

    void ExpandStatement(const Statement& statement, Scope& scope, Commands& out) {
        const std::string& command = statement.command;
        if (command == "include") {
            for (const std::string& name : statement.arguments)
                ExpandFile(FindInclude(name), scope, out);
        } else if (command == "let" || command == "default") {
            Assign(statement, scope);
        } else if (command == "define") {
            scope.definitions[FirstArgument(statement, "a name")] = &statement;
        } else if (command == "if") {
            const bool holds = ValueOf(FirstArgument(statement, "a condition"), scope).Numbers().front() != 0;
            if (holds) Expand(statement.body, scope, out);
            // Set after the body, because an if inside it writes to the same scope and would
            // otherwise decide this one's else.
            scope.lastConditionHeld = holds;
        } else if (command == "else") {
            if (!scope.lastConditionHeld) Expand(statement.body, scope, out);
        } else if (command == "contents") {
            if (!scope.call) throw BakeError("contents has a meaning only in a definition");
            // The block sees the names in force at the call, not the definition's parameters. As
            // this is a copy, it cannot change the caller's variables.
            Scope inner = *scope.caller;
            Expand(scope.call->body, inner, out);
        } else if (command == "each") {
            ExpandEach(statement, scope, out);
        } else if (command == "repeat") {
            out.push_back(ExpandRepeat(statement, scope));
        } else if (const auto found = scope.definitions.find(command); found != scope.definitions.end()) {
            // Reached after the built-in names, so a definition called repeat or let is never
            // used.
            out.push_back(ExpandCall(statement, *found->second, scope));
        } else {
            out.push_back(Head(statement, scope));
            Scope inner = statement.body.empty() ? Scope{} : scope;
            Expand(statement.body, inner, out.back().children);
        }
    }

    void Assign(const Statement& statement, Scope& scope) const {
        if (!statement.arguments.empty()) throw BakeError("write name=value, without blanks");
        // Evaluated in turn, so let a=1 b=a+1 makes b 2. default leaves a name that is already set
        // alone.
        for (const auto& [name, text] : statement.options) {
            if (statement.command == "let" || !scope.variables.contains(name)) {
                scope.variables[name] = ValueOf(text, scope);
            }
        }
    }

    void ExpandEach(const Statement& statement, const Scope& scope, Commands& out) {
        const std::string& variable = FirstArgument(statement, "a name");
        for (size_t i = 1; i < statement.arguments.size(); ++i) {
            Scope inner = scope;
            inner.variables[variable] = ValueOf(statement.arguments[i], scope);
            Expand(statement.body, inner, out);
        }
    }

    Command ExpandRepeat(const Statement& statement, const Scope& scope) {
        Command all = Head(statement, scope);
        // Takes the first positional argument, so the count must be written before centered.
        const float count = all.Next("a count").Number();
        if (count > kMaxRepeats) throw BakeError("too many repeats");
        const std::string counter = all.Word("as", "i");
        // For a count of 3 the factors run -1, 0, 1, and for 4 from -1.5 to 1.5. The counter
        // variable still starts at 0.
        const float first = all.Flag("centered") ? (1 - count) / 2 : 0;
        const Argument* step = all.Option("step");
        const Argument* spin = all.Option("spin");
        for (float i = 0; i < count; ++i) {
            Command& one = all.children.emplace_back(Command{statement.where, std::string(kGroup)});
            if (step) one.arguments.push_back(Multiple("at", *step, first + i));
            if (spin) one.arguments.push_back(Multiple("rot", *spin, first + i));
            Scope inner = scope;
            inner.variables[counter] = {{i}};
            Expand(statement.body, inner, one.children);
        }
        all.name = kGroup;
        // Has to wait until here, since step and spin point into the arguments. What is left, such
        // as at=, applies to the group as a whole.
        DropUsedArguments(all);
        return all;
    }

    /// Parameters are given by name or in order. What is left over, such as `at=`, applies to the call as a group.
    Command ExpandCall(const Statement& call, const Statement& definition, const Scope& scope) {
        Command group = Head(call, scope);
        group.name = kGroup;
        Scope inner = scope;
        for (const auto& [name, fallback] : definition.options) {
            const Argument* given = group.Option(name);
            if (!given) given = group.Next();
            // A given value was worked out in the caller's scope, a fallback in the inner one,
            // where it may use earlier parameters: with w=2 h=w, a call with 3 makes both 3.
            inner.variables[name] = given ? given->value : ValueOf(fallback, inner);
        }
        DropUsedArguments(group);
        // Lets contents in the body find the caller's block. The pointer to scope holds because
        // the expansion ends before this call returns.
        inner.call = &call;
        inner.caller = &scope;
        Expand(definition.body, inner, group.children);
        return group;
    }

    Command Head(const Statement& statement, const Scope& scope) const {
        Command command{statement.where, statement.command};
        for (const std::string& text : statement.arguments)
            command.arguments.push_back({"", ValueOf(text, scope), text});
        for (const auto& [name, text] : statement.options) {
            const bool isKeyword = std::ranges::count(kKeywordOptions, name) > 0;
            command.arguments.push_back({name, isKeyword ? Value{.word = text} : ValueOf(text, scope), text});
        }
        return command;
    }

    Value ValueOf(const std::string& text, const Scope& scope) const {
        return Evaluate(text, scope.variables, _reader.Tree().Colors());
    }

    std::string FindInclude(const std::string& name) const {
        std::vector<SourceFile> files = _reader.Tree().FilesOfKind(SourceKind::Include);
        std::erase_if(files, [&](const SourceFile& file) { return file.key != name; });
        if (files.size() != 1)
            throw BakeError(fmt::format("{} .parts or .voices files are called {}", files.size(), name));
        return files.front().path;
    }

    static const std::string& FirstArgument(const Statement& statement, std::string_view meaning) {
        if (statement.arguments.empty()) throw BakeError(fmt::format("{} needs {}", statement.command, meaning));
        return statement.arguments.front();
    }

    static Argument Multiple(const std::string& name, const Argument& unit, float factor) {
        Argument result{name, {unit.Numbers()}, unit.source};
        for (float& number : result.value.numbers)
            number *= factor;
        return result;
    }

    SourceReader& _reader;
    /// Keeps the definitions alive.
    std::list<std::vector<Statement>> _files;
};

// Looks for assets at the top and inside groups, and does not search an asset for further ones.
void CollectAssets(Commands& commands, const std::string& assetCommand, Commands& assets) {
    for (Command& command : commands) {
        if (command.name == assetCommand) {
            assets.push_back(std::move(command));
        } else if (command.name == kGroup) {
            CollectAssets(command.children, assetCommand, assets);
            // The children have been dealt with, so the check covers the group's own arguments:
            // at= on a group around assets is refused, as nothing has read it.
            command.children.clear();
            command.CheckAllUsed();
        } else {
            throw BakeError(command.where, fmt::format("{} lies outside any {}", command.name, assetCommand));
        }
    }
}

// Searches below other commands too, not just groups, so an asset inside one makes LoadRecipe
// collect, and CollectAssets then refuses that outer command.
bool Holds(const Commands& commands, const std::string& name) {
    return std::ranges::any_of(commands,
                               [&](const Command& it) { return it.name == name || Holds(it.children, name); });
}

}  // namespace

std::vector<Command> LoadRecipe(const SourceFile& file, const std::string& assetCommand, SourceReader& reader) {
    Commands commands;
    Scope scope;
    // The Expander and its parsed files end with this line. The commands hold copies, but the
    // pointers in scope.definitions must not be followed afterwards.
    Expander(reader).ExpandFile(file.path, scope, commands);

    Commands assets;
    if (Holds(commands, assetCommand)) {
        CollectAssets(commands, assetCommand, assets);
    } else {
        // With no asset command in it, the file is one asset, named by its key.
        assets.push_back({file.path, assetCommand, {{.value = {.word = file.key}}}, std::move(commands)});
    }
    return assets;
}

}  // namespace Brantel::Bake
