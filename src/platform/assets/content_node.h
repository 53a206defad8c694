#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/errors.h"

namespace Brantel {

/// A fault in content. The message starts with the file and the path inside it.
class ContentException : public Exception {
public:
    using Exception::Exception;
};

/// A JSON value of a content file that remembers where it was written, even after files have been merged. Members keep
/// their order. Asking for the wrong kind of value throws `ContentException`. A copy shares the items or members of
/// the value that it was copied from until either of them changes, so copying a whole tree costs one count.
class ContentNode {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };

    ContentNode() = default;
    /// Throws on a syntax error or a repeated key. `file` is only for messages.
    static ContentNode Parse(std::string_view json, std::string_view file);

    /// New values that count as written where this one was.
    ContentNode MakeBool(bool value) const;
    ContentNode MakeNumber(double value) const;
    ContentNode MakeText(std::string value) const;
    ContentNode MakeList(std::vector<ContentNode> items = {}) const;
    ContentNode MakeNumbers(std::initializer_list<double> values) const;
    ContentNode MakeMap() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    bool AsBool() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    /// These refuse a fraction, and a number out of range.
    int AsInt() const;
    int64_t AsInt64() const;
    const std::string& AsText() const;
    /// A list of exactly `count` numbers.
    std::vector<float> AsFloats(size_t count) const;

    std::span<const ContentNode> Items() const;
    /// The items of a list, or else the value itself.
    std::span<const ContentNode> OneOrMany() const;
    /// The members of a map; each knows its `Key`.
    std::span<const ContentNode> Members() const;
    const std::string& Key() const { return _key; }
    /// A member of a map, or null.
    const ContentNode* Find(std::string_view key) const;
    /// A member that must be there.
    const ContentNode& At(std::string_view key) const;
    /// Throws if the map has any other member.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Replaces a member in its place, or adds it at the end.
    void Set(std::string_view key, ContentNode value);
    void Remove(std::string_view key);
    /// Lays `other` over this value: maps member by member, anything else as a whole.
    void Merge(const ContentNode& other);

    /// Such as "pause/pause.template.json: children.panel.text".
    std::string Location() const;
    /// Throws a `ContentException` that names this place.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Logs the same message as an error, for a fault that loading can get past.
    void Report(std::string_view problem) const;

private:
    class Parser;
    struct Place;

    ContentNode Make(Kind kind) const;
    void Expect(Kind kind) const;
    /// The items or members, for a change: made if there are none, and copied first if another node shares them.
    std::vector<ContentNode>& OwnChildren();
    std::span<const ContentNode> Children() const {
        return _children ? std::span<const ContentNode>(*_children) : std::span<const ContentNode>();
    }

    Kind _kind = Kind::Null;
    double _number = 0.0;
    std::string _text;
    std::string _key;
    std::shared_ptr<std::vector<ContentNode>> _children;
    std::shared_ptr<const Place> _place;
};

}  // namespace Brantel
