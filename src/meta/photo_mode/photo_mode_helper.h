#pragma once

#include <vector>

#include "platform/base/listener.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

/// Starts the device's AR and tests its support.
namespace ARInitaliseHelper {

/// Starts the AR loader and its subsystems anew; false when the device or the player's consent does not allow AR,
/// or nothing could be loaded.
bool InitializeXRLoader();
/// True when AR is allowed, its loader starts and the session ends its check ready or tracking (installing support
/// first when it must).
Task<bool> CheckARSupport();

}  // namespace ARInitaliseHelper

/// Asks, before AR starts, for the player's consent to it and for the device's support. One check runs at a time: a
/// request while one runs is refused with an error and never answered. Leaving photo mode drops the check (`Reset`).
class PhotoModeHelper final {
public:
    static constexpr auto BusyMessage = "Photo mode is checking for consent and AR support.";

    /// May open the consent view when the consent can still be asked.
    static void CheckPhotoModeConsentAndSupport(Listener<bool> callback);
    /// Opens nothing. Without consent it answers whether consent could still be asked, so that AR may be offered.
    static void CheckPhotoModeConsentAndSupportSilent(Listener<bool> callback);
    /// The consent view has closed.
    static void OnConsentClosed();
    static void TriggerARSupportCheck();
    static void InvokeARSupportCallback(bool supported);
    static bool IsChecking() { return _isCurrentlyChecking; }
    /// Forgets the check under way and those waiting for it.
    static void Reset();

private:
    /// False, with the busy error, while a check runs.
    static bool Begin(Listener<bool> callback);
    static Task<> RunSupportCheck(int generation);

    static inline Listener<bool> _arSupportCallback;
    static inline bool _isCurrentlyChecking = false;
    /// Tells a running support check that it has been replaced.
    static inline int _generation = 0;
};

}  // namespace Brantel::Vovezur
