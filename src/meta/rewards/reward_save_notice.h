#pragma once

namespace Brantel::Vovezur {

/// What the player is told, in place of the reward view and its "You got", when rewards that the backend pays once
/// could not be written to the disk.
namespace RewardSaveNotice {

/// Nothing was claimed: there was no room to note the claim before asking for it.
void ShowNotClaimed();
/// Given, but not on the disk yet: it is written by itself once there is room, and a kill before that asks the
/// backend for it again.
void ShowSavedLater();

}  // namespace RewardSaveNotice
}  // namespace Brantel::Vovezur
