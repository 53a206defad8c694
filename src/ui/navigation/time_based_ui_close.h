#pragma once

#include "platform/base/ref.h"

namespace Brantel::Vovezur {

class Slice;
class UITimeUpdater;

/// A slice that implements this closes when its countdown runs out.
class ITimeBasedWidget {
public:
    virtual Ref<UITimeUpdater> GetTimeUpdaterReference() = 0;
    virtual Ref<Slice> GetOwningSlice() = 0;

protected:
    ~ITimeBasedWidget() = default;
};

/// Closes a view whose countdown has run out, as soon as that view is on top.
class TimeBasedUIClose : public Object {
public:
    explicit TimeBasedUIClose(ITimeBasedWidget& widget);

    /// Stops watching.
    void Destroy();

private:
    void OnExpired();
    void CloseIfOnTop();

    Ref<UITimeUpdater> _updater;
    Ref<Slice> _slice;
};

}  // namespace Brantel::Vovezur
