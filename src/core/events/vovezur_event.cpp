/*
 * Keeps the map from EventId to event and reports misuse of the bus. The BaseEvent constructor
 * enters each event, and Find reads it back, with null for an unknown id.
 */
#include "core/events/vovezur_event.h"

#include <string>
#include <unordered_map>

#include "libs/core/crash_reports.h"
#include "platform/base/diagnostics.h"
#include "platform/base/type.h"

namespace Brantel {
namespace {

using EventMapType = std::unordered_map<EventId, BaseEvent*, EventIdComparer, EventIdComparer>;

// Built on first use, so events constructed during another file's static initialization find the
// map ready.
EventMapType& EventMap() {
    static EventMapType events;
    return events;
}

std::function<bool()>& LogDuplicatedEventListeners() {
    static std::function<bool()> isSet;
    return isSet;
}

void ReportMisuse(const std::string& message) {
    // The function is tested first because calling an empty std::function throws.
    if (LogDuplicatedEventListeners() && LogDuplicatedEventListeners()()) {
        CrashReports::LogVovezurException(message);
    } else {
        Diagnostics::Error(message);
    }
}

}  // namespace

BaseEvent::BaseEvent(EventId id) : _id(id) {
    // emplace keeps the first event if an id is registered twice.
    EventMap().emplace(id, this);
}

void BaseEvent::SetLogDuplicatedEventListeners(std::function<bool()> isSet) {
    LogDuplicatedEventListeners() = std::move(isSet);
}

BaseEvent* BaseEvent::Find(EventId id) {
    const auto found = EventMap().find(id);
    return found != EventMap().end() ? found->second : nullptr;
}

void BaseEvent::WarnDuplicatedListener() const {
    ReportMisuse(EnumName(_id) + " was added twice!");
}

void BaseEvent::WarnDoubleDispatching() const {
    ReportMisuse(EnumName(_id) + " dispatched while dispatching!");
}

}  // namespace Brantel
