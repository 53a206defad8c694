/*
 * Declares the loading and storing of a save that travels as one string beside its format version.
 */
#pragma once

#include "backend/rest/app_service_base.h"

namespace Brantel::Vovezur {

struct StoreProfileRequest {
    std::string Profile;
    /// The format of `Profile`.
    int Version = 0;
};

// Derives from RestResponse directly, so it has none of the envelope's ts, error or kind.
struct GetProfileResponse : RestResponse {
    DateTime Updated;
    std::string Hash;
    std::string Profile;
    int Version = 1;
};

/// The cloud save.
class ProfileService final : public AppServiceBase {
public:
    ProfileService() : AppServiceBase("profile") {}

    Task<GetProfileResponse> GetProfile();
    Task<RestResponse> StoreProfile(const StoreProfileRequest& request, CancellationToken token = {});
};

}  // namespace Brantel::Vovezur
