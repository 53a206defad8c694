#!/bin/bash
# The game killed at random moments while the daily video's ad plays and while its prize is granted: after each start
# the prize (the day's first, 250 coins) was granted at most once, and the day's count of watched videos agrees with
# the coins. Then killed while a revive's ad plays and while the run goes on from it: the revive's view counted at most
# once, and the day's count of rewarded videos agrees with it. Each round plays a new UTC day. KILLS, REVIVE_KILLS and
# KILL_SEED change the counts and the moments.
source "$(dirname "$0")/../../lib/played.sh"

kills=${KILLS:-50}
revive_kills=${REVIVE_KILLS:-25}
RANDOM=${KILL_SEED:-19}
# What the menu may open by itself on the way to it, as the day brings: an offer (two of them at most, which may share a
# popup), a city's welcome, the earnings while away, a gift, the rating's request. A player closes each.
offers=(ui_promotion_buy_single_largeproduct_popup_view ui_promotion_buy_single_largeproduct_popup_view
    ui_promotion_buy_single_product_popup_view ui_promotion_buy_single_product_popup_view
    ui_promotion_bundle_with_highlight_popup_view ui_two_bundles_popup_view ui_buy_three_separate_products_popup_view
    ui_welcome_city_popup_view ui_photo_mode_try_popup_view ui_cross_promo_image_popup_view
    ui_offline_earnings_popup_view ui_surprise_gift_popup_view ui_rate_vovezur_skelvers_popup_view)

# ads_state FOLDER CLOCK: the wallet's coins and the day's watched daily videos after a start on that day.
ads_state() {
    printf '%s\n' "include $lib/boot.drive" 'wait-state profile.saving false' 'state' > "$work/ads_saved.drive"
    ./drive --clock "$2" --data-dir "$1" "$work/ads_saved.drive" > "$work/ads_saved.log" 2>&1 ||
        { cat "$work/ads_saved.log" >&2; return 1; }
    grep '^{' "$work/ads_saved.log" | jq -c '{coins: .wallet.Coins, watched: .ads.dailyVideo.watched,
        revives: .ads.placements.ReviveWithAd.today, rewarded: .ads.rewardedToday}'
}

# Watches the day's first video from the menu and takes its prize, then waits to be killed.
printf '%s\n' "include $lib/boot.drive" 'ads fill' "wait-view-closing-popups ui_main_menu_view ${offers[*]}" 'tap dailyVideo/adsButton' \
    'wait-state ads.onScreen.placement DailyVideo' 'frames 70' 'tap adCloseButton' \
    'wait-view ui_general_reward_view' 'wait-text 250 Coins' 'frames 30' 'tap singleDisplay' 'wait-view ui_daily_video_popup_view' 'wait-limit 36000' 'wait-state frame < 0' \
    > "$work/watch.drive"
for kill in $(seq "$kills"); do
    day=$(date -u -d "2025-02-01 +$kill days" +%Y-%m-%dT12:00:00Z)
    before=$(ads_state "$played" "$day") || fail "kill $kill: no start before the round"
    [[ $(jq .watched <<< "$before") == 0 ]] || fail "kill $kill: a new day begins with videos watched: $before"
    # Mostly while the ad plays, closes and its prize is given; some in the boot or at the ladder.
    delay=$((RANDOM % 1300 + 900))
    ./drive --seed "$kill" --clock "$day" --data-dir "$played" "$work/watch.drive" > "$work/watch.log" 2>&1 &
    game=$!
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -KILL "$game" 2> /dev/null || { tail -20 "$work/watch.log" >&2; fail "kill $kill: the game ended by itself"; }
    wait "$game" 2> /dev/null || true

    after=$(ads_state "$played" "$day") || fail "kill $kill at $delay ms: the game does not start again"
    watched=$(jq .watched <<< "$after")
    gained=$(($(jq .coins <<< "$after") - $(jq .coins <<< "$before")))
    ((watched <= 1)) || fail "kill $kill at $delay ms: $watched videos counted for one"
    ((gained == 250 * watched)) ||
        fail "kill $kill at $delay ms: $watched videos counted, but $gained coins gained ($before, then $after)"
    echo "kill $kill at $delay ms: watched $watched, gained $gained"
done

# Plays a run to its first crash and revives it by a watched ad, then waits to be killed.
printf '%s\n' "include $lib/boot.drive" 'ads fill' "wait-view-closing-popups ui_main_menu_view ${offers[*]}" 'tap playButton' \
    'wait-state runnerState Playing' 'wait-view ui_run_revive_view' 'tap adsButton' \
    'wait-state ads.onScreen.placement ReviveWithAd' 'frames 70' 'tap adCloseButton' 'wait-state runnerState Playing' \
    'wait-limit 36000' 'wait-state frame < 0' > "$work/revive.drive"
for kill in $(seq "$revive_kills"); do
    day=$(date -u -d "2025-06-01 +$kill days" +%Y-%m-%dT12:00:00Z)
    before=$(ads_state "$played" "$day") || fail "revive kill $kill: no start before the round"
    [[ $(jq .revives <<< "$before") == 0 ]] || fail "revive kill $kill: a new day begins with revives counted: $before"
    # Mostly from the crash to the run going on again; some in the boot or the run before the crash.
    delay=$((RANDOM % 2500 + 1200))
    ./drive --seed "$kill" --clock "$day" --data-dir "$played" "$work/revive.drive" > "$work/revive.log" 2>&1 &
    game=$!
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -KILL "$game" 2> /dev/null || { tail -20 "$work/revive.log" >&2; fail "revive kill $kill: the game ended by itself"; }
    wait "$game" 2> /dev/null || true

    after=$(ads_state "$played" "$day") || fail "revive kill $kill at $delay ms: the game does not start again"
    revives=$(jq .revives <<< "$after")
    rewarded=$(jq .rewarded <<< "$after")
    ((revives <= 1)) || fail "revive kill $kill at $delay ms: $revives revives counted for one"
    ((rewarded == revives)) ||
        fail "revive kill $kill at $delay ms: $revives revives counted, but $rewarded rewarded videos ($before, then $after)"
    echo "revive kill $kill at $delay ms: revives $revives, rewarded $rewarded"
done
