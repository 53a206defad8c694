#pragma once

#include <string>
#include <string_view>

#include "platform/base/errors.h"

/// What the wrappers in this folder need to hand our strings to OpenSSL.
namespace Brantel::Crypt::Detail {

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int SizeOf(std::string_view bytes) {
    return CheckedCast<int>(bytes.size());
}

inline void Check(bool succeeded, const char* failure) {
    if (!succeeded) throw CryptographicException(failure);
}

}  // namespace Brantel::Crypt::Detail
