/*
 * Steps the scheduler on the calling thread, for a number of frames or until a condition holds.
 */
#include "tests/support/pump.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/base/scheduler.h"

namespace Brantel::Testing {

void PumpFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Scheduler::Pump();
        Scheduler::EndFrame();
    }
}

void PumpUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    // A condition that already holds pumps nothing. The short sleep leaves other threads time to
    // finish their work.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("PumpUntil gave up waiting.");
        PumpFrames();
        std::this_thread::sleep_for(100us);
    }
}

}  // namespace Brantel::Testing
