#include <gtest/gtest.h>

#include "meta/events/world_tour/world_tour_event_widget.h"

namespace Brantel::Vovezur {
namespace {

TEST(WorldTourEventWidgetTest, AStageThatCannotMoveOnSettlesInsteadOfBeingEvaluatedWithoutEnd) {
    // Each evaluation asks to move on; the stage moves on twice and then stays, as on the last stage.
    int stage = 0;
    int evaluations = 0;
    const EventState settled = WorldTourEventWidget::SettleState(
        [&] {
            ++evaluations;
            if (stage < 2) ++stage;
            return EventState::RefreshNeed;
        },
        [&] { return stage; });
    EXPECT_EQ(settled, EventState::InProgress);
    EXPECT_EQ(evaluations, 3);

    // A stage that moves on is evaluated again, and its state is kept.
    stage = 0;
    const EventState gated = WorldTourEventWidget::SettleState(
        [&] { return ++stage < 2 ? EventState::RefreshNeed : EventState::TimeGated; }, [&] { return stage; });
    EXPECT_EQ(gated, EventState::TimeGated);
    EXPECT_EQ(stage, 2);
}

}  // namespace
}  // namespace Brantel::Vovezur
