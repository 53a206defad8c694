/*
 * Takes the 20-byte SHA-1 digest of the bytes and spells it in hexadecimal.
 */
#include "profile/storage/profile_hash.h"

#include "libs/core/crypt/digests.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

std::string ProfileHash::CalculateHash(std::string_view bytes) {
    return Strings::ToHex(Crypt::Sha1(bytes));
}

}  // namespace Brantel::Vovezur
