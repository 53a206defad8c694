#pragma once

#include "platform/sdk/mobile_sdk_application.h"

namespace Brantel::Vovezur {

/// Connects the crash reporter to the mobile SDK once that has started. The queries are safe on any thread.
class MobileSdkInitHelper {
public:
    /// From here on every line of the log is also a breadcrumb.
    static void Initialize();

    static bool Initialized() { return MobileSdkApplication::Initialized(); }
    static SdkDependencyStatus SdkStatus() { return MobileSdkApplication::Status(); }
    static bool IsSdkAvailable() { return Initialized() && SdkStatus() == SdkDependencyStatus::Available; }

private:
    static void OnCheckDependencies(SdkDependencyStatus status);
};

}  // namespace Brantel::Vovezur
