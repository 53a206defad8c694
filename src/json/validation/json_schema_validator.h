#pragma once

#include <string>
#include <vector>

#include "json/json_dom.h"

namespace Brantel {

class JsonSchema;

/// One way in which a value breaks its rules, at a path such as "products[3].price" (empty for the value itself).
struct JsonSchemaViolation {
    std::string Path;
    std::string Message;
};

/// Holds JSON to the rules that the validation attributes put into a schema of `JsonSchemaGenerator`: required keys,
/// also those required on a condition ("if", "then", "not", "const"), the bounds of numbers, the sizes of lists and
/// maps, fixed sets of texts, patterns, and classes that admit no other key. It reads as the game's reader does: keys
/// match in any case, a key that is left out of a condition counts as the zero that the reader would leave, and a value
/// of the wrong kind is the reader's business (which converts what it can), so no "type" is checked.
class JsonSchemaValidator {
public:
    /// `document` is a whole schema, whose "$ref"s point into its "definitions".
    static std::vector<JsonSchemaViolation> Validate(const JsonSchema& document, const JsonValue& value);
};

}  // namespace Brantel
