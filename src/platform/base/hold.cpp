/*
 * Runs each stored clean-up action at most once and sends its exceptions to the log instead of the
 * caller. While an abandon scope is open on the thread, null reference errors are dropped.
 */
#include "platform/base/hold.h"

#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"

namespace Brantel {
namespace {

// A depth rather than a flag, so that leaving an inner scope keeps the outer one in force.
thread_local int abandonDepth = 0;

}  // namespace

void Detail::ReportCleanupFailure() noexcept {
    const std::exception_ptr error = std::current_exception();
    if (abandonDepth > 0 && ExceptionAs<NullReferenceException>(error) != nullptr) return;
    Diagnostics::Exception(error);
}

Detail::AbandonScope::AbandonScope() {
    ++abandonDepth;
}

Detail::AbandonScope::~AbandonScope() {
    --abandonDepth;
}

Hold::Hold(std::function<void()> release) : _release(std::move(release)) {}

Hold::Hold(const Object* owner, std::function<void()> release) : _release(std::move(release)), _owner(owner) {}

// The exchange empties the source, which a plain move of a std::function does not guarantee.
Hold::Hold(Hold&& other) noexcept : _release(std::exchange(other._release, nullptr)), _owner(other._owner) {}

Hold& Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        Release();
        _release = std::exchange(other._release, nullptr);
        _owner = other._owner;
    }
    return *this;
}

Hold::~Hold() {
    Release();
}

void Hold::Release() noexcept {
    // Emptied before the call, so a nested Release finds nothing to run.
    const std::function<void()> release = std::exchange(_release, nullptr);
    if (!release || (_owner.WasAssigned() && !_owner.IsAlive())) return;
    try {
        release();
    } catch (...) {
        Detail::ReportCleanupFailure();
    }
}

}  // namespace Brantel
