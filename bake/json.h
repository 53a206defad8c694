#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Brantel::Bake {

using Json = nlohmann::ordered_json;

/// Accepts comments. A member that occurs twice in one object is an error, as one of them would be lost unseen.
Json ParseJson(std::string_view text);

}  // namespace Brantel::Bake
