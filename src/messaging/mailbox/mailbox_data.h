#pragma once

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/time/vovezur_time.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/described.h"
#include "platform/base/event.h"
#include "platform/base/ordered_map.h"
#include "ui/navigation/game_shortcut.h"

namespace Brantel::Vovezur {

struct RequirementsCollection;

/// What becomes of a game-data mail once it is read. A mail with attachments leaves the mailbox when claimed,
/// whatever its strategy; the next refresh brings a kept one back as read.
enum class MailReadStrategy {
    /// It leaves the mailbox and never comes back.
    DeleteAfterRead = 0,
    /// It stays, read, until its end time; one without an end time is never shown.
    KeepUntilExpired = 1,
    /// It stays, read, while its time window is open.
    KeepAfterRead = 2,
};

/// One button of a game-data mail.
struct MailboxEntryAction {
    /// "Link", "Shortcut", "ReadOnly" or another kind.
    std::string Type;
    /// The address of a link, or the `ShortcutLocation` name of a shortcut.
    std::string Value;
    /// "label", "color", "force_link_view", "parameters".
    std::optional<OrderedMap<std::string, std::string>> Metadata;
};

/// A mail of the game data.
struct MailBoxEntry {
    const std::string& JsonKey() const { return ID; }

    /// Equal to its key in `MailBoxData::Entries`.
    std::string ID;
    /// Absent means everybody.
    Shared<RequirementsCollection> ReceiverRequirements;
    DateTime StartTime;
    /// The unset date, `VovezurTime::MaxValueUTC`, for none.
    DateTime EndTime = VovezurTime::MaxValueUTC;
    /// Each a text key or a plain text.
    std::string Body;
    std::string Header;
    /// The older way of giving a button; `Actions`, when present, replaces them.
    std::string Link;
    std::string LinkLabel;
    ShortcutLocation GameShortcut = ShortcutLocation::None;
    std::string ShortcutData;
    std::string InboxIcon;
    std::string BodyImageUrl;
    std::string BodyImageKey;
    /// Pixels.
    int BodyImageWidth = 0;
    int BodyImageHeight = 0;
    RewardList Attachments;
    MailReadStrategy ReadStrategy = MailReadStrategy::DeleteAfterRead;
    /// Present, even empty, it replaces the link and the shortcut.
    std::optional<std::vector<Shared<MailboxEntryAction>>> Actions;
};

/// The game data section "mailbox".
struct MailBoxData {
    OrderedMap<std::string, Shared<MailBoxEntry>> Entries;
};

struct MailActor {
    std::string UID;
    std::string Name;
};

struct ImageReference {
    Shared<ImageReference> Clone() const;

    std::string URL;
    std::string Key;
    int Width = 0;
    int Height = 0;
};

/// A mail whose body may carry its link and its picture as markup: <link=URL>Label</link> becomes the link button and
/// <img url=U width=W height=H></img> the body's picture, each taken out of the text by `Process`.
struct Mail {
    bool HasAttachments() const { return !Attachments.empty(); }
    bool HasLink() const { return !Link.empty() && !LinkLabel.empty(); }
    bool HasImageReferences() const { return BodyImageReference || HeaderImageReference; }
    bool HasExpiration() const { return !VovezurTime::IsMaxValueUTC(Expires); }
    void MarkAsRead();
    /// Reads the markup of the body. A picture tag that is not three name=value parts, the last two whole numbers,
    /// changes nothing.
    void Process();
    /// 1 for null; otherwise by id.
    int CompareTo(const Mail* other) const;
    /// Attachments are cloned; the image references are shared.
    Shared<Mail> Clone() const;

    std::string ID;
    DateTime Sent;
    DateTime Expires = VovezurTime::MaxValueUTC;
    DateTime Read = VovezurTime::MaxValueUTC;
    Shared<MailActor> Sender;
    Shared<MailActor> Receiver;
    std::string Header;
    std::string Body;
    std::string Link;
    ShortcutLocation GameShortcut = ShortcutLocation::None;
    std::string ShortcutData;
    std::string LinkLabel;
    RewardList Attachments;
    Shared<ImageReference> HeaderImageReference;
    Shared<ImageReference> BodyImageReference;
    std::string InboxIcon;
    MailReadStrategy ReadStrategy = MailReadStrategy::DeleteAfterRead;
    Event<> OnChanged;
    bool IsRead = false;
};

}  // namespace Brantel::Vovezur
