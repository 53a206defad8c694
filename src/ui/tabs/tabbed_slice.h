#pragma once

#include <string>
#include <vector>

#include "ui/navigation/slice.h"
#include "ui/tabs/tabbed_slice_state_info.h"

namespace Brantel::Vovezur {

class NotificationBadge;
class RadioGroup;
class ToggleButton;

/// One page of a `TabbedSlice`. Its object is active while its tab is selected.
class TabbedPanel : public Component {
public:
    /// With none, the tab is not reported.
    std::string AnalyticsName;

    /// The badge of the panel's tab. While the panel is shown the badge hides, if it is to, and it comes back when the
    /// panel is left.
    virtual void SetNotification(Ref<NotificationBadge> node);
    /// What the badge shows counts as seen, once the panel has been shown or when it is to clear always.
    void ClearNotification();
    /// Null without one.
    const Ref<NotificationBadge>& NotificationNode() const { return _ingameNotificationNode; }
    bool IsVisited() const { return _isVisited; }
    virtual void UpdatePanel() {}
    virtual void RefreshPanel() {}
    /// The slice passes these three on to the selected panel.
    virtual void UpdateContent() {}
    virtual void ViewFullyShown() {}
    virtual bool TryCustomBackButtonHandling() { return false; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(TabbedPanel);

    Ref<NotificationBadge> _ingameNotificationNode;
    bool _alwaysClearNotifications = false;
    bool _hideNotificationOnFocus = true;
    bool _isVisited = false;
};

/// A screen of tabs. It opens on the tab of its `TabbedSliceStateInfo`, and keeps that up to date.
class TabbedSlice : public Slice {
public:
    bool InitializeRadioGroup = true;

    SliceKind Kind() const override { return SliceKind::Tabbed; }
    void UpdateContext() override;
    void ViewFullyShown() override;
    bool TryCustomBackButtonHandling() override { return _currentTab && _currentTab->TryCustomBackButtonHandling(); }

protected:
    void OnCreated() override;
    void OnPrepare() override;
    void OnNavigationContextReplace() override;
    /// An index with no panel is ignored.
    virtual void HandleTabSelected(int index);

    Ref<RadioGroup> _radioGroup;
    std::vector<Ref<TabbedPanel>> _tabPanels;
    std::vector<Ref<ToggleButton>> _toggleButtons;
    int _activeIndex = -1;
    Ref<TabbedPanel> _currentTab;
    /// Since the slice was prepared.
    std::vector<bool> _visitedTabs;
    Shared<TabbedSliceStateInfo> _stateInfo;

private:
    DESCRIBED(TabbedSlice);

    bool HasTab(int index) const { return index >= 0 && index < std::ssize(_tabPanels); }
    void ReportTab() const;

    bool _forceSingleActiveTabOnAwake = false;
};

/// The tab that a view opens on when its opener names none.
class TabbedNavigationContext : public DefaultNavigationContextBase {
public:
    Shared<StateInfo> GetStateInfo() const override { return MakeShared<TabbedSliceStateInfo>(_tabIndex); }

private:
    DESCRIBED(TabbedNavigationContext);

    int _tabIndex = 0;
};

}  // namespace Brantel::Vovezur
