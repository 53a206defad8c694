#include "backend/daraver/gamedata_resolver.h"

#include "backend/daraver/daraver_urls.h"
#include "backend/daraver/validated.h"
#include "platform/base/text.h"

namespace Brantel::Daraver {

Task<GamedataIdentifier> ReferenceGamedataResolver::Resolve(GamedataIdentifier identifier, CancellationToken token) {
    if (Validated::HoldsSHA1Word(identifier.Key)) co_return identifier;
    const std::string& key = identifier.Key;
    if (_cache.contains(key)) co_return {identifier.Game, _cache.at(key)};

    const std::string text =
        co_await _downloader->Download(URL::ForGamedataReference(_config.Hostname, identifier.Game, key), token);
    // The reply must be the hash alone, give or take a line break: a key that held more than the hash, or the line
    // break, would give the addresses of objects that cannot exist, and every later load of the set would fail.
    const std::string hash(Strings::Trim(Strings::WithoutByteOrderMark(text)));
    if (!Validated::IsSHA1(hash)) {
        const std::string message = "Failed resolving gamedata reference: " + key + ", invalid hash: " + text;
        _logger.Error(message);
        throw ValidationException(message);
    }
    _cache[key] = hash;
    co_return {identifier.Game, hash};
}

}  // namespace Brantel::Daraver
