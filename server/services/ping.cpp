#include "server/service.h"

namespace Brantel::Server {
namespace {

/// The game reads the time from the Date field, which every reply has.
HttpResponse Ping(const Request&) {
    return EmptyReply(200);
}

const Service kPing({{"GET", "/ping", Access::Anyone, Ping}});

}  // namespace
}  // namespace Brantel::Server
