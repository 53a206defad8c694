/*
 * Binds the members of the earlier profile's event records to the keys under which the file holds
 * them. The strings belong to the stored format: a member can be renamed, but under a changed key
 * the values in existing files would no longer be found.
 */
#include "profile/legacy/profile_legacy_hunts.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ProfileLegacySeasonHuntRewardState) {
    FIELD(TierIndex, "tierIndex");
    FIELD(MainRewardStatus, "mainRewardStatus");
}

DESCRIBE(ProfileLegacySeasonHunt) {
    // Key and member differ here; the file's spelling is the one to keep.
    FIELD(TokensPickedUpThisSeason, "tokensThisSeason");
    FIELD(ThisSeasonTimeSlotId, "thisSeasonTimeSlotId");
    FIELD(RewardsThisSeason, "rewardsThisSeason");
    FIELD(ShownNewSeasonPopup, "shownNewSeasonPopup");
}

DESCRIBE(ProfileLegacyWordHunt) {
    FIELD(LastCheckedWordIndex, "lastCheckedWorkIndex");  // Misspelt so in the files.
    FIELD(CurrentStreak, "currentStreak");
    FIELD(CurrentLetterIndex, "currentLetterIndex");
}

DESCRIBE(ProfileLegacyCharacterHunt) {
    FIELD(CurrentOccurrence, "currentOccurrence");
    FIELD(CurrentWordIndex, "currentWordIndex");
    FIELD(CurrentLetterIndex, "currentLetterIndex");
    FIELD(HasCompletedPreviousCharacter, "hasCompletedPrevious");
    FIELD(PendingCharacterRewards, "pendingCharacterRewards");
}

}  // namespace Brantel::Vovezur
