#pragma once

#include <string_view>

#include "libs/core/logging/log.h"

namespace Brantel {

/// Ready loggers for shared code that has none of its own. They write only errors unless the settings say otherwise.
class AppLegacyLoggers {
public:
    static const AppLegacyLoggers& Instance();
    /// Nothing to do: the loggers are made with the object. Kept for callers that start them explicitly.
    static void InitializeLegacyLoggers() {}

    const Log Localization = ErrorsOf("Localization");
    const Log Ads = ErrorsOf("AdsManager");
    const Log UI = ErrorsOf("UI");
    const Log EngineCollections = ErrorsOf("EngineCollections");
    const Log AnimationEvents = ErrorsOf("AnimationEvents");
    const Log Utilities = ErrorsOf("Utilities");
    const Log Validation = ErrorsOf("Validation");
    const Log Meta = ErrorsOf("Meta");
    const Log PoolManager = ErrorsOf("PoolManager");
    const Log Json = ErrorsOf("Json");
    const Log EditorExtensions = ErrorsOf("EditorExtensions");
    const Log Run = ErrorsOf("Route");

private:
    AppLegacyLoggers() = default;

    static Log ErrorsOf(std::string_view channel);
};

}  // namespace Brantel
