#pragma once

// How each post of the generated events reaches the library; for their own .cpp files.

#include <memory>

#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/event_parameters.h"

namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper::Detail {

template <class Record>
void Post(const char* name, const EventParameters& parameters) {
    auto event = std::make_shared<Record>();
    event->EventName = name;
    event->CustomParameters = parameters.Parameters();
    AnalyticsManager::PostEvent(std::move(event));
}

}  // namespace Brantel::Analytics::Generated::AnalyticsPostEventHelper::Detail
