/*
 * Chooses the kind of requester by one static flag and counts the calls; both kinds get the same
 * logger, client and configuration.
 */
#include "libs/http/http_requester_builder.h"

#include "libs/http/request_monitor_http_requester.h"

namespace Brantel {

Shared<IHttpRequester> HttpRequesterBuilder::Build(Log logger, Shared<HttpClient> httpClient,
                                                   HttpRequester::Configuration configuration) {
    ++_count;
    if (isEditor) return MakeShared<RequestMonitorHttpRequester>(logger, std::move(httpClient), configuration);
    return MakeShared<HttpRequester>(logger, std::move(httpClient), configuration);
}

}  // namespace Brantel
