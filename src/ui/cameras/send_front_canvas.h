#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Once the view is laid out, moves some of its elements to a canvas that is drawn further in front.
class SendFrontCanvas : public Component {
public:
    void SetFrontCanvasActive(bool active);
    /// For a component added by code, before it starts.
    void SetFrontElements(Ref<SceneObject> frontCanvasRoot, std::vector<Ref<SceneObject>> frontElements);

protected:
    void OnStart() override { StartRoutine(MoveToFront()); }
    void OnDisabled() override { SetFrontCanvasActive(false); }

private:
    DESCRIBED(SendFrontCanvas);

    Routine MoveToFront();

    /// Without one the front elements stay where they are.
    Ref<SceneObject> _frontCanvasRoot;
    std::vector<Ref<SceneObject>> _frontElements;
};

}  // namespace Brantel::Vovezur
