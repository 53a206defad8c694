#!/bin/bash
# The further-played game of lib/far.sh starts cleanly and holds what it was played for: its runs, the raised
# multiplier and the collections it opens, the rally's doubler and claimed goals, the time trial's goals to claim, the
# vine rush's event coins, and photo mode past the backgrounds of its first tutorial: its welcome comes until the
# tutorial is done, and the switch to the room's camera now shows. The played game come back to in "$tour" advertises
# the vine rush on the next day, and its first run begins with the vine rush's introduction.
source "$(dirname "$0")/../../lib/played.sh"
source "$lib/far.sh"

cp -r "$far" "$work/start"
cat > "$work/start.drive" <<DRIVE
include $lib/boot.drive
wait-view ui_main_menu_view
expect-state profile.runs 12
expect-state missions.multiplier >= 2
expect-state collections.access true
expect-state wallet.EventCoins 40
expect-state challenges.all.hurdle_rally.eventItem.active true
expect-state challenges.all.hurdle_rally.tiers.2.state Claimed
expect-state challenges.all.time_trial.tiers.0.state Unclaimed
tap charactersButton
wait-view ui_characters_popup_view
wait-state crewScreen.loaded true
tap photoModeButton
wait-view ui_photo_mode_ftue_popup_view
tap acceptButton
wait-view ui_photo_mode_character_interaction_view
wait-state scene.loading false
expect-state photo.tutorial.step PhotoModeCharacters
tap arToggle
wait-state photo.state AR_CheckForCameraPermission
DRIVE
./drive --clock 2025-01-15T14:00:00Z --data-dir "$work/start" "$work/start.drive" > "$work/start.log" 2>&1 ||
    { tail -40 "$work/start.log" >&2; fail 'the further game does not start as it was left'; }
echo "the further game starts as it was left"

cp -r "$tour" "$work/tour_start"
cat > "$work/tour_start.drive" <<DRIVE
include-if-consent $lib/consent.drive
wait-boot Allow
skip-tutorial
wait-view ui_challenge_started_popup_view
expect-text Vine Rush
tap viewButton
wait-view ui_info_standard_popup_view
tap okButton
wait-view ui_generic_challenge_popup_view
tap freeTravel
wait-view ui_main_menu_city_view
expect-text Vine Rush
tap playButton
wait-view ui_plant_invasion_introduction_view
DRIVE
./drive --clock 2025-01-17T10:00:00Z --data-dir "$work/tour_start" "$work/tour_start.drive" > "$work/tour_start.log" 2>&1 ||
    { tail -40 "$work/tour_start.log" >&2; fail 'the played game come back to does not advertise the vine rush next'; }
echo "the played game come back to advertises the vine rush next"
