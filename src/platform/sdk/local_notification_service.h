#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/event.h"

namespace Brantel {

/// How a channel's notifications reach the player. The player may change these on a phone; here they are kept as
/// registered.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    /// 0 (none) to 4 (high): a high one pops up over what is on screen.
    int Importance = 3;
    bool CanBypassDoNotDisturb = false;
    bool CanShowBadge = true;
    bool EnableLights = false;
    bool EnableVibration = true;
    /// 1 shows it whole on the lock screen.
    int LockScreenVisibility = 1;
};

/// One notification as the service keeps it.
struct LocalNotificationRecord {
    int Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    /// Local time.
    DateTime FireTime;
    /// The count shown with it.
    int Number = 0;
};

/// Stands in for the phone's service of local notifications: channels, notifications scheduled for a local time,
/// and those shown in the tray once due. The scheduled ones are kept in a file, written whole and atomically, so that
/// they outlast the game's process as a phone's do. What comes due while the game runs is announced by
/// `OnNotificationReceived`. Nothing leaves the machine. Main thread only.
class LocalNotificationService {
public:
    /// Reads what an earlier run left scheduled; before it the service holds nothing. A damaged file counts as none.
    static void Open(const std::filesystem::path& file);
    static void RegisterChannel(const NotificationChannel& channel);
    /// Null for an unknown channel.
    static const NotificationChannel* FindChannel(const std::string& id);

    /// Schedules it on the channel under a new identifier, which it returns.
    static int Send(LocalNotificationRecord record, const std::string& channel);
    /// Under the caller's identifier, replacing one scheduled under it.
    static void SendWithId(LocalNotificationRecord record, const std::string& channel, int id);
    static void Cancel(int id);
    static void Dismiss(int id);
    static void CancelAll();
    static void DismissAll();

    /// Moves what is due at that local time to the tray, announcing each. The frame loop calls it.
    static void Update(DateTime localNow);

    /// Earliest first.
    static std::vector<LocalNotificationRecord> Scheduled();
    static const std::vector<LocalNotificationRecord>& Displayed();

    static Event<const LocalNotificationRecord&> OnNotificationReceived;
};

}  // namespace Brantel
