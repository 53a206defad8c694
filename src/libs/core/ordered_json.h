#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// Reads JSON into a document that keeps its keys in the order written, in time linear in the text's length.
/// `nlohmann::ordered_json::parse` looks for each new key among all those of its object before it, so that an object
/// of n keys costs n squared: a stored file of 100,000 keys held the game for seconds, one of 300,000 for minutes.
namespace Brantel::OrderedJson {

struct Options {
    /// Containers nested deeper than this throw `FormatException` with `tooDeep`; 0 for no limit.
    int maxDepth = 0;
    const char* tooDeep = "The JSON is nested too deeply";
    bool ignoreComments = false;
};

/// The same document as `nlohmann::ordered_json::parse` gives, and the same exceptions for malformed text: a key
/// written twice keeps its first place and takes the later value.
nlohmann::ordered_json Parse(std::string_view text, const Options& options);
nlohmann::ordered_json Parse(std::string_view text);

/// Adds a member to an object without looking for its key, as `operator[]` does among all the keys before it: for a
/// key that the caller knows to be new, such as one of a map's.
void AppendMember(nlohmann::ordered_json& object, std::string key, nlohmann::ordered_json value);

}  // namespace Brantel::OrderedJson
