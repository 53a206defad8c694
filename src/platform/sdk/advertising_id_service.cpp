#include "platform/sdk/advertising_id_service.h"

#include "platform/assets/preferences.h"
#include "platform/base/describe.h"
#include "platform/base/guid.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

constexpr std::string_view kIdentifierKey = "AdvertisingIdentifier";

std::string simulatedFailure;
std::optional<TrackingAuthorizationStatus> simulatedPromptAnswer;
Event<> userInputShow;
Event<TrackingAuthorizationStatus> userInputReceived;

const ResetStep kReset([] {
    simulatedFailure.clear();
    simulatedPromptAnswer.reset();
    userInputShow.Clear();
    userInputReceived.Clear();
});

Task<> Answer(AdvertisingIdService::Callback callback) {
    co_await Yield();
    if (!simulatedFailure.empty()) {
        callback("", false, simulatedFailure);
        co_return;
    }
    std::string id = Preferences::GetString(kIdentifierKey);
    if (id.empty()) {
        id = Guid::NewGuid().ToString();
        Preferences::SetString(kIdentifierKey, id);
        Preferences::Save();
    }
    callback(id, true, "");
}

}  // namespace

DESCRIBE_ENUM(TrackingAuthorizationStatus, NotDetermined, Restricted, Denied, Authorized);

void AdvertisingIdService::RequestAdvertisingIdentifier(Callback callback) {
    if (!callback) return;
    [[maybe_unused]] const Task<> answer = Answer(std::move(callback));
}

bool AdvertisingIdService::IsTrackingPromptSupported() {
    return simulatedPromptAnswer.has_value();
}

Task<TrackingAuthorizationStatus> AdvertisingIdService::RequestTrackingAuthorization(CancellationToken token) {
    co_await Yield();
    token.ThrowIfCancellationRequested();
    if (!simulatedPromptAnswer) co_return TrackingAuthorizationStatus::NotDetermined;
    const TrackingAuthorizationStatus answer = *simulatedPromptAnswer;
    userInputShow();
    co_await Yield();  // The player reads the prompt.
    token.ThrowIfCancellationRequested();
    userInputReceived(answer);
    co_return answer;
}

Event<>& AdvertisingIdService::OnUserInputShow() {
    return userInputShow;
}

Event<TrackingAuthorizationStatus>& AdvertisingIdService::OnUserInputReceived() {
    return userInputReceived;
}

void AdvertisingIdService::SimulateFailure(std::string error) {
    simulatedFailure = std::move(error);
}

void AdvertisingIdService::SimulateTrackingPrompt(std::optional<TrackingAuthorizationStatus> answer) {
    simulatedPromptAnswer = answer;
}

}  // namespace Brantel
