/*
 * Queues a notice when the quest manager reports a completed objective, and sets its text when the
 * notice's view is initialized.
 */
#include "meta/progress/quests/screens/quest_dropdown_visuals.h"

#include <string>

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/progress/quests/quest_manager.h"
#include "meta/progress/quests/quest_model.h"
#include "platform/base/describe.h"
#include "privacy/localization/localization_helper.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/dropdown_source.h"

namespace Brantel::Vovezur {

DESCRIBE(QuestDropdownVisuals) {
    FIELD(_labelText);
}

// The notice.

Shared<QuestDropdownData> QuestDropdownData::From(const Shared<QuestObjectiveEntry>& entry) {
    auto data = MakeShared<QuestDropdownData>();
    data->Quest = entry;
    return data;
}

void QuestDropdownVisuals::OnInitialize(const QuestDropdownData& data) {
    _quest = data.Quest;
    // The entry's key picks the text: a CompletionKey of "daily" gives
    // "ui.quests.completion_daily".
    _labelText->SetKey(CompletionKeyPrefix + (_quest ? _quest->CompletionKey : std::string{}));
}

namespace {

const DropdownSource kQuestNotices("Quests", 180, [](DropdownPanel& panel) {
    // The handler holds the panel by reference and is registered under its address, so it must be
    // removed before the panel goes.
    AppManagers::Quests().OnQuestCompleted.Add(&panel, [&panel](const Shared<QuestObjectiveEntry>& entry) {
        panel.QueueDropdown(QuestDropdownData::From(entry));
    });
});

}  // namespace

}  // namespace Brantel::Vovezur
