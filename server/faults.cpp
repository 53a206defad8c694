/*
 * Matches incoming requests against a list of faults and keeps a record of them for tests to read
 * or wait on. One mutex guards the faults, the record and the count of clearings; both waits
 * release it, so other threads can go on meanwhile.
 */
#include "server/faults.h"

#include <algorithm>

#include "platform/base/text.h"

namespace Brantel::Server {
namespace {

bool IsAt(const HttpRequest& request, std::string_view where) {
    return Strings::Contains(request.method + ' ' + request.url, where);
}

std::size_t CountAt(const std::vector<HttpRequest>& requests, std::string_view where) {
    return static_cast<std::size_t>(
        std::ranges::count_if(requests, [where](const HttpRequest& request) { return IsAt(request, where); }));
}

}  // namespace

void Faults::Add(Fault fault) {
    const std::lock_guard lock(_mutex);
    _faults.push_back(std::move(fault));
}

void Faults::Clear() {
    const std::lock_guard lock(_mutex);
    _faults.clear();
    ++_clearCount;
    _cleared.notify_all();
}

void Faults::StartRecording() {
    const std::lock_guard lock(_mutex);
    _recorded.emplace();
}

std::vector<HttpRequest> Faults::Recorded(std::string_view where) const {
    const std::lock_guard lock(_mutex);
    std::vector<HttpRequest> requests = _recorded.value_or(std::vector<HttpRequest>());
    std::erase_if(requests, [&](const HttpRequest& request) { return !IsAt(request, where); });
    return requests;
}

bool Faults::WaitForRecorded(std::string_view where, std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(_mutex);
    return _arrived.wait_for(lock, timeout, [&] { return _recorded && CountAt(*_recorded, where) >= count; });
}

Fault Faults::Strike(HttpRequest request) {
    // The host goes in front, so that "/items" sent to "localhost" matches as "GET
    // localhost/items".
    request.url.insert(0, request.headers.Find("Host").value_or(""));
    std::unique_lock lock(_mutex);
    if (_recorded) {
        _recorded->push_back(request);
        _arrived.notify_all();
    }

    // The earliest added fault with strikes left wins; once its `times` reaches 0, a later one can
    // match.
    const auto match = std::ranges::find_if(
        _faults, [&](const Fault& fault) { return fault.times > 0 && IsAt(request, fault.where); });
    if (match == _faults.end()) return {};
    --match->times;
    // A copy, since the wait below lets go of the lock and `Clear` may then destroy the original.
    Fault fault = *match;
    // Comparing counts ends the wait even if new faults were added right after the clearing.
    _cleared.wait_for(lock, fault.delay, [this, before = _clearCount] { return _clearCount != before; });
    return fault;
}

}  // namespace Brantel::Server
