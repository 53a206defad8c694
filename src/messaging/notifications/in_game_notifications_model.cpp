/*
 * Keeps the list of badge records, their seen marks and the rules for merging and patching them.
 * Adding and bulk removal only change the list, while single removal and marking as seen also call
 * NotifyChanges, and only when something changed. Lookup by path and type ties the parts together:
 * removal and merging both rely on it to treat that pair as a record's identity.
 */
#include "messaging/notifications/in_game_notifications_model.h"

#include <algorithm>

#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(UINotificationType, None, Generic, Gift, LimitedTimeOffer, Event, SeasonHunt, Challenge, LiveEvent,
              Promotion, Sale, AdReward, Calendar);

DESCRIBE(InGameNotificationInstance) {
    FIELD(Path);
    FIELD(Type);
    FIELD(CreationTime);
    FIELD(Expiration);
    FIELD(SeenPath);
    FIELD(CanBeSeen, kForceSerialize);
}

DESCRIBE(InGameNotificationsModel) {
    FIELD(CurrentNotifications);
}

// The test is a substring search: with a mark of A.B.C, marking A.B changes nothing, while a mark
// of A gives way to the longer A.B. An empty path is found in any string, so it changes nothing
// either.
bool InGameNotificationInstance::MarkPathSeen(std::string_view nodePath) {
    if (!CanBeSeen || SeenPath.find(nodePath) != std::string::npos) return false;
    SeenPath = nodePath;
    return true;
}

// The earlier creation time wins, and on a tie this record stays as it is. Path and Type are not
// copied, as the merger has already matched them.
void InGameNotificationInstance::Merge(const InGameNotificationInstance& other) {
    if (other.CreationTime >= CreationTime) return;
    CreationTime = other.CreationTime;
    Expiration = other.Expiration;
    SeenPath = other.SeenPath;
    CanBeSeen = other.CanBeSeen;
}

void InGameNotificationsModel::AddNotification(const Shared<InGameNotificationInstance>& notification) {
    CurrentNotifications.push_back(notification);
}

bool InGameNotificationsModel::RemoveAll(
    const std::function<bool(const Shared<InGameNotificationInstance>&)>& predicate) {
    return std::erase_if(CurrentNotifications, predicate) > 0;
}

bool InGameNotificationsModel::Remove(std::string_view id, UINotificationType type) {
    // Held by value, not as a reference into the list, because std::erase moves elements while it
    // still compares with it.
    const Shared<InGameNotificationInstance> found = GetById(id, type);
    if (!found) return false;
    std::erase(CurrentNotifications, found);
    NotifyChanges();
    return true;
}

Shared<InGameNotificationInstance> InGameNotificationsModel::GetById(std::string_view id,
                                                                     UINotificationType type) const {
    for (const Shared<InGameNotificationInstance>& notification : CurrentNotifications) {
        if (notification && notification->Path == id && notification->Type == type) return notification;
    }
    return nullptr;
}

bool InGameNotificationsModel::MarkAsSeen(InGameNotificationInstance& notification) {
    // The full path begins with the path of each parent node, so this one mark covers them as
    // well.
    if (!notification.MarkPathSeen(notification.Path)) return false;
    NotifyChanges();
    return true;
}

namespace {

/// The union of both lists; where both hold a path and type, the record created first wins whole, seen mark and all.
class InGameNotificationsMerger final : public ModelMerger<InGameNotificationsModel> {
    void MergeInner(InGameNotificationsModel& source, const InGameNotificationsModel& other,
                    const MergeGameSnapshot&) override {
        for (const Shared<InGameNotificationInstance>& theirs : other.CurrentNotifications) {
            if (!theirs || theirs->Path.empty()) continue;
            // Records added earlier in this loop are found too, so a duplicate in the other list
            // merges into the first instead of being added twice.
            if (const Shared<InGameNotificationInstance> mine = source.GetById(theirs->Path, theirs->Type)) {
                mine->Merge(*theirs);
            } else {
                source.AddNotification(theirs);
            }
        }
    }
};

/// Badges of older builds were kept under rules that no longer hold; the next gather pass rebuilds them from the
/// game state, so the stored ones are dropped once.
class InGameNotificationsModelCleaner final : public ModelPatcher<InGameNotificationsModel> {
    void ApplyPatchesInner(InGameNotificationsModel& model) override { model.CurrentNotifications.clear(); }
};

const ModelDeclaration kInGameNotifications(&ProfileModel::InGameNotifications, 1, [](ModelRules& rules) {
    rules.Merger<InGameNotificationsMerger>();
    rules.Patch<InGameNotificationsModelCleaner>();
});

}  // namespace

}  // namespace Brantel::Vovezur
