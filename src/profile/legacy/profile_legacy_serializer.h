#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "json/json_api.h"
#include "json/json_context.h"
#include "json/json_parser.h"
#include "platform/base/errors.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// Reads the records of older saves. The import never writes those formats.
class ProfileLegacySerializer {
public:
    /// The record as JSON text, UTF-8.
    template <class T>
    static std::string Serialize(const T& data) {
        return JsonApi::Serialize(data);
    }

    /// Null for text that holds no JSON object, or one whose values do not fit the record.
    template <class T>
    static Shared<T> Deserialize(std::string_view text) {
        const JsonParser::Quiet quiet;
        const JsonParser::Strict strict;
        const JsonValue tree = JsonApi::DeserializeDom(WithLongWholeNumbersAsReals(text));
        if (!tree.AsDict()) return nullptr;
        return Map<T>(tree);
    }

    /// The tree as a record. A number beyond the range of its field is held to that range, and a value of another
    /// kind than its field, or that names no member of its enum, is left out, each with a warning that names it, so
    /// that one absurd value costs that value and not the rest of the save; the tree is changed in place. Null if it
    /// still does not fit. Keys that the record lacks are passed over. Nothing of the texts reaches the log: they are
    /// the player's own.
    template <class T>
    static Shared<T> Map(const JsonValue& tree) {
        constexpr int kMostRounds = 3;  // Each round holds every value that the one before reported.
        for (int round = 0; round < kMostRounds; ++round) {
            std::vector<JsonProblem> problems;
            JsonContext context;
            context.ReportProblem = [&problems](const JsonProblem& problem) {
                if (!problem.Message.ends_with("has no such field")) problems.push_back(problem);
            };
            Shared<T> record;
            try {
                record = JsonApi::ReflectionDeserializeDom<Shared<T>>(tree, &context);
            } catch (const FormatException&) {
                return nullptr;
            }
            if (problems.empty()) return record;
            if (!HoldValues(tree, problems)) return nullptr;
        }
        return nullptr;
    }

private:
    /// The JSON reader refuses a whole number beyond 64 bits, and with it the whole text. In a save such a number can
    /// only be absurd, so it is read as a real instead, for `Map` to hold to its field's range like any other.
    static std::string WithLongWholeNumbersAsReals(std::string_view text);
    /// Returns whether it changed anything.
    static bool HoldValues(const JsonValue& tree, const std::vector<JsonProblem>& problems);
};

}  // namespace Brantel::Vovezur
