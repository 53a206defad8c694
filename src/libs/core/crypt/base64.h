#pragma once

#include <string>
#include <string_view>

namespace Brantel::Base64 {

std::string Encode(std::string_view bytes);
/// White space is skipped; anything else that is not Base64 throws `FormatException`.
std::string Decode(std::string_view text);

/// The form for addresses and tokens: "-" and "_", without padding.
std::string EncodeUrl(std::string_view bytes);
std::string DecodeUrl(std::string_view text);

}  // namespace Brantel::Base64
