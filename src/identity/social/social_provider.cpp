/*
 * Holds the defaults for providers with nothing to restore or no achievements, and the filter that
 * decides which caught failures are logged.
 */
#include "identity/social/social_provider.h"

#include "core/vovezur_exception.h"
#include "identity/plugins/sign_in_plugin.h"

namespace Brantel::Vovezur {

Task<bool> SocialProvider::InitializeProviderAsync(bool) {
    return TaskFromResult(true);
}

void SocialProvider::ReportAchievementProgress(std::string, double, std::function<void(bool)> onReported) {
    if (onReported) onReported(true);
}

void SocialProvider::ReportFailure(const std::string& operation, Unreported unreported) const {
    // This is null outside a catch block, so call the method from a handler.
    const std::exception_ptr failure = std::current_exception();
    if (unreported == Unreported::None) {
        _logger.Exception(VovezurException(operation, failure));
        return;
    }
    if (unreported == Unreported::CancellationOrNetworkWhileOffline &&
        ExceptionAs<OperationCanceledException>(failure)) {
        return;
    }
    // Reached by both filtering kinds. The same network error is logged when the network is
    // available.
    if (ExceptionAs<Auth::NetworkErrorException>(failure) && !_environment->IsNetworkAvailable()) return;
    _logger.Exception(VovezurException(operation, failure));
}

}  // namespace Brantel::Vovezur
