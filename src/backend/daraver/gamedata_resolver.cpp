#include "backend/daraver/gamedata_resolver.h"

#include "backend/daraver/daraver_urls.h"
#include "backend/daraver/validated.h"
#include "platform/base/text.h"

namespace Brantel::Daraver {

Task<GamedataIdentifier> ReferenceGamedataResolver::Resolve(GamedataIdentifier identifier, CancellationToken token) {
    const std::string key(Strings::Trim(identifier.Key));
    if (Validated::IsSHA1(key)) co_return {identifier.Game, key};
    if (_cache.contains(key)) co_return {identifier.Game, _cache.at(key)};

    const std::string text =
        co_await _downloader->Download(URL::ForGamedataReference(_hostname, identifier.Game, key), token);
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
