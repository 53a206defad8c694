#include "platform/device/system_alerts.h"

#include <deque>

#include "platform/scene/frame_loop.h"

namespace Brantel::SystemAlerts {
namespace {

struct WaitingAlert {
    SystemAlert alert;
    TaskCompletionSource<int> answer;
};

std::deque<WaitingAlert> waiting;

const ResetStep kReset([] { waiting.clear(); });

}  // namespace

Task<int> Show(SystemAlert alert) {
    if (alert.buttons.empty()) throw ArgumentException("An alert needs a button");
    waiting.push_back({std::move(alert)});
    return waiting.back().answer.GetTask();
}

const SystemAlert* Current() {
    return waiting.empty() ? nullptr : &waiting.front().alert;
}

void Answer(int button) {
    if (waiting.empty()) throw InvalidOperationException("No alert is shown");
    if (button < 0 || button >= std::ssize(Current()->buttons)) throw ArgumentOutOfRangeException("No such button");
    waiting.front().answer.TrySetResult(button);
    waiting.pop_front();
}

}  // namespace Brantel::SystemAlerts
