#pragma once

#include <string>

namespace Brantel::Testing {

/// Starts the simulated SDK and runs the frames that its start-up takes, so that the crash reports held so far reach
/// the service's log; returns that log. A report sent while the disk was full is not in it.
std::string KeptCrashReports();

}  // namespace Brantel::Testing
