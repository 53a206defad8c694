#include "libs/http/http_secrets.h"

#include <mutex>
#include <set>

#include "platform/base/text.h"

namespace Brantel::HttpSecrets {
namespace {

std::mutex secretsMutex;
// Descending, so that a secret is masked before any that is its prefix.
std::set<std::string, std::greater<>> secrets;

}  // namespace

void Register(std::string secret) {
    const std::lock_guard lock(secretsMutex);
    secrets.insert(Strings::PercentEncode(secret));
    secrets.insert(std::move(secret));
}

std::string Mask(std::string text) {
    const std::lock_guard lock(secretsMutex);
    for (const std::string& secret : secrets) {
        text = Strings::Replace(text, secret, "***");
    }
    return text;
}

}  // namespace Brantel::HttpSecrets
