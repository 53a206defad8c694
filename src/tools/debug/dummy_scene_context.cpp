#include "tools/debug/dummy_scene_context.h"

#include "app/boot/generic_steps.h"
#include "app/scenes/scene_loading.h"
#include "libs/boot/bootstrap_builder.h"
#include "libs/core/settings/settings.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "tools/testlab/testlab_profiler_metrics.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(DummySceneContext) {}

DESCRIBE(DummySceneSlice) {
    FIELD(_backButton);
    // Its click does nothing, so the dummy screen leaves it out: a button that changes nothing when tapped reads as
    // broken to whoever taps it.
    FIELD(_addressablesButton, OptionalReference());
}

Shared<const IBootstrapStage> DummySceneContext::CreateBootstrapSequence() {
    BootstrapSequenceBuilder sequence(SceneId());
    AddItem<BootstrapCallback>(sequence, "OpenView", this,
                               [] { NavigationManager::Instance().QueueNavigation(kView); });
    return sequence.Build();
}

void DummySceneSlice::OnEnabled() {
    Slice::OnEnabled();
    if (_backButton) _backButton->OnClick.Add(this, &DummySceneSlice::OnBack);
}

void DummySceneSlice::OnDisabled() {
    // The addressables button has nothing to do.
    if (_backButton) _backButton->OnClick.RemoveAll(this);
    Slice::OnDisabled();
}

void DummySceneSlice::OnBack() {
    SceneLoadingDefault::Load();
}

}  // namespace Brantel::Vovezur
