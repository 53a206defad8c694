/*
 * Keeps a register of content checks, which add themselves on construction, and runs them over the
 * loaded content. It also gathers the written texts of chosen fields for them.
 */
#include "tests/content_check/content_rule.h"

#include <map>
#include <string>

#include <fmt/core.h>

#include "platform/base/diagnostics.h"

namespace Brantel::Testing {
namespace {

// A local static is made on first use, so rules declared as statics in other files can register in
// whatever order those files start up. The multimap sorts by name and keeps rules that share one.
std::multimap<std::string, ContentRule::Function>& Rules() {
    static std::multimap<std::string, ContentRule::Function> rules;
    return rules;
}

// Goes down through nested lists and maps in depth; empty texts are left out.
void CollectTexts(const ContentNode& node, std::vector<ContentNode>& texts) {
    if (node.IsText() && !node.AsText().empty()) texts.push_back(node);
    if (!node.IsList() && !node.IsMap()) return;
    for (const ContentNode& inner : node.IsList() ? node.Items() : node.Members()) {
        CollectTexts(inner, texts);
    }
}

}  // namespace

std::vector<ContentNode> LoadedContent::TextsOf(const std::function<bool(const FieldInfo&)>& accept) const {
    std::vector<ContentNode> texts;
    for (const WrittenField& written : Fields) {
        // The test is on the field alone, so once a field is accepted, texts at any depth in its
        // value count.
        if (accept(*written.Field)) CollectTexts(written.Value, texts);
    }
    return texts;
}

ContentRule::ContentRule(std::string_view name, Function check) {
    Rules().emplace(name, check);
}

void ContentRule::RunAll(const LoadedContent& content) {
    for (const auto& [name, check] : Rules()) {
        // An exception ends just the rule that threw it and is reported under its name; the rules
        // after it still run.
        try {
            check(content);
        } catch (const std::exception& error) {
            Diagnostics::Error(fmt::format("{}: {}", name, DescribeException(error)));
        }
    }
}

}  // namespace Brantel::Testing
