/*
 * Shows the countdown to a section's next set, or hides its own object when ShouldShow finds that
 * no later set is due. SetData applies that test first, then picks the text by section type and
 * counts down to the active set's EndTime.
 */
#include "meta/progress/quests/screens/quest_countdown_widget.h"

#include "meta/progress/quests/quest_data_collection.h"
#include "meta/progress/quests/quest_manager.h"
#include "platform/base/describe.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(QuestCountdownWidget) {
    FIELD(_timer);
}

namespace {

constexpr auto NextBatchAppendingKey = "ui.quests.next_batch_appending";

constexpr auto NextBatchRotatingKey = "ui.quests.next_batch_rotating";

}  // namespace

// The countdown row.

bool QuestCountdownWidget::ShouldShow(const QuestSectionInstanceData& state) {
    // A set that lasts to the season's end or beyond has no successor.
    if (state.GlobalEndTime() <= state.ActiveQuestSet->EndTime) return false;
    if (state.Type == QuestSectionType::Rotating) return true;
    if (state.Type != QuestSectionType::Appendable) return false;
    const Shared<QuestDataCollection>& data = QuestManager::Data();
    const Shared<QuestSectionData> section = data ? data->GetQuestSection(state.Id) : nullptr;
    // With three sets, index 1 passes (2 < 3) and index 2 does not.
    return section && state.CurrentSetIndex + 1 < section->TotalSets();
}

void QuestCountdownWidget::SetData(const QuestSectionInstanceData& state) {
    const bool show = ShouldShow(state);
    GetObject().SetActive(show);
    if (!show) return;
    _timer->ClearLast();
    _timer->SetTextKey(state.Type == QuestSectionType::Appendable ? NextBatchAppendingKey : NextBatchRotatingKey);
    _timer->Init(state.ActiveQuestSet->EndTime);
}

}  // namespace Brantel::Vovezur
