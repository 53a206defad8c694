#pragma once

#include "ui/widgets/colors/color_receiver.h"
#include "ui/widgets/colors/reward_color_data.h"

namespace Brantel {
class Image;
}

namespace Brantel::Vovezur {

class GradientImageEffect;

/// A schema that also gives milestone colours, as a milestone icon's background takes them.
struct IMilestoneColorDataProvider {
    virtual ~IMilestoneColorDataProvider() = default;
    virtual const MilestoneColorData& GetMilestoneColorData() const = 0;
};

/// Paints a milestone icon's background from any schema that gives milestone colours, or from `MilestoneColorData`,
/// or from its own default colours.
class MilestoneColorReceiver final : public DefaultUIElementColorReceiver {
public:
    void ApplyColorData(const ColorData& data) override;
    void ApplyDefaultColors() { ApplyColorData(_defaultColorData); }
    /// An empty id paints the default colours; a schema that is no milestone provider paints nothing.
    void ApplyChallengeSchema(std::string_view schemaId);
    /// The schema's milestone colours, or the default colours when there is no schema.
    void ApplySchemaOrDefault(const Shared<UIColorSchema>& schema);

private:
    DESCRIBED(MilestoneColorReceiver);

    void OnApplySchema(const UIColorSchema& schema) override;

    Ref<GradientImageEffect> _iconBackgroundGradient;
    Ref<Image> _iconBrackground;
    MilestoneColorData _defaultColorData;
};

}  // namespace Brantel::Vovezur
