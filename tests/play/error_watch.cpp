/*
 * Sorts the log's failures into declared ones and surprises. Expect and Allow fill one map from
 * text to whether it has been seen; the log hook marks the texts that a failure contains and keeps
 * the first failure that nothing covers. Nothing is thrown inside the hook: the Require methods
 * report later, under the same mutex.
 */
#include "tests/play/error_watch.h"

#include "platform/base/text.h"
#include "platform/device/network.h"
#include "tests/play/script.h"
#include "tests/support/expect_log.h"

namespace Brantel::Testing {

ErrorWatch::ErrorWatch() : _hook(Diagnostics::AddHook([this](const LogEntry& entry) { OnEntry(entry); })) {}

void ErrorWatch::Expect(std::string text) {
    const std::lock_guard lock(_mutex);
    // A text already seen or allowed keeps its mark, so expecting it again does not demand another
    // error.
    _wasSeen.try_emplace(std::move(text), false);
}

void ErrorWatch::Allow(std::string text) {
    const std::lock_guard lock(_mutex);
    _wasSeen[std::move(text)] = true;
}

void ErrorWatch::RequireNoSurprise() const {
    const std::lock_guard lock(_mutex);
    if (_firstSurprise) throw ScriptFailure("unexpected error: " + *_firstSurprise);
}

void ErrorWatch::RequireAllSeen() const {
    const std::lock_guard lock(_mutex);
    for (const auto& [text, wasSeen] : _wasSeen) {
        if (!wasSeen) throw ScriptFailure(fmt::format("the expected error \"{}\" never came", text));
    }
}

void ErrorWatch::OnEntry(const LogEntry& entry) {
    if (!entry.IsFailure() || IsLoggedByDesign(entry)) return;
    const std::lock_guard lock(_mutex);
    // With the network switched off, every client is bound to complain of it; a sign-in service's failure names it
    // a network error.
    bool isExpected = Network::IsOffline() && (Strings::ContainsIgnoreCase(entry.message, "offline") ||
                                               Strings::Contains(entry.message, "NetworkError"));
    for (auto& [text, wasSeen] : _wasSeen) {
        // No early exit here, as one message may satisfy several declared texts.
        if (Strings::Contains(entry.message, text)) isExpected = wasSeen = true;
    }
    if (!isExpected && !_firstSurprise) _firstSurprise = entry.message;
}

}  // namespace Brantel::Testing
