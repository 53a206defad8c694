#pragma once

namespace Brantel::Vovezur {

/// Which of the consent flow's screens this start needs, from what the data protection manager holds now.
struct AppDataConsentStatus {
    static bool AgeGateRequired();
    static bool DataConsentRequired();
    /// The notice comes with the consent question.
    static bool DataHandlingRequired() { return DataConsentRequired(); }
    static bool AnyConsentRequired() { return AgeGateRequired() || DataConsentRequired(); }
    static bool IsAttSupported();
};

}  // namespace Brantel::Vovezur
