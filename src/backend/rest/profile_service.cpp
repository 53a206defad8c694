/*
 * Loads and stores the cloud save through one path, "profile", where the HTTP verb alone tells
 * reading from writing.
 */
#include "backend/rest/profile_service.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(StoreProfileRequest) {
    FIELD(Profile, "profile");
    FIELD(Version, "version");
}

DESCRIBE(GetProfileResponse) {
    FIELD(Updated, "updated");
    FIELD(Hash, "hash");
    FIELD(Profile, "profile");
    FIELD(Version, "version");
}

Task<GetProfileResponse> ProfileService::GetProfile() {
    return CallAsync<GetProfileResponse>("profile", Get());
}

// The reply is a plain RestResponse, so a caller learns the outcome from its status, not from
// parsed fields.
Task<RestResponse> ProfileService::StoreProfile(const StoreProfileRequest& request, CancellationToken token) {
    return CallAsync<RestResponse>("profile", Post(request), std::move(token));
}

}  // namespace Brantel::Vovezur
