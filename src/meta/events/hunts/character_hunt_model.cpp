/*
 * Keeps the player's character hunt progress and settles which copy wins when two profiles are
 * merged. Progress is a position in the character set plus a count of letters, with a queue of
 * completed positions waiting beside it. The mutating methods end in NotifyChanges, while the
 * merge goes from the declared merger through MergeCharacterHunt to OverrideWith, which replaces
 * all five fields together.
 */
#include "meta/events/hunts/character_hunt_model.h"

#include <algorithm>

#include "json/field_flag_attributes.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "platform/base/describe.h"
#include "profile/cloud/model_merger.h"
#include "profile/models/model_declaration.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterHuntModel) {
    FIELD(CurrentEventStart, "currentEventStart");
    FIELD(CurrentWordIndex, "currentWordIndex");
    FIELD(CurrentLetterIndex, "currentLetterIndex");
    FIELD(HasCompletedPreviousCharacter, "hasCompletedPrevious");
    FIELD(PendingCharacterRewards, "pendingCharacterRewards", kForceSerialize);
}

void CharacterHuntModel::IncrementLetterIndex() {
    ++CurrentLetterIndex;
    NotifyChanges();
}

void CharacterHuntModel::IncrementWordIndex(int cap) {
    // With a cap of 5, index 4 becomes 5 and the letters go back to 0; a further call leaves both
    // as they are.
    const int next = std::min(cap, CurrentWordIndex + 1);
    if (next != CurrentWordIndex) {
        CurrentWordIndex = next;
        CurrentLetterIndex = 0;
    }
    NotifyChanges();
}

void CharacterHuntModel::AddPendingCharacterRewards(int position) {
    PendingCharacterRewards.push_back(position);
    NotifyChanges();
}

void CharacterHuntModel::ClearPendingCharacterRewards() {
    PendingCharacterRewards.clear();
    NotifyChanges();
}

// Positions start at 0, so -1 can't be mistaken for one.
int CharacterHuntModel::PeekNextPendingCharacterReward() const {
    return PendingCharacterRewards.empty() ? -1 : PendingCharacterRewards.front();
}

// Oldest first: from {0, 2} it returns 0 and leaves {2}. An empty queue is not reported as a
// change.
int CharacterHuntModel::DequeueNextPendingCharacterReward() {
    if (PendingCharacterRewards.empty()) return -1;
    const int position = PendingCharacterRewards.front();
    PendingCharacterRewards.erase(PendingCharacterRewards.begin());
    NotifyChanges();
    return position;
}

void CharacterHuntModel::ResetForEvent(DateTime eventStartDate) {
    CurrentEventStart = eventStartDate;
    CurrentWordIndex = 0;
    CurrentLetterIndex = 0;
    HasCompletedPreviousCharacter = false;
    // Waiting positions point into the previous event's set and would name other characters in the
    // new one.
    PendingCharacterRewards.clear();
    NotifyChanges();
}

Shared<WordHuntModel> CharacterHuntModel::ToWordHuntModel() const {
    auto model = MakeShared<WordHuntModel>();
    model->CurrentLetterIndex = CurrentLetterIndex;
    return model;
}

void CharacterHuntModel::OverrideWith(const CharacterHuntModel& model) {
    CurrentEventStart = model.CurrentEventStart;
    CurrentWordIndex = model.CurrentWordIndex;
    CurrentLetterIndex = model.CurrentLetterIndex;
    HasCompletedPreviousCharacter = model.HasCompletedPreviousCharacter;
    PendingCharacterRewards = model.PendingCharacterRewards;
}

// On equal progress the other copy is taken, along with its pending rewards.
void MergeCharacterHunt(CharacterHuntModel& source, const CharacterHuntModel& other) {
    if (source.CurrentEventStart > other.CurrentEventStart) return;
    if (other.CurrentEventStart > source.CurrentEventStart) return source.OverrideWith(other);
    const auto progress = [](const CharacterHuntModel& model) {
        // The character outweighs the letters while a word has fewer than 100 of them: character 2
        // with 3 letters gives 203 and beats character 1 with 9, which gives 109.
        return model.CurrentWordIndex * 100 + model.CurrentLetterIndex;
    };
    if (progress(source) > progress(other)) return;
    source.OverrideWith(other);
}

namespace {

class CharacterHuntModelMerger final : public ModelMerger<CharacterHuntModel> {
    void MergeInner(CharacterHuntModel& source, const CharacterHuntModel& other, const MergeGameSnapshot&) override {
        MergeCharacterHunt(source, other);
    }
};

const ModelDeclaration kCharacterHunt(&ProfileModel::CharacterHunt, 1,
                                      [](ModelRules& rules) { rules.Merger<CharacterHuntModelMerger>(); });

}  // namespace
}  // namespace Brantel::Vovezur
