/*
 * Answers identifier and tracking requests from state that the whole file shares and the reset
 * step clears. Each request starts a coroutine that yields once before it answers, so callers
 * never get their answer inside the call. Identifier answers go straight to the callback, while
 * tracking answers pass through `OnRequestComplete`, which completes the one pending request that
 * all waiting callers share.
 */
#include "platform/sdk/advertising_id_service.h"

#include <utility>

#include "platform/assets/preferences.h"
#include "platform/base/describe.h"
#include "platform/base/guid.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

constexpr std::string_view kIdentifierKey = "AdvertisingIdentifier";

std::string simulatedFailure;
// None means a system without a prompt, which makes tracking requests end in `NotSupported`.
std::optional<TrackingAuthorizationStatus> simulatedPromptAnswer;
/// The request in progress; none once the system has answered.
std::optional<TaskCompletionSource<TrackingAuthorizationStatus>> pendingAuthorization;
Event<> userInputShow;
Event<TrackingAuthorizationStatus> userInputReceived;

const ResetStep kReset([] {
    simulatedFailure.clear();
    simulatedPromptAnswer.reset();
    pendingAuthorization.reset();
    userInputShow.Clear();
    userInputReceived.Clear();
});

Task<> Answer(AdvertisingIdService::Callback callback) {
    co_await Yield();
    // Read after the yield, so a failure simulated later in the same frame as the request still
    // applies to it.
    if (!simulatedFailure.empty()) {
        callback("", false, simulatedFailure);
        co_return;
    }
    std::string id = Preferences::GetString(kIdentifierKey);
    // An identifier is made only when none is stored, and saved before the callback sees it, so
    // later requests report the same one.
    if (id.empty()) {
        id = Guid::NewGuid().ToString();
        Preferences::SetString(kIdentifierKey, id);
        Preferences::Save();
    }
    callback(id, true, "");
}

/// The system's side of a tracking request: it stops when the request is cancelled before it answers.
Task<> AnswerTracking(CancellationToken token) {
    co_await Yield();
    // Stopping here leaves `pendingAuthorization` in place. Each request runs its own
    // `AnswerTracking`, so a caller that joined, or a later one, can still complete it.
    if (token.IsCancellationRequested()) co_return;
    if (!simulatedPromptAnswer) {
        AdvertisingIdService::OnRequestComplete(static_cast<int32_t>(TrackingAuthorizationStatus::NotSupported), false);
        co_return;
    }
    // Copied before the event and the second yield, so a listener that changes the simulation does
    // not alter the answer to a prompt already up.
    const TrackingAuthorizationStatus answer = *simulatedPromptAnswer;
    userInputShow();
    co_await Yield();  // The player reads the prompt.
    if (token.IsCancellationRequested()) co_return;
    AdvertisingIdService::OnRequestComplete(static_cast<int32_t>(answer), true);
}

}  // namespace

DESCRIBE_ENUM(TrackingAuthorizationStatus, NotDetermined, Restricted, Denied, Authorized, NotSupported);

void AdvertisingIdService::RequestAdvertisingIdentifier(Callback callback) {
    if (!callback) return;
    [[maybe_unused]] const Task<> answer = Answer(std::move(callback));
}

bool AdvertisingIdService::IsTrackingPromptSupported() {
    return simulatedPromptAnswer.has_value();
}

Task<TrackingAuthorizationStatus> AdvertisingIdService::RequestTrackingAuthorization(bool, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // A second request joins the first rather than replacing it, so that the first caller is answered too.
    if (!pendingAuthorization) pendingAuthorization.emplace();
    // The task is taken before the answer is started, so this caller keeps its result even once
    // `OnRequestComplete` has emptied the slot.
    const Task<TrackingAuthorizationStatus> status = pendingAuthorization->GetTask();
    [[maybe_unused]] const Task<> answer = AnswerTracking(token);
    // Cancellation ends only this caller's wait; the shared request stays open for the others.
    co_return co_await WithCancellation(status, std::move(token));
}

void AdvertisingIdService::OnRequestComplete(int32_t status, bool fromUserInput) {
    if (!pendingAuthorization) return;
    const auto answer = static_cast<TrackingAuthorizationStatus>(status);
    // The slot is emptied before the result is set, so code that runs because of the answer and
    // asks again starts a new request instead of joining the finished one. It also makes a second
    // answer to the same request do nothing.
    const TaskCompletionSource<TrackingAuthorizationStatus> request =
        *std::exchange(pendingAuthorization, std::nullopt);
    request.TrySetResult(answer);
    if (fromUserInput) userInputReceived(answer);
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
