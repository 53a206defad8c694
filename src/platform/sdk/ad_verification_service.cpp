/*
 * Keeps one lazily made service that stores its key and configuration and answers a start through
 * a callback before `Initialize` returns. The reset step destroys the service, so a reference from
 * `Instance` must not be kept across a reset.
 */
#include "platform/sdk/ad_verification_service.h"

#include <memory>

#include "platform/base/describe.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {

DESCRIBE_ENUM(AdVerificationService::ErrorCode, InvalidAppKey);

namespace {

std::unique_ptr<AdVerificationService>& VerificationSlot() {
    static std::unique_ptr<AdVerificationService> service;
    return service;
}

const ResetStep kReset([] { VerificationSlot().reset(); });

}  // namespace

AdVerificationService& AdVerificationService::Instance() {
    if (!VerificationSlot()) VerificationSlot() = std::make_unique<AdVerificationService>();
    return *VerificationSlot();
}

void AdVerificationService::Initialize(const std::string& appKey, Configuration configuration) {
    // All state is stored before a callback runs, so a callback that reads the service sees this
    // start.
    _appKey = appKey;
    _configuration = std::move(configuration);
    _initialized = !appKey.empty();
    if (_initialized) {
        if (_configuration.onSuccess) _configuration.onSuccess();
    } else if (_configuration.onFailure) {
        _configuration.onFailure(ErrorCode::InvalidAppKey, "The application key is empty");
    }
}

}  // namespace Brantel
