/*
 * Turns a popup request into a navigation, either as a context that is queued or through the
 * shared shortcut parameters. What `SetExtraData` stores stays on the object, so it must be set
 * anew for each opening or the previous flag and data would be used again. Both ways ask for the
 * current copy of the view to be removed.
 */
#include "ui/popups/automatic/popup_opening.h"

#include "ui/navigation/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

namespace {

void QueueAsOnlyCopy(const Shared<NavigationContext>& context) {
    context->Set(RemoveCurrentFromStackStateInfo::Instance());
    NavigationManager::Instance().QueueNavigation(context);
}

}  // namespace

void PopupOpening::SetExtraData(bool isAutomatic, std::any data) {
    _isAutomatic = isAutomatic;
    _extraData = std::move(data);
}

Shared<NavigationContext> PopupOpening::GetContext(std::string_view viewId, StateInfos stateInfos) const {
    const auto context = MakeShared<NavigationContext>(viewId);
    for (const Shared<StateInfo>& stateInfo : stateInfos) {
        context->Set(stateInfo);
    }
    if (_isAutomatic) context->Set(AutomaticallyOpenedStateInfo::Instance());
    return context;
}

void PopupOpening::QueueNavigation(std::string_view viewId, StateInfos stateInfos) const {
    QueueAsOnlyCopy(GetContext(viewId, stateInfos));
}

void PopupOpening::QueueNavigationWithDefaults(std::string_view viewId, StateInfos stateInfos) const {
    // The defaults come after the given state infos and the automatic flag, but before the removal
    // marker that `QueueAsOnlyCopy` adds.
    const Shared<NavigationContext> context = GetContext(viewId, stateInfos);
    context->ApplyDefaults();
    QueueAsOnlyCopy(context);
}

void PopupOpening::OpenShortcut(ShortcutLocation location, std::string data) const {
    // This is one shared instance, and `Open` is handed only the location, so everything else must
    // be set on it first.
    GameShortcutParams& parameters = GameShortcutParams::Instance().WithData(std::move(data)).AsRemoveCurrent();
    if (_isAutomatic) parameters.AsAutomaticOpening();
    GameShortcut::Open(location);
}

}  // namespace Brantel::Vovezur
