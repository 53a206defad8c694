#pragma once

#include <string>

#include "ads/placements/ad_placements_manager.h"
#include "ads/services/ad_request.h"
#include "platform/base/cancellation.h"
#include "platform/base/listener.h"

namespace Brantel::Vovezur {

/// An ad that stands between two steps of a flow: the flow asks for it ahead of time and plays it when the step comes,
/// and goes on when it is over.
class IContinuationAd {
public:
    virtual ~IContinuationAd() = default;
    virtual void RequestAd(InterstitialLocation location, Ads::RequestType type,
                           CancellationTokenSource tokenSource) = 0;
    virtual void Play(const std::string& placement) = 0;
};

/// Shows nothing: asking does nothing and playing goes straight on.
class NullContinuationAd final : public IContinuationAd {
public:
    explicit NullContinuationAd(Listener<> onSuccess) : _onSuccess(std::move(onSuccess)) {}

    void RequestAd(InterstitialLocation, Ads::RequestType, CancellationTokenSource) override {}
    void Play(const std::string&) override {
        if (_onSuccess) _onSuccess();
    }

private:
    Listener<> _onSuccess;
};

}  // namespace Brantel::Vovezur
