#pragma once

#include "platform/base/cancellation.h"
#include "platform/device/http_message.h"

namespace Brantel {

/// Does the work of `HttpClient::Send` on the calling thread, which should be a worker. Throws as that fails.
HttpResponse TransferBlocking(const HttpRequest& request, const CancellationToken& token = {});

}  // namespace Brantel
