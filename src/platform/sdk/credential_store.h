#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Stands in for the device's protected credential storage. Each secret is a file of its own, apart from the data that
/// it guards and readable by its owner alone. Every operation is on disk when it returns, or throws `IOException`.
namespace Brantel::CredentialStore {

/// Nothing when there is no such secret. A file in its place that cannot be a secret's (a folder, a pipe, a device, a
/// loop of links, too large) throws `DamagedFileException` without waiting on it.
std::optional<std::string> Find(std::string_view name);
void Set(std::string_view name, std::string_view secret);
void Remove(std::string_view name);

}  // namespace Brantel::CredentialStore
