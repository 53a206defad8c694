/*
 * Reads and deletes the earlier profile file in one folder, with file size limited by
 * MaximumFileBytes. A failed read is logged and gives no text, so callers see an empty optional
 * instead of an exception.
 */
#include "profile/legacy/profile_legacy_local_storage.h"

#include "app/app_core.h"
#include "libs/core/crash_reports.h"
#include "platform/base/errors.h"

namespace Brantel::Vovezur {

std::string ProfileLegacyLocalStorage::DefaultFolder() {
    return AppCore::PersistentPath() + "/Hollin";
}

ProfileLegacyLocalStorage::ProfileLegacyLocalStorage(std::string folder)
    : _storage(std::move(folder), {}, MaximumFileBytes) {}

Task<std::optional<std::string>> ProfileLegacyLocalStorage::Read(CancellationToken token) const {
    try {
        co_return co_await _storage.Read(std::string(LegacyFileName), token);
    } catch (const OperationCanceledException&) {
        // Caught apart because the handler below would report a cancelled read as an error and
        // hide the cancellation from the caller.
        throw;
    } catch (...) {
        CrashReports::LogVovezurException("[ProfileLegacyLocalStorage]::Read", std::current_exception());
    }
    co_return std::nullopt;
}

void ProfileLegacyLocalStorage::Delete() {
    if (_storage.Exists(LegacyFileName)) _storage.Delete(LegacyFileName);
}

}  // namespace Brantel::Vovezur
