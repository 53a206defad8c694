#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/navigation/navigation_context.h"
#include "ui/popups/automatic/popup_data.h"

namespace Brantel::Vovezur {

enum class ShortcutLocation;

/// A condition on a type of popup that is written in code, on top of those in the game data.
class ICustomPopupRequirement {
public:
    virtual ~ICustomPopupRequirement() = default;
    virtual bool Validate(PopupPlacement placement) const = 0;
};

/// Knows how one type of popup is opened. It may find that there is nothing to show.
class PopupOpening {
public:
    virtual ~PopupOpening() = default;

    /// Before each `Open`.
    void SetExtraData(bool isAutomatic, std::any data);
    virtual void Open(const PopupEntry& entry) = 0;

protected:
    using StateInfos = std::initializer_list<Shared<StateInfo>>;

    Shared<NavigationContext> GetContext(std::string_view viewId, StateInfos stateInfos = {}) const;
    /// These three close any earlier copy of the view.
    void QueueNavigation(std::string_view viewId, StateInfos stateInfos = {}) const;
    void QueueNavigationWithDefaults(std::string_view viewId, StateInfos stateInfos = {}) const;
    /// Through the shared shortcut parameters, with the automatic flag and the earlier copy closed.
    void OpenShortcut(ShortcutLocation location, std::string data = {}) const;

    std::any _extraData;
    bool _isAutomatic = false;
};

/// Opens the view that the entry names.
class PopupOpeningBasic final : public PopupOpening {
public:
    void Open(const PopupEntry& entry) override { QueueNavigation(entry.ViewConfig); }
};

}  // namespace Brantel::Vovezur
