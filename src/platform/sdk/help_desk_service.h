#pragma once

#include <functional>
#include <string>

namespace Brantel {

/// Stands in for a help-desk SDK: it keeps who is logged in, the language, the push token and what was last asked
/// of it, and shows its help pages through a screen that the game supplies. Nothing leaves the machine. Main thread
/// only.
class HelpDeskService {
public:
    /// What the help pages were opened with: the configuration as JSON text.
    struct Page {
        std::string userId;
        std::string language;
        std::string configuration;
    };
    using Screen = std::function<void(const Page& page)>;
    /// Hears what the help desk reports; either handler may be empty.
    struct EventsListener {
        std::function<void(const std::string& reason)> authenticationFailed;
        /// The data is a JSON object as text, such as {"visible":true} for "widgetToggle".
        std::function<void(const std::string& name, const std::string& data)> event;
    };

    /// Maps are JSON objects as text.
    static void Install(const std::string& appId, const std::string& domain, const std::string& configuration);
    static bool IsInstalled();
    static void Login(const std::string& loginData);
    static void Logout();
    static void SetLanguage(const std::string& language);
    static void RegisterPushToken(const std::string& token);
    /// Without a screen, the page is only recorded.
    static void ShowFAQs(const std::string& configuration);
    static void SetScreen(Screen screen);
    /// Replaces the one before.
    static void SetEventsListener(EventsListener listener);

    /// Reports to the listener, as the help desk does from its own windows: the window that the game supplies says
    /// so when it shows and hides, and tests tell of unread messages or a refused user.
    static void RaiseEvent(const std::string& name, const std::string& data);
    static void FailAuthentication(const std::string& reason);

    /// For tests, and for the stand-in's own window.
    static const std::string& UserId();
    static const std::string& Language();
    static const std::string& PushToken();
    /// Empty until the pages were first opened.
    static const std::string& LastConfiguration();
    static const std::string& Domain();
    static const std::string& InstalledConfiguration();
};

}  // namespace Brantel
