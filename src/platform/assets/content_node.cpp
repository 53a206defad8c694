/*
 * Turns JSON text into a tree of nodes that callers can read, change and lay over one another.
 * Parse streams the text into a Parser, which builds the tree from the root down and links each
 * node's Place to its parent's, so that a fault found much later can still name its file and path.
 * The typed getters go through Expect, which throws at that place on a mismatch. Copies share one
 * vector of children, so an edit inside the vector has to go through OwnChildren, which first
 * splits off a private copy.
 */
#include "platform/assets/content_node.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/diagnostics.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

/// Whole numbers up to this size are exact in a double.
constexpr double kLargestExactInteger = 9007199254740992.0;
// The parser keeps its own stack, but Describe, Merge and the destruction of a tree recurse once
// for each level, so the depth needs a bound. 200 open lists and maps are accepted; the 201st
// throws.
constexpr size_t kMaximumDepth = 200;

// The names stand in the order of Kind, which is the index. A kind added without a name here makes
// `at` throw instead of reading past the end.
std::string_view KindName(ContentNode::Kind kind) {
    constexpr std::array kNames = {"null", "true or false", "a number", "a text", "a list", "a map"};
    return kNames.at(static_cast<size_t>(kind));
}

}  // namespace

/// One step of the way from a file to a value. The step without a parent is the file's name.
struct ContentNode::Place {
    std::shared_ptr<const Place> parent;
    std::string step;

    std::string Describe() const {
        if (!parent) return step;
        // The first step after the file gets a colon, an index nothing, and a further key a dot:
        // "a.json", "items", "[2]" and "x" give "a.json: items[2].x".
        const char* separator = !parent->parent ? ": " : step.starts_with('[') ? "" : ".";
        return parent->Describe() + separator + step;
    }
};

class ContentNode::Parser final : public nlohmann::json::json_sax_t {
public:
    explicit Parser(std::string_view file) { _root._place = std::make_shared<Place>(nullptr, std::string(file)); }

    ContentNode TakeRoot() { return std::move(_root); }

