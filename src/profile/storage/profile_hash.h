#pragma once

#include <string>
#include <string_view>

namespace Brantel::Vovezur {

/// The digest by which an upload of the profile is known again: SHA-1 as 40 lower-case hexadecimal digits. A text and
/// its UTF-8 bytes are the same here. Any thread.
class ProfileHash {
public:
    static std::string CalculateHash(std::string_view bytes);
};

}  // namespace Brantel::Vovezur
