/*
 * Separates the game from the way connectivity is found out. Callers either ask for the current
 * state or subscribe to OnChanged, and an implementation reports its changes through NotifyChange.
 * The native version takes its answers from a shared listener, so it has to be initialized before
 * they are of use.
 */
#pragma once

#include "libs/core/logging/log.h"
#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"

namespace Brantel {
class IHttpRequester;
// A scoped enum is an int underneath unless declared otherwise, so this is enough to return it by
// value.
enum class NetworkStatus;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Knows whether the internet can be reached.
class AbstractNetworkCheck : public Object {
public:
    virtual void Initialize(Shared<IHttpRequester> requester, Log logger) = 0;
    virtual bool IsAvailable() const = 0;
    virtual DateTime ServerUtcTime() const = 0;
    virtual bool HasServerTime() const = 0;
    virtual int LastInternetCheckTimeMS() const = 0;
    virtual NetworkStatus Status() const = 0;

    void NotifyChange(bool available) const { OnChanged(available); }
    // Tells the subscribers that the internet is there without asking IsAvailable, which may still
    // say false.
    void ForceOnlineNotification() const { NotifyChange(true); }

    Event<bool> OnChanged;
};

/// Asks the `NetworkConnectionListener`, which it starts and which ends with it.
class NativeNetworkCheck final : public AbstractNetworkCheck {
public:
    ~NativeNetworkCheck() override;

    void Initialize(Shared<IHttpRequester> requester, Log logger) override;
    bool IsAvailable() const override;
    DateTime ServerUtcTime() const override;
    bool HasServerTime() const override;
    int LastInternetCheckTimeMS() const override;
    NetworkStatus Status() const override;

private:
    Log _logger;
};

}  // namespace Brantel::Vovezur
