#include "libs/analytics/audience/audience_manager.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>

#include "libs/core/ordered_json.h"
#include "libs/core/storage/file_storage.h"
#include "platform/assets/app_folders.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/frame_loop.h"

namespace Brantel::Audience {
namespace {

constexpr std::string_view kCacheKey = "cache";
/// Far more than the audience's properties take, a few hundred bytes, and than a hundred thousand of them, 1.4 MB. A
/// larger file is none of ours, and is not read.
constexpr std::uintmax_t kLargestCacheBytes = 16 * 1024 * 1024;
constexpr std::string_view kPlatform = "android";

struct State {
    std::mutex lock;
    OrderedMap<std::string, std::string> parameters;
    std::unique_ptr<FileStorage> storage;
    bool started = false;
};

State& Properties() {
    static State state;
    return state;
}

const ResetStep kReset([] {
    State& state = Properties();
    const std::lock_guard lock(state.lock);
    state.parameters.Clear();
    state.storage.reset();
    state.started = false;
});

/// Whether the property changed.
bool Put(State& state, const std::string& key, const std::string& value) {
    std::string* existing = state.parameters.Find(key);
    if (existing != nullptr && *existing == value) return false;
    state.parameters.Set(key, value);
    return true;
}

void ReadCache(State& state) {
    if (state.storage) return;
    state.storage =
        std::make_unique<FileStorage>((AppFolders::Persistent() / "audience").string(), Log(), kLargestCacheBytes);
    try {
        for (auto& [key, value] : Serialization::AudienceJson::Deserialize(state.storage->Read(kCacheKey)))
            Put(state, key, value);
    } catch (const std::exception&) {
        // No cache, or a damaged one: the properties come again as the game learns them.
    }
}

/// Writes a copy of the properties taken under the lock, outside it: two saves at once may leave either copy.
void SaveCache(FileStorage& storage, const OrderedMap<std::string, std::string>& copy) {
    try {
        // Replaced whole: two saves of different threads, written plainly into the one file at once, could interleave
        // and leave it damaged, and the next start would lose every property.
        storage.WriteTransactional(kCacheKey, Serialization::AudienceJson::Serialize(copy));
    } catch (const std::exception&) {
        // The file copy is lost only until the next set.
    }
}

void Set(const std::string& key, const std::string& value);

/// Reads the cache and sets the platform, once after each start.
State& Started() {
    State& state = Properties();
    bool first = false;
    {
        const std::lock_guard lock(state.lock);
        if (!state.started) {
            state.started = first = true;
            ReadCache(state);
        }
    }
    if (first)
        Set(AudienceConstants::GenericPropertyKeys[static_cast<int>(AudienceConstants::GenericProperties::Platform)],
            std::string(kPlatform));
    return state;
}

void Set(const std::string& key, const std::string& value) {
    State& state = Properties();
    OrderedMap<std::string, std::string> copy;
    FileStorage* storage = nullptr;
    {
        const std::lock_guard lock(state.lock);
        Put(state, key, value);
        copy = state.parameters;
        storage = state.storage.get();
    }
    if (storage != nullptr) SaveCache(*storage, copy);
}

}  // namespace

namespace Serialization {

std::string AudienceJson::Serialize(const OrderedMap<std::string, std::string>& properties) {
    nlohmann::ordered_json cache = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties)
        OrderedJson::AppendMember(cache, key, value);
    return cache.dump();
}

OrderedMap<std::string, std::string> AudienceJson::Deserialize(const std::string& text) {
    OrderedMap<std::string, std::string> properties;
    const nlohmann::ordered_json cache = OrderedJson::Parse(text);
    for (const auto& [key, value] : cache.items())
        properties.Set(key, value.get<std::string>());
    return properties;
}

}  // namespace Serialization

void AudienceManager::SetGenericProperty(AudienceConstants::GenericProperties key, const std::string& value) {
    Started();
    Set(AudienceConstants::GenericPropertyKeys[static_cast<int>(key)], value);
}

void AudienceManager::SetGameSpecificProperty(const std::string& key, const std::string& value) {
    Started();
    Set(key, value);
}

void AudienceManager::SetUserAge(int age) {
    SetGenericProperty(AudienceConstants::GenericProperties::Age, std::to_string(age));
    SetUserIsCoppa(age < CoppaUserMaxAge);
}

void AudienceManager::SetUserIsCoppa(bool isCoppa) {
    SetGenericProperty(AudienceConstants::GenericProperties::IsCoppa, isCoppa ? "true" : "false");
}

void AudienceManager::SetUserIsPayer(bool isPayer) {
    SetGenericProperty(AudienceConstants::GenericProperties::IsPayer, isPayer ? "true" : "false");
}

void AudienceManager::SetUserLanguage(const std::string& languageCode) {
    SetGenericProperty(AudienceConstants::GenericProperties::Language, languageCode);
}

void AudienceManager::SetGameVersion(const std::string& version) {
    SetGenericProperty(AudienceConstants::GenericProperties::GameVersion, version);
}

void AudienceManager::SetUserPlatform(const std::string& platform) {
    SetGenericProperty(AudienceConstants::GenericProperties::Platform, platform);
}

std::vector<std::pair<std::string, std::string>> AudienceManager::GetAudienceParams() {
    State& state = Started();
    const std::lock_guard lock(state.lock);
    return {state.parameters.begin(), state.parameters.end()};
}

}  // namespace Brantel::Audience
