#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Brantel {

/// Stands in for a crash-reporting service. Nothing leaves the machine: each report, with the keys and the latest
/// breadcrumbs, is added to a local log of bounded size. Any thread may call it, and it never throws.
namespace CrashService {

constexpr std::size_t kMaxBreadcrumbs = 64;
/// A log that outgrows this becomes the ".old" one, in place of the last.
constexpr std::uintmax_t kMaxLogBytes = 256 * 1024;

void RecordException(const std::exception_ptr& error);
void AddBreadcrumb(std::string line);
void SetCustomKey(std::string key, std::string value);
/// Whose reports they are; each report names it. Empty until set.
void SetUserId(std::string id);
/// The analytics side of the same SDK.
void SetUserProperty(std::string name, std::string value);
/// On at first. While it is off no report is kept.
void SetCollectionEnabled(bool enabled);

std::filesystem::path LogFile();
/// Oldest first.
std::vector<std::string> Breadcrumbs();
std::map<std::string, std::string> CustomKeys();
std::string UserId();
std::map<std::string, std::string> UserProperties();

}  // namespace CrashService

}  // namespace Brantel
