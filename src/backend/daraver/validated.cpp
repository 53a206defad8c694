/*
 * Makes SHA-1 hashes as text, from memory or from a stream, and recognises text of that form
 * without hashing anything.
 */
#include "backend/daraver/validated.h"

#include <istream>
#include <regex>

#include "libs/core/crypt/digests.h"
#include "platform/base/text.h"

namespace Brantel::Daraver::Validated {

std::string CalculateSHA1(std::string_view bytes) {
    return Strings::ToHex(Crypt::Sha1(bytes));
}

std::string CalculateSHA1(std::istream& stream) {
    constexpr size_t kBlock = 81920;
    Crypt::Sha1Digest digest;
    std::string block(kBlock, '\0');
    // A short last block fails the read yet holds bytes: 100000 bytes come as 81920 and then
    // 18080.
    while (stream.read(block.data(), kBlock) || stream.gcount() > 0) {
        digest.Update(std::string_view(block.data(), static_cast<size_t>(stream.gcount())));
    }
    return Strings::ToHex(digest.Finish());
}

std::string HashAndRewind(std::istream& stream) {
    std::string hash = CalculateSHA1(stream);
    // Hashing ran into the end, and seekg does nothing while the fail bit is set.
    stream.clear();
    stream.seekg(0, std::ios_base::beg);
    return hash;
}

bool IsSHA1(std::string_view text) {
    constexpr size_t kDigits = 40;
    return text.size() == kDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool HoldsSHA1Word(std::string_view text) {
    // A run of 41 digits does not match, as no word boundary falls inside it.
    static const std::regex word(R"(\b[0-9a-f]{40}\b)");
    return std::regex_search(text.begin(), text.end(), word);
}

}  // namespace Brantel::Daraver::Validated
