/*
 * Drives the interface as a finger would: input goes into `InputFeed`, frames run so that the
 * interface takes it in, and the fixture waits for navigation to come to rest. The constructor
 * puts the screen size, texts, root and colour schemas in place before the first frame runs.
 * Opening a view, tapping and going back all end in `Settle`, so a test may look at the views
 * right afterwards.
 */
#include "tests/support/game/ui_fixture.h"

#include <algorithm>

#include "app/app_managers.h"
#include "platform/canvas/ui_queries.h"
#include "platform/device/input.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene_template.h"
#include "privacy/localization/localization_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/colors/color_schemas.h"

namespace Brantel::Testing {
namespace {

/// Buttons drop a click that comes sooner than this after another.
constexpr int kFramesBetweenClicks = 16;

}  // namespace

UiFixture::UiFixture() {
    Graphics::SetScreenSize({540, 960});
    Finish(Vovezur::AppManagers::Localization().LoadDefault());
    Assets::Load<SceneTemplate>("ui_root")->Instantiate();
    // As the shared scene's setup does.
    Vovezur::UIManager::Instance()->Schemas().SetSchemas(
        Assets::Load<Vovezur::UIColorSchemaCollection>("ui_color_schemas"));
    RunFrames();
}

UiFixture::~UiFixture() {
    InputFeed::Reset();
}

std::vector<std::string> UiFixture::History() {
    std::vector<std::string> ids = Views().GetLastVisitedViewIds(0);
    std::ranges::reverse(ids);
    return ids;
}

bool UiFixture::ShowsText(std::string_view text) {
    return std::ranges::any_of(UiQueries::VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

void UiFixture::Settle() {
    // Opening only queues the navigation, so readiness alone is not enough: the queue must be
    // empty too. A timeout is recorded as a failure, but the test goes on.
    EXPECT_TRUE(RunUntil([] { return Views().IsReadyForNavigation() && !Views().HasNavigationQueued(); }));
    RunFrames();
}

void UiFixture::Open(std::string_view viewId, Shared<Vovezur::StateInfo> stateInfo) {
    Views().QueueNavigation(viewId, std::move(stateInfo));
    Settle();
}

void UiFixture::Tap(std::string_view name) {
    RunFrames(kFramesBetweenClicks);
    const std::vector<Ref<SceneObject>> tappable = UiQueries::Tappable();
    // A prefix is enough: "shop" also finds "shop_button", and the first match in the list wins.
    const auto found =
        std::ranges::find_if(tappable, [&](Ref<SceneObject> object) { return object->Name().starts_with(name); });
    // A failed assertion leaves only `Tap`; the calling test carries on, unsettled.
    ASSERT_NE(found, tappable.end()) << "no finger reaches " << name;
    const Vector2 point = *UiQueries::TapPoint(**found);
    InputFeed::PressFinger(1, point);
    RunFrameWithInput();
    InputFeed::LiftFinger(1, point);
    RunFrameWithInput();
    InputFeed::BeginFrame();
    Settle();
}

void UiFixture::PressBack() {
    InputFeed::PressKey(Key::Escape);
    RunFrameWithInput();
    InputFeed::ReleaseKey(Key::Escape);
    RunFrameWithInput();
    Settle();
}

void UiFixture::RunFrameWithInput() {
    InputFeed::BeginFrame();
    RunFrames();
}

}  // namespace Brantel::Testing
