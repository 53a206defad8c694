#pragma once

#include <string_view>

#include "json/json_api.h"
#include "json/json_parser.h"
#include "platform/base/errors.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// Reads the records of the earlier single-file profile. The import never writes that format.
class ProfileLegacySerializer {
public:
    /// Null for text that holds no JSON object, or one whose values do not fit the record. Nothing of the text reaches
    /// the log: it is the player's own.
    template <class T>
    static Shared<T> Deserialize(std::string_view text) {
        const JsonParser::Quiet quiet;
        const JsonValue tree = JsonApi::DeserializeDom(text);
        if (!tree.AsDict()) return nullptr;
        try {
            return JsonApi::ReflectionDeserializeDom<Shared<T>>(tree);
        } catch (const FormatException&) {
            return nullptr;
        }
    }
};

}  // namespace Brantel::Vovezur
