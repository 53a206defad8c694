/*
 * Builds the headers of the world tour screen: a plain category header, one with the featured city
 * and season timer, one that can announce an empty section, and one that opens the store when
 * there is no season. The derived Initialize methods run the base version first and then adjust
 * labels and height for their own case. Heights are changed relative to what the layout element
 * holds at that moment.
 */
#include "meta/events/world_tour/world_tour_category_widget.h"

#include <string>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_native_store_manager.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/events/season_hunt/screens/event_coins_widgets.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/state_info.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/popup_base_state_info.h"
#include "ui/translate.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(WorldTourCategoryWidget) {
    // Both labels are optional, so code that uses them, here and in derived widgets, tests them
    // first.
    FIELD(_labelText, OptionalReference());
    FIELD(_subLabelText, OptionalReference());
}

DESCRIBE(WorldTourHeaderWidget) {
    FIELD(_cityNameText);
    FIELD(_seasonTimer);
    FIELD(_eventCoinsStoreButton);
    FIELD(_seasonTimerContainer);
    FIELD(_layoutElement);
    FIELD(_seasonTimerHeight);
    METHOD(OpenInfo);
    METHOD(OpenEventCoinsStore);
}

DESCRIBE(WorldTourSectionWidget) {
    FIELD(_emptySectionContainer);
    FIELD(_emptySectionText);
    FIELD(_layoutElement);
    FIELD(_emptySectionAddedHeight);
}

DESCRIBE(WorldTourNoSeasonSectionWidget) {
    METHOD(OpenStore);
}

namespace {

bool IsSeasonExpired() {
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    // No season counts as expired, so a false result also means that CurrentSeasonHunt is not
    // null.
    return !season || season->IsExpired();
}

std::string FeaturedCityName() {
    const Shared<CityEntry> city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
    return city ? LocalizationHelper::GetCityName(*city) : std::string();
}

/// Shrinks or grows a laid-out header by `delta` units.
void AddHeight(const Ref<LayoutElement>& element, float delta) {
    if (!element) return;
    // Minimum and preferred height move together, so the layout can't keep the old space through
    // either one. With a minimum of 100 and a delta of -40, the minimum becomes 60. Calls add up,
    // since each starts from the current values.
    element->SetMin(kAxisY, element->Min(kAxisY) + delta);
    element->SetPreferred(kAxisY, element->Preferred(kAxisY) + delta);
}

}  // namespace

// Headers.

void WorldTourCategoryWidget::Initialize(const Shared<ChallengeUiCategory>& category, bool /*isEmpty*/) {
    _category = category;
    // Without a category the labels keep what the layout gave them.
    if (!category) return;
    if (!category->Label.empty() && _labelText) _labelText->SetText(Translate(category->Label));
    if (!_subLabelText) return;
    // The whole object is switched off for an empty sub label, and back on when a widget is given
    // a category that has one.
    _subLabelText->GetObject().SetActive(!category->SubLabel.empty());
    if (!category->SubLabel.empty()) _subLabelText->SetText(Translate(category->SubLabel));
}

void WorldTourHeaderWidget::Initialize(const Shared<ChallengeUiCategory>& category, bool /*isEmpty*/) {
    WorldTourCategoryWidget::Initialize(category, false);
    if (IsSeasonExpired()) {
        _eventCoinsStoreButton->GetObject().SetActive(false);
        _seasonTimerContainer->SetActive(false);
        // The timer is hidden, so the height reserved for it is given back.
        AddHeight(_layoutElement, -_seasonTimerHeight);
    } else {
        // The season can be used without a null test here, because IsSeasonExpired was false.
        _seasonTimer->Init(AppManagers::SeasonHunt().CurrentSeasonHunt()->TimeSlot.EndTime);
    }
    _cityNameText->SetText(FeaturedCityName());
    if (_eventCoinsStoreButton) _eventCoinsStoreButton->CheckEventCoinsProducts();
}

void WorldTourHeaderWidget::OpenInfo() {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiSeasonHuntInfoPopupView);
}

void WorldTourHeaderWidget::OpenEventCoinsStore() {
    // The info carries the callback to the store view, so it must be filled before the navigation
    // is queued.
    const auto info = MakeShared<StateInfoWithCallbacks>();
    // What was bought there may leave nothing more to buy.
    info->OnClose.Add(this, [this] {
        if (_eventCoinsStoreButton) _eventCoinsStoreButton->CheckEventCoinsProducts();
    });
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiEventCoinsStoreView, info);
}

void WorldTourSectionWidget::Initialize(const Shared<ChallengeUiCategory>& category, bool isEmpty) {
    // The base ignores its second argument; emptiness is handled below.
    WorldTourCategoryWidget::Initialize(category, false);
    _emptySectionContainer->SetActive(isEmpty);
    // A section with challenges needs no more than the base labels, and without a category there
    // is no text for an empty one.
    if (!isEmpty || !category) return;
    _emptySectionText->SetText(Translate(category->EmptyLabel));
    // Makes room for the message; only the minimum is raised here.
    if (_layoutElement) _layoutElement->SetMin(kAxisY, _layoutElement->Min(kAxisY) + _emptySectionAddedHeight);
    // Has to follow the base call, which has just shown the sub label if the category has one. In
    // an empty section the message takes its place.
    if (_subLabelText) _subLabelText->GetObject().SetActive(false);
}

void WorldTourNoSeasonSectionWidget::OpenStore() {
    AppCore::Instance().NativeStoreManager().OpenStore();
}

}  // namespace Brantel::Vovezur
