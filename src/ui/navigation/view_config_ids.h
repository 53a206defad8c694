/*
 * Gives code a constant for each view id, so that a mistyped name fails to compile where a
 * mistyped literal would go unnoticed. The constants belong to the struct and not to an object,
 * and need no instance. The struct passes itself to its base as a template argument, which gives
 * it a base class of its own. The group at the end is built from the constants rather than from
 * literals, so a changed id carries over to it.
 */
#pragma once

#include "json/reflection/string_enum_ids.h"

namespace Brantel::Vovezur {

/// The id of every view, which is also the content key of its `ViewConfig`.
struct ViewConfigIds : StringEnumIds<ViewConfigIds> {
    // With `auto` these constants are plain `const char*`, so `==` between two of them compares
    // addresses. Compare through `std::string_view` for exact text, or through `ViewConfigId`,
    // which ignores case. This constant also drops the `_view` that its id ends with: an id cannot
    // be worked out from the constant's name.
    static constexpr auto UiGetSingleReward = "ui_get_single_reward_view";
    static constexpr auto UiGetSingleRewardTopRunView = "ui_get_single_reward_top_run_view";
    static constexpr auto UiLootBoxContentPopupView = "ui_loot_box_content_popup_view";
    static constexpr auto UiTutorialView = "ui_tutorial_view";
    static constexpr auto UiPromotionBuySingleProductPopupView = "ui_promotion_buy_single_product_popup_view";
    // The id writes `largeproduct` as one word. Only differences in case are forgiven, so
    // `large_product` would be another id.
    static constexpr auto UiPromotionBuySingleLargeProductPopupView = "ui_promotion_buy_single_largeproduct_popup_view";
    static constexpr auto UiPromotionBundleWithHighlightPopupView = "ui_promotion_bundle_with_highlight_popup_view";
    static constexpr auto UiBuyZidirazPopupView = "ui_buy_zidiraz_popup_view";
    static constexpr auto UiBuyThreeSeparateProductsPopupView = "ui_buy_three_separate_products_popup_view";
    static constexpr auto UiTwoBundlesPopupView = "ui_two_bundles_popup_view";
    static constexpr auto UiDataConsentView = "ui_data_consent_view";
    static constexpr auto UiSeasonHuntInfoPopupView = "ui_season_hunt_info_popup_view";
    static constexpr auto UiWelcomeCityPopupView = "ui_welcome_city_popup_view";
    static constexpr auto UiFtueCloudSavePopupView = "ui_ftue_cloud_save_popup_view";
    static constexpr auto UiFtueConnectFbCollectCharacterView = "ui_ftue_connect_fb_collect_character_view";
    static constexpr auto UiFtueFacebookView = "ui_ftue_facebook_view";
    static constexpr auto UiFtueHoverboardsView = "ui_ftue_hoverboards_view";
    static constexpr auto UiFtueTokenBoxView = "ui_ftue_token_box_view";
    static constexpr auto UiUpdateAppPopupView = "ui_update_app_popup_view";
    static constexpr auto UiRateVovezurSkelversPopupView = "ui_rate_vovezur_skelvers_popup_view";
    // This id and the next two share the start `ui_main_menu`, so a test for that prefix matches
    // all three views. Compare whole ids to pick out one.
    static constexpr auto UiMainMenuView = "ui_main_menu_view";
    static constexpr auto UiMainMenuCityView = "ui_main_menu_city_view";
    static constexpr auto UiMainMenuFtueView = "ui_main_menu_ftue_view";
    static constexpr auto UiDailyVideoPopupView = "ui_daily_video_popup_view";
    static constexpr auto UiSettingsView = "ui_settings_view";
    static constexpr auto UiChangeLanguageView = "ui_change_language_view";
    static constexpr auto UiChangeMusicView = "ui_change_music_view";
    static constexpr auto UiChangeTopRunCountryView = "ui_change_top_run_country_view";
    // A separate view from `UiChangeLanguageView`, with its own `ViewConfig`; a change to the
    // config of one does not reach the other.
    static constexpr auto UiChangeLanguagePopupView = "ui_change_language_popup_view";
    static constexpr auto UiDebugSettingsView = "ui_debug_settings_view";
    static constexpr auto UiDebugSpawnSettingsView = "ui_debug_spawn_settings_view";
    static constexpr auto UiDebugAchievementSettingsView = "ui_debug_achievement_settings_view";
    static constexpr auto UiDebugView = "ui_debug_view";
    static constexpr auto UiSkipTutorialDebugView = "ui_skip_tutorial_debug_view";
    static constexpr auto UiRunDebugView = "ui_run_debug_view";
    // Ends in `_scene`, so code must not take `_view` as the mark of a view id.
    static constexpr auto UIDummyScene = "ui_dummy_scene";
    static constexpr auto UiFacebookConnectPopupView = "ui_facebook_connect_popup_view";
    // This one, and not the popup below, is a member of `MeMenuConfigGroup`.
    static constexpr auto UiBoostsView = "ui_boosts_view";
    static constexpr auto UiBoostsPopupView = "ui_boosts_popup_view";
    static constexpr auto UiStoreView = "ui_store_view";
    static constexpr auto UiMiniStoreView = "ui_mini_store_view";
    static constexpr auto UiEventCoinsStoreView = "ui_event_coins_store_view";
    static constexpr auto UiNonConsumableInspectPopupView = "ui_non_consumable_inspect_popup_view";
    static constexpr auto UiDeferredIapWindowPopupView = "ui_deferred_iap_window_popup_view";
    static constexpr auto UiConsumableInspectPopupView = "ui_consumable_inspect_popup_view";
    static constexpr auto UiNotEnoughCoinsOrKeysView = "ui_not_enough_coins_or_keys_view";
    static constexpr auto UiNotEnoughOtherCurrencyView = "ui_not_enough_other_currency_view";
    static constexpr auto UiNotEnoughEventCoinsView = "ui_not_enough_event_coins_view";
    // Differs from the id above only by `_currency`. Both compile anywhere an id is taken, so a
    // mix-up shows only when the wrong view opens.
    static constexpr auto UiNotEnoughEventCoinsCurrencyView = "ui_not_enough_event_coins_currency_view";
    static constexpr auto UiMultiplierUpgradePopupView = "ui_multiplier_upgrade_popup_view";
    static constexpr auto UiCharactersPopupView = "ui_characters_popup_view";
    static constexpr auto UiBoardsPopupView = "ui_boards_popup_view";
    static constexpr auto UiTopRunAndLeaderboardsView = "ui_top_run_and_leaderboards_view";
    static constexpr auto UiGetResultView = "ui_get_result_view";
    static constexpr auto UiQuestsView = "ui_quests_view";
    static constexpr auto UiMissionsView = "ui_missions_view";
    static constexpr auto UiMissionsOverlayView = "ui_missions_overlay_view";
    static constexpr auto UiAchievementsView = "ui_achievements_view";
    static constexpr auto UiAchievementRewardView = "ui_achievement_reward_view";
    static constexpr auto UiChallengeAdRewardPopupView = "ui_challenge_ad_reward_popup_view";
    static constexpr auto UiChallengeStartedPopupView = "ui_challenge_started_popup_view";
    static constexpr auto UiGenericChallengePopupView = "ui_generic_challenge_popup_view";
    // Here `popup` comes right after `ui_`, and there is no `_view` at the end.
    static constexpr auto UiEventsMissedRewards = "ui_popup_events_missed_rewards";
    static constexpr auto UiSelectCrewPopupView = "ui_select_crew_popup_view";
    static constexpr auto UiMailboxView = "ui_mailbox_view";
    static constexpr auto UiMailboxContentView = "ui_mailbox_content_view";
    static constexpr auto UiWordHuntView = "ui_word_hunt_view";
    static constexpr auto UiSeasonHuntView = "ui_season_hunt_view";
    static constexpr auto UiSkipSeasonTierView = "ui_skip_season_tier_view";
    static constexpr auto UiNewSeasonHuntPopupView = "ui_new_season_hunt_popup_view";
    static constexpr auto UiSeasonEndPopupView = "ui_season_end_popup_view";
    // The whole of this id is also the start of four others: those for hints, time limited,
    // mystery hurdle and challenge difficulty. A prefix test for the run view would accept them as
    // well.
    static constexpr auto UiRunView = "ui_run_view";
    static constexpr auto UiRunViewHints = "ui_run_view_hints";
    static constexpr auto UiPauseView = "ui_pause_view";
    static constexpr auto UiRunReviveView = "ui_run_revive_view";
    static constexpr auto UiRunReviveTimeLimitedView = "ui_run_revive_time_limited_view";
    static constexpr auto UiNewHighScoreView = "ui_new_high_score_view";
    static constexpr auto UiEndRunView = "ui_end_run_view";
    static constexpr auto UiCelebrationView = "ui_celebration_view";
    static constexpr auto UiOfflineEarningsRewardedPopupView = "ui_offline_earnings_rewarded_popup_view";
    static constexpr auto UiSurpriseGiftRewardedPopupView = "ui_surprise_gift_rewarded_popup_view";
    static constexpr auto UiTimedRichesRewardedPopupView = "ui_timed_riches_rewarded_popup_view";
    static constexpr auto UiDialogWindowPopupView = "ui_dialog_window_popup_view";
    // Not the same as `UiEmptySliceView` further down. Whatever its name, a view needs a slice in
    // its config to be opened.
    static constexpr auto UiEmptyView = "ui_empty_view";
    static constexpr auto UiClaimCalendarRewardView = "ui_claim_calendar_reward_view";
    static constexpr auto UiCalendarPopupView = "ui_calendar_popup_view";
    static constexpr auto UiCrossPromoVideoPopupView = "ui_cross_promo_video_popup_view";
    static constexpr auto UiCrossPromoImagePopupView = "ui_cross_promo_image_popup_view";
    static constexpr auto UiVideoPopupView = "ui_video_popup_view";
    static constexpr auto UiWorldTourView = "ui_world_tour_view";
    static constexpr auto UiChallengeCompletedPopupView = "ui_challenge_completed_popup_view";
    static constexpr auto UiEmptySliceView = "ui_empty_slice_view";
    static constexpr auto UiRunViewTimeLimited = "ui_run_view_time_limited";
    static constexpr auto UiDataProtectionPopupView = "ui_data_protection_popup_view";
    static constexpr auto UiRewardListPopupView = "ui_reward_list_popup_view";
    static constexpr auto UiGeneralRewardView = "ui_general_reward_view";
    static constexpr auto UiRunViewMysteryHurdle = "ui_run_view_mystery_hurdle";
    static constexpr auto UiRunViewChallengeDifficulty = "ui_run_view_challenge_difficulty";
    static constexpr auto UiDialogPopupView = "ui_dialog_popup_view";
    static constexpr auto UiAdsInfoPopupView = "ui_ads_info_popup_view";
    // From here to the end of the photo mode ids the constants begin with `UI` instead of `Ui`,
    // which matters to the compiler. The ids themselves keep the lower-case `ui_`.
    static constexpr auto UIInterstitialView = "ui_interstitial_view";
    static constexpr auto UIRewardedVideoView = "ui_rewarded_video_view";
    static constexpr auto UICollectionsMainView = "ui_collections_main_view";
    static constexpr auto UICollectionsMeterPopup = "ui_collections_meter_popup_view";
    // The id has `popup` in front, while the one above has it just before `_view`.
    static constexpr auto UIAdTokenMultiplierPopup = "ui_popup_ad_token_multiplier_view";
    static constexpr auto UIPhotoMode = "ui_photo_mode_view";
    // Plural in the constant, singular `character` in the id.
    static constexpr auto UIPhotoModeCharacters = "ui_photo_mode_character_view";
    static constexpr auto UIPhotoModeCapturePreview = "ui_photo_mode_capture_preview_view";
    static constexpr auto UIPhotoModeFTUEPopup = "ui_photo_mode_ftue_popup_view";
    static constexpr auto UIPhotoModeTryPopup = "ui_photo_mode_try_popup_view";
    // The id says `storage_space` where the constant says `StorageLow`, so a search of content for
    // the constant's wording finds nothing.
    static constexpr auto UIPhotoModeStorageLowPopup = "ui_photo_mode_storage_space_popup_view";
    static constexpr auto UIPhotoModeARWarningPopup = "ui_photo_mode_ar_warning_popup_view";
    static constexpr auto UIPhotoModeARUnavailablePopup = "ui_photo_mode_ar_unavailable_popup_view";
    static constexpr auto UIPhotoModeInfoPopup = "ui_photo_mode_info_popup_view";
    // The id has `ar_` before `camera`, which the constant leaves out; the storage permission id
    // below has no such part.
    static constexpr auto UIPhotModeCameraPermissionPopup = "ui_photo_mode_ar_camera_permission_popup_view";
    static constexpr auto UIPhotoModeStoragePermissionPopup = "ui_photo_mode_storage_permission_popup_view";
    // Only `_prerequest` sets this id apart from the one above. They are two views with a config
    // each.
    static constexpr auto UIPhotoModeStoragePreRequestPermissionPopup =
        "ui_photo_mode_storage_permission_prerequest_popup_view";
    // Singular `background` in the id, and again the start of the id that follows.
    static constexpr auto UIPhotoModeBackgrounds = "ui_photo_mode_background_view";
    static constexpr auto UIPhotoModeBackgroundInteraction = "ui_photo_mode_background_interaction_view";
    static constexpr auto UIPhotoModeScanning = "ui_photo_mode_scanning_view";
    static constexpr auto UIPhotoModeCharacterPlacement = "ui_photo_mode_character_placement_view";
    static constexpr auto UIPhotoModeNoSurface = "ui_photo_mode_no_surface_view";
    static constexpr auto UIPhotoModeCharacterInteraction = "ui_photo_mode_character_interaction_view";
    static constexpr auto UiInfoStandardPopupView = "ui_info_standard_popup_view";
    static constexpr auto UiInfoBigFlavourImagePopupView = "ui_info_big_flavour_image_popup_view";
    static constexpr auto UiInfoWithHeadlinePopupView = "ui_info_with_headline_popup_view";
    // This id and the two after it have no `popup`, though their constants end in `PopupView`.
    // Whether a view behaves as a popup is decided by `ViewConfig::Occlusion`, never by the
    // wording of its id.
    static constexpr auto UiMissionInfoPopupView = "ui_info_missions_view";
    static constexpr auto UiCollectionsInfoPopupView = "ui_info_collections_view";
    static constexpr auto UiSeasonCrewInfoPopupView = "ui_info_season_crew_view";
};

/// Views that are tabs of one screen; see `NavigationManager::QueueOrUpdate`.
struct ViewConfigGroups {
    // As `std::string_view` the members compare by text, and their lengths are fixed at compile
    // time: `ui_boosts_view` is held as 14 characters. Unlike `ViewConfigId`, this comparison
    // respects case, so an id from content that is written in another case would not match a
    // member directly. The views point at string literals, which live as long as the program, so
    // they can be kept without copying.
    static constexpr std::string_view MeMenuConfigGroup[] = {
        ViewConfigIds::UiCharactersPopupView, ViewConfigIds::UiBoardsPopupView, ViewConfigIds::UiBoostsView,
        ViewConfigIds::UICollectionsMainView};
};

}  // namespace Brantel::Vovezur
