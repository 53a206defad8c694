/*
 * Runs a screen of tabs, of which one panel is active at a time. The slice subscribes to its radio
 * group, and each valid choice goes through `HandleTabSelected`, which stores the index in the
 * shared state info, switches the panels and reports the tab. Enabling and disabling a panel in
 * turn hides and restores its badge. `OnPrepare` has to set up the state info and the visited list
 * before the group is initialized, since the handler writes to both.
 */
#include "ui/tabs/tabbed_slice.h"

#include "core/events/event_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/tabs/tab_navigation.h"
#include "ui/tabs/tabbed_slice_state_info.h"
#include "ui/widgets/buttons/notification_badge.h"
#include "ui/widgets/buttons/radio_group.h"
#include "ui/widgets/buttons/toggle_button.h"

namespace Brantel::Vovezur {

DESCRIBE(TabbedPanel) {
    FIELD(AnalyticsName);
    FIELD(_ingameNotificationNode, OptionalReference());
    FIELD(_alwaysClearNotifications);
    FIELD(_hideNotificationOnFocus);
}

void TabbedPanel::OnEnabled() {
    _isVisited = true;
    if (_ingameNotificationNode && _hideNotificationOnFocus) _ingameNotificationNode->SetEnabled(false);
}

// Enables the badge whether or not this panel had hidden it.
void TabbedPanel::OnDisabled() {
    if (_ingameNotificationNode) _ingameNotificationNode->SetEnabled(true);
}

void TabbedPanel::SetNotification(Ref<NotificationBadge> node) {
    _ingameNotificationNode = std::move(node);
    // The page that the slice opens on is shown before its tab's badge is handed over.
    if (_ingameNotificationNode && _hideNotificationOnFocus && IsActiveAndEnabled())
        _ingameNotificationNode->SetEnabled(false);
}

// Hiding a badge on focus does not clear it; this does, and a panel never shown keeps its
// notification unless it is set to clear always.
void TabbedPanel::ClearNotification() {
    if (_ingameNotificationNode && (_isVisited || _alwaysClearNotifications))
        _ingameNotificationNode->ClearNotification();
}

DESCRIBE(TabbedSlice) {
    FIELD(_radioGroup);
    FIELD(_tabPanels);
    FIELD(_toggleButtons);
    FIELD(_forceSingleActiveTabOnAwake);
    FIELD(InitializeRadioGroup);
}

DESCRIBE(TabbedNavigationContext) {
    FIELD(_tabIndex);
}

void TabbedSlice::UpdateContext() {
    Slice::UpdateContext();
    if (_currentTab) _currentTab->UpdateContent();
}

// The return also guards `ReportTab`, which uses the current tab without a check.
void TabbedSlice::ViewFullyShown() {
    Slice::ViewFullyShown();
    if (!_currentTab) return;
    _currentTab->ViewFullyShown();
    ReportTab();
}

void TabbedSlice::OnCreated() {
    Slice::OnCreated();
    if (!_forceSingleActiveTabOnAwake) return;
    bool hasActive = false;
    for (const Ref<TabbedPanel>& panel : _tabPanels) {
        // The exchange runs only for active panels and yields false for the first, which stays.
        // With panels off, on, on, only the third is switched off.
        if (panel->GetObject().IsActiveSelf() && std::exchange(hasActive, true)) panel->GetObject().SetActive(false);
    }
}

void TabbedSlice::OnPrepare() {
    _radioGroup->OnIndexChosen.Add(this, &TabbedSlice::HandleTabSelected);
    _radioGroup->InitializeToggles(false);
    _visitedTabs.assign(_tabPanels.size(), false);
    _stateInfo = FindStateInfo<TabbedSliceStateInfo>();
    if (!_stateInfo) {
        // Putting the new state info into the navigation context makes it the one that later
        // lookups find, so the tab chosen here is remembered there.
        _stateInfo = MakeShared<TabbedSliceStateInfo>();
        GetNavigationContext()->Set(_stateInfo);
    }
    // Each panel takes its tab's badge, unless the content gave it one of its own.
    for (int index = 0; index < std::ssize(_tabPanels) && index < std::ssize(_toggleButtons); ++index) {
        if (_tabPanels[index] && !_tabPanels[index]->NotificationNode() && _toggleButtons[index] &&
            _toggleButtons[index]->IngameNotificationNode()) {
            _tabPanels[index]->SetNotification(_toggleButtons[index]->IngameNotificationNode());
        }
    }
    if (InitializeRadioGroup) _radioGroup->Initialize(false, _stateInfo->SelectedIndex);
}

// Moves an already prepared slice to another tab. Without a state info, or with an index that has
// no panel, both the current tab and the old state info stay.
void TabbedSlice::OnNavigationContextReplace() {
    const Shared<TabbedSliceStateInfo> stateInfo = FindStateInfo<TabbedSliceStateInfo>();
    if (!stateInfo || !HasTab(stateInfo->SelectedIndex)) return;
    _stateInfo = stateInfo;
    const int index = stateInfo->SelectedIndex;
    HandleTabSelected(index);
    // `HasTab` checks against the panels only, and there may be fewer buttons, hence a bound of
    // its own.
    if (index < std::ssize(_toggleButtons)) _toggleButtons[index]->SetToggleState(true);
}

void TabbedSlice::HandleTabSelected(int index) {
    // A shortcut or a kept state info may name a tab that this screen has not; looked up, it would be no panel, and
    // the screen would end with every panel hidden.
    if (!HasTab(index)) return;
    _stateInfo->SelectedIndex = index;
    _activeIndex = index;
    _currentTab = _tabPanels[index];
    _visitedTabs[index] = true;
    for (const Ref<TabbedPanel>& panel : _tabPanels) {
        panel->GetObject().SetActive(panel == _currentTab);
    }
    // A tab chosen before the group is initialized makes no sound.
    if (_radioGroup->IsInitialized) EventProvider::Audio_GuiTab.DispatchEvent();
    ReportTab();
}

// Joins the two names with a dot: slice `Shop` and tab `Offers` give `Shop.Offers`.
void TabbedSlice::ReportTab() const {
    if (_currentTab->AnalyticsName.empty()) return;
    EventProvider::Ui_ChannelTabNavigation.DispatchEvent(
        {Format("{0}.{1}", SliceName(), _currentTab->AnalyticsName), NavigationManager::Instance().CurrentViewId()});
}

}  // namespace Brantel::Vovezur
