#pragma once

#include "platform/base/thread_safe_event.h"

namespace Brantel::Ads {

/// The notifications of the ad provider, which the SDK's callback threads raise; the same list as the network's own.
template <class... Args>
using AdNotification = ThreadSafeEvent<Args...>;

}  // namespace Brantel::Ads
