/*
 * Builds an ordered JSON document from the parser's events without searching all earlier keys for
 * each new one. Opening events push a container, values go into the innermost one through `Put`,
 * and closing events pop it. Small objects are searched directly, larger ones through a hash
 * index. A separate helper appends members whose keys are known to be new.
 */
#include "libs/core/ordered_json.h"

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/conversion_exceptions.h"

namespace Brantel::OrderedJson {
namespace {

using Json = nlohmann::ordered_json;

/// Up to this many members, looking for a key among them is quicker than keeping an index.
constexpr std::size_t kMostUnindexedMembers = 16;

/// Builds the document from the reader's events. Only the innermost open container grows, so the pointers to the
/// open ones stay valid; each open object keeps an index of its keys by position once it is large.
class Builder {
public:
    Builder(Json& root, const Options& options) : _root(root), _options(options) {}

    // The handlers return true to let the parser go on; failures leave by exception instead.
    bool null() { return Put(nullptr), true; }
    bool boolean(bool value) { return Put(value), true; }
    bool number_integer(Json::number_integer_t value) { return Put(value), true; }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value), true; }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value), true; }
    bool string(Json::string_t& value) { return Put(std::move(value)), true; }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))), true; }
    bool start_object(std::size_t) { return Open(Json::object()), true; }
    bool start_array(std::size_t) { return Open(Json::array()), true; }
    // The key waits in its container until the value's event arrives, as the parser reports the
    // two separately.
    bool key(Json::string_t& key) { return _open.back().key = std::move(key), true; }
    bool end_object() { return _open.pop_back(), true; }
    bool end_array() { return _open.pop_back(), true; }

    // A template, so that the exception is rethrown with its own type and not cut down to a base
    // class.
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    struct Container {
        Json* value = nullptr;
        std::string key;
        // Empty means that no index exists yet, and `Find` and `Put` rely on that. Once built it
        // has at least 17 entries, so the two states cannot be confused.
        std::unordered_map<std::string, std::size_t> positions;
    };

    void Open(Json container) {
        // Tested before the container is added: with a limit of 2, the third bracket of "[[["
        // throws, as two are already open.
        if (_options.maxDepth > 0 && _open.size() >= static_cast<std::size_t>(_options.maxDepth)) {
            throw FormatException(_options.tooDeep);
        }
        _open.push_back({Put(std::move(container))});
    }

    // Stores the value in its final place and returns its address, which `Open` keeps while the
    // container is filled. With nothing open, the value is the document itself.
    Json* Put(Json value) {
        if (_open.empty()) return &(_root = std::move(value));
        Container& open = _open.back();
        if (open.value->is_array()) {
            Json::array_t& items = open.value->get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        Json::object_t& members = open.value->get_ref<Json::object_t&>();
        // A repeated key is overwritten in place: {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
        if (Json* existing = Find(open, members)) return &(*existing = std::move(value));
        // Has to come before the append, which moves the key away and raises the size; here the
        // size is still the new member's position.
        if (!open.positions.empty()) open.positions.emplace(open.key, members.size());
        // Appended past the map's own insertion, which would look for the key again.
        Json::object_t::Container& entries = members;
        entries.emplace_back(std::move(open.key), std::move(value));
        // The 17th member triggers this, indexing positions 0 to 16 in one pass. Later members are
        // added to the index one at a time above.
        if (open.positions.empty() && entries.size() > kMostUnindexedMembers) {
            for (std::size_t position = 0; position < entries.size(); ++position)
                open.positions.emplace(entries[position].first, position);
        }
        return &entries.back().second;
    }

    static Json* Find(Container& open, Json::object_t& members) {
        if (open.positions.empty()) {
            for (auto& [name, member] : members) {
                if (name == open.key) return &member;
            }
            return nullptr;
        }
        const auto found = open.positions.find(open.key);
        // Positions are stored rather than pointers because the member vector may reallocate as it
        // grows. They stay right since members are only appended or overwritten, not removed or
        // reordered.
        return found == open.positions.end() ? nullptr : &(members.begin() + found->second)->second;
    }

    Json& _root;
    const Options& _options;
    std::vector<Container> _open;
};

}  // namespace

Json Parse(std::string_view text, const Options& options) {
    Json document;
    Builder builder(document, options);
    // The result is not checked because a syntax error has already thrown from `parse_error`. The
    // `true` asks for strict parsing, so text after the document is an error too.
    Json::sax_parse(text, &builder, Json::input_format_t::json, true, options.ignoreComments);
    return document;
}

Json Parse(std::string_view text) {
    return Parse(text, Options{});
}

void AppendMember(Json& object, std::string key, Json value) {
    // A null value turns into an object first, so a fresh document can be filled directly. Any
    // other type that is not an object makes `get_ref` throw.
    if (object.is_null()) object = Json::object();
    Json::object_t::Container& entries = object.get_ref<Json::object_t&>();
    // Nothing is searched, so a key already present would end up in the object twice.
    entries.emplace_back(std::move(key), std::move(value));
}

}  // namespace Brantel::OrderedJson
