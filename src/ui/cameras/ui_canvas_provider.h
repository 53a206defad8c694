#pragma once

#include <vector>

#include "platform/base/ref.h"

namespace Brantel {
class Canvas;
}

namespace Brantel::Vovezur {

/// Something that draws through the pooled UI cameras. Each canvas names a template camera that says how.
class IUiCanvasProvider {
public:
    virtual const std::vector<Ref<Canvas>>& Canvases() = 0;

protected:
    ~IUiCanvasProvider() = default;
};

}  // namespace Brantel::Vovezur