    bool null() override { return Add(Kind::Null); }
    bool boolean(bool value) override { return Add(Kind::Bool, value); }
    bool number_integer(int64_t value) override { return Add(Kind::Number, static_cast<double>(value)); }
    bool number_unsigned(uint64_t value) override { return Add(Kind::Number, static_cast<double>(value)); }
    bool number_float(double value, const std::string&) override { return Add(Kind::Number, value); }
    bool string(std::string& value) override { return Add(Kind::Text, 0.0, std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Add(Kind::Map); }
    bool start_array(size_t) override { return Add(Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& key) override {
        // The open map already holds its earlier members, so a repeat is found before its value is
        // parsed. The key then waits in `_key` until AddChild takes it.
        if (_open.back()->Find(key)) _open.back()->Fail(fmt::format("\"{}\" is written twice", key));
        _key = std::move(key);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        _root.Fail(message.substr(message.find(' ') + 1));  // Without the library's error number.
    }

private:
    bool Add(Kind kind, double number = 0.0, std::string text = {}) {
        ContentNode& node = _open.empty() ? _root : AddChild(*_open.back());
        node._kind = kind;
        node._number = number;
        node._text = std::move(text);
        if (node.IsList() || node.IsMap()) _open.push_back(&node);
        if (_open.size() > kMaximumDepth) _root.Fail("values are nested too deeply");
        return true;
    }

    ContentNode& AddChild(ContentNode& parent) {
        std::vector<ContentNode>& siblings = parent.OwnChildren();
        std::string step = parent.IsMap() ? _key : fmt::format("[{}]", siblings.size());
        // This may move the siblings in memory, yet the pointers in `_open` stay valid: they lead
        // to the parent and its ancestors, and a vector grows only while none of its own elements
        // is open.
        ContentNode& child = siblings.emplace_back();
        child._key = std::exchange(_key, {});
        child._place = std::make_shared<Place>(parent._place, std::move(step));
        return child;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    ContentNode _root;
    std::vector<ContentNode*> _open;
    std::string _key;
};

ContentNode ContentNode::Parse(std::string_view json, std::string_view file) {
    Parser parser(file);
    // The result can be ignored, because a syntax error throws out of `parse_error`. Strict
    // parsing also refuses anything but comments and blanks after the first value.
    nlohmann::json::sax_parse(json, &parser, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return parser.TakeRoot();
}

// The copy is one level deep: the copied nodes still share their own children, which split in turn
// when they are changed. A pointer got from Find before this call may no longer lead into this
// node.
std::vector<ContentNode>& ContentNode::OwnChildren() {
    if (!_children) {
        _children = std::make_shared<std::vector<ContentNode>>();
    } else if (_children.use_count() > 1) {
        _children = std::make_shared<std::vector<ContentNode>>(*_children);
    }
    return *_children;
}

ContentNode ContentNode::Make(Kind kind) const {
    ContentNode node;
    node._kind = kind;
    node._place = _place;
    return node;
}

ContentNode ContentNode::MakeBool(bool value) const {
    ContentNode node = Make(Kind::Bool);
    node._number = value;
    return node;
}

ContentNode ContentNode::MakeNumber(double value) const {
    ContentNode node = Make(Kind::Number);
    node._number = value;
    return node;
}

ContentNode ContentNode::MakeText(std::string value) const {
    ContentNode node = Make(Kind::Text);
    node._text = std::move(value);
    return node;
}

ContentNode ContentNode::MakeList(std::vector<ContentNode> items) const {
    ContentNode node = Make(Kind::List);
    if (!items.empty()) node._children = std::make_shared<std::vector<ContentNode>>(std::move(items));
    return node;
}

ContentNode ContentNode::MakeNumbers(std::initializer_list<double> values) const {
    ContentNode node = Make(Kind::List);
    std::vector<ContentNode>& items = node.OwnChildren();
    for (const double value : values) {
        items.push_back(MakeNumber(value));
    }
    return node;
}

ContentNode ContentNode::MakeMap() const {
    return Make(Kind::Map);
}

void ContentNode::Expect(Kind kind) const {
    if (_kind != kind) Fail(fmt::format("expected {}, found {}", KindName(kind), KindName(_kind)));
}

bool ContentNode::AsBool() const {
    Expect(Kind::Bool);
    return _number != 0.0;
}

double ContentNode::AsDouble() const {
    Expect(Kind::Number);
    return _number;
}

int ContentNode::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) Fail(fmt::format("{} is out of range", value));
    return static_cast<int>(value);
}

int64_t ContentNode::AsInt64() const {
    const double value = AsDouble();
    // NaN differs from itself and fails here, while an infinity equals its own trunc and is caught
    // by the range check below. Both checks must precede the cast, which is undefined for a value
    // that does not fit.
    if (value != std::trunc(value)) Fail(fmt::format("expected a whole number, found {}", value));
    if (std::abs(value) > kLargestExactInteger) Fail(fmt::format("{} is out of range", value));
    return static_cast<int64_t>(value);
}

const std::string& ContentNode::AsText() const {
    Expect(Kind::Text);
    return _text;
}

std::vector<float> ContentNode::AsFloats(size_t count) const {
    if (!IsList() || Children().size() != count) Fail(fmt::format("expected a list of {} numbers", count));
    std::vector<float> values;
    for (const ContentNode& item : Children()) {
        values.push_back(item.AsFloat());
    }
    return values;
}

std::span<const ContentNode> ContentNode::Items() const {
    Expect(Kind::List);
    return Children();
}

std::span<const ContentNode> ContentNode::OneOrMany() const {
    // The single value is a span over this very node, so it must not outlive the node. A null also
    // counts as one value.
    return IsList() ? Items() : std::span(this, 1);
}

std::span<const ContentNode> ContentNode::Members() const {
    Expect(Kind::Map);
    return Children();
}

// Scans the members in order, and throws if this is no map. The result points into the vector of
// children, so a later Set or Remove may leave it dangling.
const ContentNode* ContentNode::Find(std::string_view key) const {
    const std::span<const ContentNode> members = Members();
    const auto found = std::ranges::find(members, key, &ContentNode::_key);
    return found == members.end() ? nullptr : &*found;
}

const ContentNode& ContentNode::At(std::string_view key) const {
    const ContentNode* member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const ContentNode& member : Members()) {
        if (std::ranges::find(keys, member._key) != keys.end()) continue;
        member.Fail(fmt::format("unknown key; expected one of {}", Strings::Join(keys, ", ")));
    }
}

void ContentNode::Set(std::string_view key, ContentNode value) {
    Expect(Kind::Map);
    value._key = key;
    std::vector<ContentNode>& members = OwnChildren();
    if (const auto found = std::ranges::find(members, key, &ContentNode::_key); found != members.end()) {
        *found = std::move(value);
    } else {
        members.push_back(std::move(value));
    }
}

void ContentNode::Remove(std::string_view key) {
    Expect(Kind::Map);
    const std::span<const ContentNode> members = Children();
    // Looks first, so that removing an absent key does not copy a shared vector.
    if (std::ranges::find(members, key, &ContentNode::_key) == members.end()) return;
    std::erase_if(OwnChildren(), [key](const ContentNode& member) { return member._key == key; });
}

// Maps combine at every depth: {"b":{"c":3,"d":4}} laid over {"a":1,"b":{"c":2}} gives
// {"a":1,"b":{"c":3,"d":4}}. A list replaces a list as a whole, and a null replaces the value
// instead of removing the member.
void ContentNode::Merge(const ContentNode& other) {
    if (!IsMap() || !other.IsMap()) {
        // The assignment brings the other's key along, but this node must still be found under its
        // own key in its parent.
        std::string key = std::move(_key);
        *this = other;
        _key = std::move(key);
        return;
    }
    _place = other._place;
    if (other.Children().empty()) return;
    if (Children().empty()) {
        _children = other._children;
        return;
    }
    // Hold the other's members, in case they are these very ones.
    const std::shared_ptr<std::vector<ContentNode>> laid = other._children;
    // If both nodes use one vector, `laid` counts as another holder, so this makes a copy and the
    // loop does not walk the vector that it changes.
    std::vector<ContentNode>& members = OwnChildren();
    for (const ContentNode& member : *laid) {
        if (const auto found = std::ranges::find(members, member._key, &ContentNode::_key); found != members.end()) {
            found->Merge(member);
        } else {
            members.push_back(member);
        }
    }
}

std::string ContentNode::Location() const {
    return _place ? _place->Describe() : "content";
}

void ContentNode::Fail(std::string_view problem) const {
    throw ContentException(fmt::format("{}: {}", Location(), problem));
}

void ContentNode::Report(std::string_view problem) const {
    Diagnostics::Error(fmt::format("{}: {}", Location(), problem));
}

}  // namespace Brantel
