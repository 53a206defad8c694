#pragma once

#include "app/app_managers.h"
#include "privacy/settings/settings_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

/// The player's settings; null until the profile is loaded.
inline Shared<SettingsModel> CurrentSettings() {
    const Shared<ProfileModel> profile = AppManagers::HasInstance() ? AppManagers::Profiles().Current() : nullptr;
    return profile ? profile->Settings : nullptr;
}

/// Calls a listener when one of the settings' events is raised, and whenever a profile is loaded or merged.
class SettingsWatcher : public Object {
public:
    SettingsWatcher(Event<> SettingsModel::* event, Listener<> listener)
        : _event(event), _listener(std::move(listener)) {
        AppManagers::Profiles().OnProfileLoaded.Add(this, &SettingsWatcher::OnProfileChanged);
        AppManagers::Profiles().OnProfileMerged.Add(this, &SettingsWatcher::OnProfileChanged);
        Subscribe();
    }

private:
    void Subscribe() {
        const Shared<SettingsModel> settings = CurrentSettings();
        if (!settings) return;
        Event<>& event = (*settings).*_event;
        event.RemoveAll(this);
        event.Add(this, [this] { _listener(); });
    }

    void OnProfileChanged() {
        Subscribe();
        _listener();
    }

    Event<> SettingsModel::* _event;
    Listener<> _listener;
};

}  // namespace Brantel::Vovezur
