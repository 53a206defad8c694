#pragma once

#include <string>
#include <string_view>

#include "libs/core/crypt/digests.h"

/// The digests of bytes or UTF-8 text, as raw bytes.
namespace Brantel::Checksum {

inline std::string ComputeSHA1(std::string_view data) {
    return Crypt::Sha1(data);
}

inline std::string ComputeMD5(std::string_view data) {
    return Crypt::Md5(data);
}

inline std::string ComputeSHA256(std::string_view data) {
    return Crypt::Sha256(data);
}

}  // namespace Brantel::Checksum
