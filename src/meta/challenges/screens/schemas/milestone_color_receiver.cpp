/*
 * Paints the background of a milestone icon with one flat colour and a two-colour gradient. A
 * schema, a challenge's schema id or the receiver's own default colours can be the source, and
 * each of these paths ends in `ApplyColorData`, the one place that touches the graphics.
 */
#include "meta/challenges/screens/schemas/milestone_color_receiver.h"

#include "meta/challenges/screens/schemas/challenge_widget_color_schema.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/canvas/graphics/image.h"
#include "ui/ui_manager.h"
#include "ui/widgets/colors/reward_color_data.h"
#include "ui/widgets/effects/gradient_effects.h"

namespace Brantel::Vovezur {

DESCRIBE(MilestoneColorReceiver) {
    FIELD(_iconBackgroundGradient, OptionalReference());
    FIELD(_iconBrackground, OptionalReference());
    FIELD(_defaultColorData);
}

// The cast goes sideways, from the schema base to an interface that a schema may implement besides
// it, so a new schema type works here once it implements `IMilestoneColorDataProvider`. Another
// schema is logged by its id and the present colours stay.
void MilestoneColorReceiver::OnApplySchema(const UIColorSchema& schema) {
    if (const auto* provider = dynamic_cast<const IMilestoneColorDataProvider*>(&schema)) {
        return ApplyColorData(provider->GetMilestoneColorData());
    }
    Diagnostics::Error("schema " + schema.ID + " is not a MilestoneColorData provider");
}

void MilestoneColorReceiver::ApplyColorData(const ColorData& data) {
    // Colour data of another kind is ignored without a log entry.
    const auto* milestone = dynamic_cast<const MilestoneColorData*>(&data);
    if (milestone == nullptr) return;
    ApplyColor(Ref<Graphic>(_iconBrackground), milestone->BgColor);
    ApplyGradients(_iconBackgroundGradient, milestone->BgGradientTop, milestone->BgGradientBottom);
}

void MilestoneColorReceiver::ApplySchemaOrDefault(const Shared<UIColorSchema>& schema) {
    if (!schema) return ApplyDefaultColors();
    OnApplySchema(*schema);
}

void MilestoneColorReceiver::ApplyChallengeSchema(std::string_view schemaId) {
    if (schemaId.empty()) return ApplyDefaultColors();
    const Shared<ChallengeWidgetColorSchema> schema =
        UIManager::Instance()->Schemas().Get<ChallengeWidgetColorSchema>(schemaId);
    // An id that finds no schema keeps the present colours, unlike an empty id or a null schema in
    // `ApplySchemaOrDefault`, which bring back the defaults.
    if (schema) OnApplySchema(*schema);
}

}  // namespace Brantel::Vovezur
