#pragma once

#include <string_view>

#include "json/json_api.h"
#include "json/json_context.h"
#include "json/json_parser.h"
#include "platform/base/errors.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// Reads the records of older saves. The import never writes those formats.
class ProfileLegacySerializer {
public:
    /// Null for text that holds no JSON object, or one whose values do not fit the record.
    template <class T>
    static Shared<T> Deserialize(std::string_view text) {
        const JsonParser::Quiet quiet;
        const JsonParser::Strict strict;
        const JsonValue tree = JsonApi::DeserializeDom(text);
        if (!tree.AsDict()) return nullptr;
        return Map<T>(tree);
    }

    /// The tree as a record; null if a value is of another kind than its field, or names no member of its enum. Keys
    /// that the record lacks are passed over. Nothing of the values reaches the log: they are the player's own.
    template <class T>
    static Shared<T> Map(const JsonValue& tree) {
        bool fits = true;
        JsonContext context;
        context.ReportProblem = [&fits](const JsonProblem& problem) {
            if (!problem.Message.ends_with("has no such field")) fits = false;
        };
        Shared<T> record;
        try {
            record = JsonApi::ReflectionDeserializeDom<Shared<T>>(tree, &context);
        } catch (const FormatException&) {
            return nullptr;
        }
        return fits ? record : nullptr;
    }
};

}  // namespace Brantel::Vovezur
