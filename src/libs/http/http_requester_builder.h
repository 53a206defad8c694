#pragma once

#include "libs/http/http_requester.h"

namespace Brantel {

/// Makes the game's requesters and counts them.
class HttpRequesterBuilder {
public:
    /// Makes `Build` return monitoring requesters. Off in the game.
    static inline bool isEditor = false;

    static Shared<IHttpRequester> Build(Log logger, Shared<HttpClient> httpClient = nullptr,
                                        HttpRequester::Configuration configuration = {});

    static int HttpRequesterCount() { return _count; }
    static void Reset() { _count = 0; }

private:
    static inline int _count = 0;
};

}  // namespace Brantel
