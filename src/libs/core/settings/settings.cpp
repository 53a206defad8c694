/*
 * Assembles a settings object from the class's defaults and the copies that the readers supply,
 * then caches it by type. The process-wide manager is created on first use with two sources, the
 * personal folder and the packaged files, and can be dropped so that the next fetch starts over.
 * One lock guards the manager pointer, and another, inside the manager, guards its cache.
 */
#include "libs/core/settings/settings.h"

#include <fmt/core.h>

#include "libs/core/packaged_file_reader.h"
#include "libs/core/settings/settings_reader.h"
#include "platform/assets/app_folders.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"

namespace Brantel {
namespace {

constexpr const char* kSettingsFolder = "settings";

std::mutex managerMutex;
SettingsManager* manager = nullptr;  // Not destroyed at exit: static destructors may still fetch.

// The merge for classes without a rule of their own: it copies just the fields that the reader
// listed as having a value, and the others keep what `result` already holds.
void MergeFields(void* result, const SettingsCopy& copy) {
    for (const FieldInfo* field : copy.fieldsWithValue) {
        field->type->Copy(field->Address(result), field->Address(copy.object.Address()));
    }
}

}  // namespace

SettingsManager::SettingsManager(std::vector<std::shared_ptr<ISettingsReader>> readers)
    : _readers(std::move(readers)) {}

SettingsManager::SettingsManager(std::shared_ptr<ISettingsReadWriter> writer,
                                 std::vector<std::shared_ptr<ISettingsReader>> readers)
    : _readers(std::move(readers)), _writer(std::move(writer)) {}

TypedValue SettingsManager::Fetch(const TypeInfo& type, Merger merger, bool fresh) {
    // Held through the reading as well, so threads that want the same type wait for one result.
    // Being recursive, it lets a fetch made on the same thread during this one pass.
    const std::lock_guard lock(_mutex);
    if (const auto cached = _cache.find(&type); !fresh && cached != _cache.end()) return cached->second;
    // Comes after the cache lookup, so a cached type is not tested again.
    if (!type.Attributes().Has<SettingsBaseAttribute>()) {
        throw Exception(fmt::format("Setting of ${} does not have the SettingsAttribute", type.FullName()));
    }

    const TypedValue result = SettingsHelper::MakeDefault(type);
    // Goes backwards so that the first reader is applied last and wins: with a default of 1, a
    // packaged 2 and a personal 3, the result is 3, or 2 if there is no personal file.
    for (auto reader = _readers.rbegin(); reader != _readers.rend(); ++reader) {
        Diagnostics::Guard([&] {
            // Returns from the lambda only, so a reader without this container is skipped and the
            // loop goes on to the next.
            if (!(*reader)->HasContainer(type)) return;
            const std::optional<SettingsCopy> copy = (*reader)->ReadSafe(type);
            if (!copy) return;
            merger != nullptr ? merger(result.Address(), copy->object.Address()) : MergeFields(result.Address(), *copy);
        });
    }
    // A fresh fetch puts a new object in the cache and leaves the one handed out earlier as it
    // was.
    return _cache[&type] = result;
}

SettingsManager& Settings::Manager() {
    const std::lock_guard lock(managerMutex);
    if (manager == nullptr) manager = new SettingsManager(GetWriterForEnvironment(), GetReadersForEnvironment());
    // The lock ends with this call but the reference does not, which is why `Reset` must not run
    // while another thread is using the manager.
    return *manager;
}

std::vector<std::shared_ptr<ISettingsReader>> Settings::GetReadersForEnvironment() {
    const auto serializer = std::make_shared<SettingsSerializerJson>();
    // The order sets the priority: the personal folder comes first and so overrides the packaged
    // files.
    return {
        std::make_shared<SettingsReaderFiles>(serializer, AppFolders::Persistent() / kSettingsFolder),
        std::make_shared<SettingsReaderStreamingAssets>(serializer, PackagedFileReader::MakeScoped(kSettingsFolder))};
}

std::shared_ptr<ISettingsReadWriter> Settings::GetWriterForEnvironment() {
    return SettingsWriterFiles::Personal();
}

std::shared_ptr<SettingsWriterFiles> SettingsWriterFiles::Personal() {
    // The same folder that the first reader uses, so what is written here is found by a later
    // fresh fetch.
    return std::make_shared<SettingsWriterFiles>(std::make_shared<SettingsSerializerJson>(),
                                                 AppFolders::Persistent() / kSettingsFolder);
}

void Settings::Reset() {
    const std::lock_guard lock(managerMutex);
    // The pointer is cleared before the old manager is destroyed, and a second call in a row
    // deletes null, which does nothing. The next `Manager()` call asks for the folders again.
    delete std::exchange(manager, nullptr);
}

}  // namespace Brantel
