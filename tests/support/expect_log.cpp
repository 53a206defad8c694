/*
 * Keeps a shared list of the living `ExpectError` scopes and matches logged entries against it. A
 * scope enters the list when built and leaves it when destroyed, where it fails the test if
 * nothing matched it; `Claim` does the matching.
 */
#include "tests/support/expect_log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brantel::Testing {
namespace {

// Guards the list and also the `_count` of the scopes in it.
std::mutex expectationsMutex;
std::vector<ExpectError*> expectations;

}  // namespace

ExpectError::ExpectError(std::string text) : _text(std::move(text)) {
    const std::lock_guard lock(expectationsMutex);
    expectations.push_back(this);
}

ExpectError::~ExpectError() {
    const std::lock_guard lock(expectationsMutex);
    std::erase(expectations, this);
    if (_count == 0) ADD_FAILURE() << "No error containing \"" << _text << "\" was logged.";
}

int ExpectError::Count() const {
    const std::lock_guard lock(expectationsMutex);
    return _count;
}

bool ExpectError::Claim(const LogEntry& entry) {
    const std::lock_guard lock(expectationsMutex);
    bool claimed = false;
    for (ExpectError* expectation : expectations) {
        if (entry.message.find(expectation->_text) == std::string::npos) continue;
        // The loop goes on after a match: with scopes for "disk" and "disk full", one entry "disk
        // full" counts in both.
        ++expectation->_count;
        claimed = true;
    }
    return claimed;
}

LogCapture::LogCapture()
    : _hook(Diagnostics::AddHook([this](const LogEntry& entry) {
          const std::lock_guard lock(_mutex);
          _messages.push_back(entry.message);
      })) {}

std::vector<std::string> LogCapture::Messages() const {
    const std::lock_guard lock(_mutex);
    return _messages;
}

bool LogCapture::Contains(std::string_view text) const {
    // `Messages` takes the lock, so it must not be held here: `std::mutex` is not recursive.
    return std::ranges::any_of(Messages(),
                               [text](const std::string& message) { return message.find(text) != std::string::npos; });
}

bool IsLoggedByDesign(const LogEntry& entry) {
    return entry.kind == LogKind::Error &&
           entry.message.find("InitializeLocalAndRefreshIfNeeded IdentityNotAvailableException") != std::string::npos;
}

}  // namespace Brantel::Testing
