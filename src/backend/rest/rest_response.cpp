#include "backend/rest/rest_response.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

// Its fields tell of the exchange, and no body may set them.
DESCRIBE(RestResponse) {}

DESCRIBE(BaseResponse) {
    FIELD(ts);
    FIELD(error);
    FIELD(kind);
}

}  // namespace Brantel::Vovezur
