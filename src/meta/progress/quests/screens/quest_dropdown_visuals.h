/*
 * Pairs the data of a quest completion notice with the view that turns it into text.
 */
#pragma once

#include "ui/notices/dropdown.h"

namespace Brantel::Vovezur {

class RichTextLocalized;
struct QuestObjectiveEntry;

/// The notice of an objective completed during a run.
struct QuestDropdownData final : DropdownData {
    static Shared<QuestDropdownData> From(const Shared<QuestObjectiveEntry>& entry);

    // Shared, so the entry stays alive even if a refresh drops it from its set while the notice
    // waits.
    Shared<QuestObjectiveEntry> Quest;
};

class QuestDropdownVisuals final : public DropdownDataVisuals<QuestDropdownData> {
public:
    static constexpr auto CompletionKeyPrefix = "ui.quests.completion_";

private:
    DESCRIBED(QuestDropdownVisuals);

    void OnInitialize(const QuestDropdownData& data) override;

    Ref<RichTextLocalized> _labelText;
    Shared<QuestObjectiveEntry> _quest;
};

}  // namespace Brantel::Vovezur
