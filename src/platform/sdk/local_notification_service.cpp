/*
 * Keeps a schedule of notifications, saves it to a file on changes and delivers the records that
 * have come due. Open names the file and loads it, the send and cancel methods edit the schedule
 * and save it, and Update moves due records to the displayed list and raises
 * OnNotificationReceived. Only the schedule and the next id are saved; channels and displayed
 * records live in memory. Nothing fires by itself, so delivery depends on Update being called with
 * the current local time.
 */
#include "platform/sdk/local_notification_service.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/assets/files.h"
#include "platform/assets/stored_files.h"
#include "platform/base/errors.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {

Event<const LocalNotificationRecord&> LocalNotificationService::OnNotificationReceived;

namespace {

/// Far more than the reminders of an absence take, a few thousand bytes. A larger file is none of ours, and is not
/// read.
constexpr std::uintmax_t kLargestFileBytes = 1024 * 1024;

struct State {
    std::filesystem::path file;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotificationRecord> scheduled;
    std::vector<LocalNotificationRecord> displayed;
    int nextId = 1;
};

State state;

const ResetStep kReset([] {
    state = {};
    // The event lives outside the state, so resetting the state alone would leave its handlers
    // attached.
    LocalNotificationService::OnNotificationReceived.Clear();
});

nlohmann::json ToJson(const LocalNotificationRecord& record) {
    return {{"id", record.Id},
            {"channel", record.Channel},
            {"title", record.Title},
            {"text", record.Text},
            {"smallIcon", record.SmallIcon},
            {"largeIcon", record.LargeIcon},
            {"fireTime", record.FireTime.Ticks()},
            {"number", record.Number}};
}

// A missing field takes its default, but one of the wrong type makes the JSON library throw, which
// Open handles.
LocalNotificationRecord FromJson(const nlohmann::json& json) {
    LocalNotificationRecord record;
    record.Id = json.value("id", 0);
    record.Channel = json.value("channel", "");
    record.Title = json.value("title", "");
    record.Text = json.value("text", "");
    record.SmallIcon = json.value("smallIcon", "");
    record.LargeIcon = json.value("largeIcon", "");
    // Keeps the ticks within what a DateTime can hold. A stored -5 becomes 0, which makes the
    // record due at the next Update.
    const int64_t ticks = std::clamp<int64_t>(json.value("fireTime", int64_t{0}), 0, DateTime::MaxValue().Ticks());
    record.FireTime = DateTime::FromTicks(ticks, DateTimeKind::Local);
    record.Number = json.value("number", 0);
    return record;
}

/// The whole schedule, so that a crash leaves either the old one or the new.
void Save() {
    // Until Open names a file the schedule exists in memory only, and Open then discards it.
    if (state.file.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const LocalNotificationRecord& record : state.scheduled) {
        list.push_back(ToJson(record));
    }
    try {
        Files::WriteAtomically(state.file, nlohmann::json{{"nextId", state.nextId}, {"scheduled", list}}.dump());
    } catch (const IOException&) {
        // A full disk loses the reminders of this absence only; the game schedules them anew at the next one.
    }
}

void Remove(std::vector<LocalNotificationRecord>& list, int id) {
    std::erase_if(list, [id](const LocalNotificationRecord& record) { return record.Id == id; });
}

}  // namespace

void LocalNotificationService::Open(const std::filesystem::path& file) {
    state.file = file;
    // Cleared before reading, so a file that cannot be used leaves an empty schedule, not the
    // previous one. The path is kept, and the next save writes there.
    state.scheduled.clear();
    std::string text;
    try {
        text = Files::ReadStored(file, kLargestFileBytes);
    } catch (const IOException&) {
        return;
    }
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // The key has to be checked first, because indexing a constant JSON object with a missing key
    // is not allowed.
    if (!json.is_object() || !json.contains("scheduled") || !json["scheduled"].is_array()) return;
    try {
        for (const nlohmann::json& entry : json["scheduled"]) {
            if (entry.is_object()) state.scheduled.push_back(FromJson(entry));
        }
        // Never below 1, even if the file says 0 or less. It is set last, so that a failure among
        // the entries leaves the current counter alone.
        state.nextId = std::max(json.value("nextId", 1), 1);
    } catch (const nlohmann::json::exception&) {
        // All or nothing: a field of the wrong type drops the entries already loaded too, whereas
        // an entry that is no object is merely skipped above.
        state.scheduled.clear();
    }
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    // An id stays unique: registering it again replaces the old channel and moves it to the end.
    std::erase_if(state.channels, [&](const NotificationChannel& known) { return known.Id == channel.Id; });
    state.channels.push_back(channel);
}

const NotificationChannel* LocalNotificationService::FindChannel(const std::string& id) {
    const auto found = std::ranges::find(state.channels, id, &NotificationChannel::Id);
    // Points into the channel list, so it must not be kept across RegisterChannel, which can move
    // the elements.
    return found == state.channels.end() ? nullptr : &*found;
}

int LocalNotificationService::Send(LocalNotificationRecord record, const std::string& channel) {
    const int id = state.nextId;
    // Advanced before SendWithId saves, so the file already holds the following id: sending with 7
    // stores 8, and a restart does not give out 7 again. After the largest int it returns to 1,
    // avoiding overflow.
    state.nextId = state.nextId == std::numeric_limits<int>::max() ? 1 : state.nextId + 1;
    SendWithId(std::move(record), channel, id);
    return id;
}

void LocalNotificationService::SendWithId(LocalNotificationRecord record, const std::string& channel, int id) {
    record.Id = id;
    record.Channel = channel;
    // A scheduled record with the same id is replaced. Displayed ones are untouched, and the
    // channel need not be registered.
    Remove(state.scheduled, id);
    state.scheduled.push_back(std::move(record));
    Save();
}

void LocalNotificationService::Cancel(int id) {
    Remove(state.scheduled, id);
    Save();
}

void LocalNotificationService::Dismiss(int id) {
    Remove(state.displayed, id);
}

void LocalNotificationService::CancelAll() {
    state.scheduled.clear();
    Save();
}

void LocalNotificationService::DismissAll() {
    state.displayed.clear();
}

void LocalNotificationService::Update(DateTime localNow) {
    std::vector<LocalNotificationRecord> due;
    std::erase_if(state.scheduled, [&](const LocalNotificationRecord& record) {
        // A record due exactly now is delivered: at 12:00 those for 11:00 and 12:00 go, and 12:01
        // stays.
        if (record.FireTime > localNow) return false;
        due.push_back(record);
        return true;
    });
    if (due.empty()) return;
    // Saved before any handler runs, so that a crash in one does not deliver the same records
    // again after a restart.
    Save();
    // After a long absence the records arrive by fire time, and equal times keep their order in
    // the schedule.
    std::ranges::stable_sort(due, {}, &LocalNotificationRecord::FireTime);
    for (const LocalNotificationRecord& record : due) {
        // Listed first, so that a handler can find or dismiss it. The loop runs over a separate
        // list, so handlers may also send and cancel; whatever they send waits for the next
        // Update.
        state.displayed.push_back(record);
        OnNotificationReceived(record);
    }
}

std::vector<LocalNotificationRecord> LocalNotificationService::Scheduled() {
    std::vector<LocalNotificationRecord> list = state.scheduled;
    std::ranges::stable_sort(list, {}, &LocalNotificationRecord::FireTime);
    return list;
}

const std::vector<LocalNotificationRecord>& LocalNotificationService::Displayed() {
    return state.displayed;
}

}  // namespace Brantel
