#pragma once

#include <string>

#include "libs/core/logging/log.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class HelpDeskService;
}  // namespace Brantel

namespace Brantel::HelpDesk {

enum class CustomIssueFieldType { SingleLine = 0, Multiline = 1, Number = 2, Dropdown = 3, Date = 4, Boolean = 5 };

/// The help-desk account, from the settings "help_desk_settings".
struct HelpDeskSettings {
    void MergeSettings(const HelpDeskSettings& other);

    std::string DomainName = "help.brantel.localhost";
    std::string AndroidAppID;
    std::string iOSAppID;
    bool Debug = false;
};

/// A map handed to the help desk. Builders share it: what one adds, the others see.
class HelpDeskMap {
public:
    HelpDeskMap();
    ~HelpDeskMap();
    HelpDeskMap(const HelpDeskMap&) = delete;
    HelpDeskMap& operator=(const HelpDeskMap&) = delete;

    std::string ToJson() const;
    bool Contains(const std::string& key) const;

    struct Data;
    std::unique_ptr<Data> data;
};

class HelpDeskLoginDataBuilder {
public:
    HelpDeskLoginDataBuilder& WithUserId(const std::string& id);
    const Shared<HelpDeskMap>& Build() const { return _map; }

private:
    Shared<HelpDeskMap> _map = MakeShared<HelpDeskMap>();
};

/// Throws `ArgumentException` for a name that the map holds already.
class HelpDeskMetadataBuilder {
public:
    explicit HelpDeskMetadataBuilder(Shared<HelpDeskMap> map = nullptr);

    HelpDeskMetadataBuilder& WithCustomIssueField(const std::string& name, CustomIssueFieldType type,
                                                  const std::string& value);
    HelpDeskMetadataBuilder& WithCustomIssueField(const std::string& name, int64_t value);
    HelpDeskMetadataBuilder& WithCustomIssueField(const std::string& name, bool value);
    HelpDeskMetadataBuilder& WithGenericField(const std::string& name, const std::string& value);
    HelpDeskMetadataBuilder& WithDebugEnabled();
    HelpDeskMetadataBuilder& WithPrivacyEnabled();
    const Shared<HelpDeskMap>& Build() const { return _map; }

private:
    Shared<HelpDeskMap> _map;
};

/// Raises `OnAppPause` from the application's pause callback, for the help desk, which has no scene object.
class ApplicationPauseWatcher final : public Component {
public:
    Event<bool> OnAppPause;

private:
    void OnApplicationPause(bool paused) override { OnAppPause(paused); }
};

/// The game's way to the help desk. Main thread only.
class HelpDeskWrapper {
public:
    static void Init(Log logger, const HelpDeskSettings& settings, Shared<HelpDeskMap> configuration);
    static bool CheckSdkAvailable() { return true; }
    /// The help desk itself, for what the wrapper does not pass on.
    static HelpDeskService& Help();
    static void Login(const Shared<HelpDeskMap>& loginData);
    static void Logout();
    static void SetLanguage(const std::string& language);
    static void ShowFAQs(bool isCoppaUser, Shared<HelpDeskMap> configuration);
    /// Adds the full-privacy flag for a COPPA user.
    static void TryAddPrivacyFlag(bool isCoppaUser, Shared<HelpDeskMap>& configuration);
    static void RegisterPushToken(const std::string& token);
    static bool IsLoggedIn();
    static void SetIsLoggedIn(bool loggedIn);
    static bool IsUIVisible();
    static void SetIsUIVisible(bool visible);
    static int UnreadMessagesCount();

    /// The help desk's callbacks, which `Init` registers with it. The data is a JSON object as text.
    static void OnHelpDeskAuthError(const std::string& reason);
    static void OnHelpDeskEvent(const std::string& name, const std::string& data);

    static Event<bool>& OnUIToggle();
    static Event<std::string>& OnAuthenticateError();
    static Event<std::string, std::string>& OnEvent();
    static Event<int>& OnUnreadMessageCountUpdated();
};

}  // namespace Brantel::HelpDesk
