#pragma once

#include "libs/core/logging/app_legacy_loggers.h"

namespace Brantel::Vovezur {

/// Where the interface writes its warnings and errors.
inline const Log& UiLog() {
    return AppLegacyLoggers::Instance().UI;
}

}  // namespace Brantel::Vovezur
