#pragma once

#include <vector>

#include <string>

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class ImageLoader;
class MilestoneColorReceiver;
class MilestoneProvider;
class ProfileImageLoaderWidget;
class RichTextLocalized;

/// The hint on the revive screen: a headline and a description from a milestone provider, evaluated again when a
/// language loads. Without a provider it hides its visuals.
class BaseReviveHintDisplay : public Component {
public:
    void SetData(Shared<MilestoneProvider> provider);
    void SetActive(bool active);
    bool HasMilestoneData() const;

protected:
    virtual void UpdateVisuals();
    virtual std::string GetHeaderText() const;
    virtual std::string GetDescriptionText() const;

    Ref<SceneObject> _visualsRoot;
    Ref<RichTextLocalized> _headerText;
    Ref<RichTextLocalized> _descriptionText;
    Shared<MilestoneProvider> _provider;

private:
    DESCRIBED(BaseReviveHintDisplay);
};

/// The hint for the next milestone: the rival or the challenge icon, and how much is missing to pass it.
class MilestoneReviveHintDisplay : public BaseReviveHintDisplay {
protected:
    void UpdateVisuals() override;
    std::string GetHeaderText() const override;
    std::string GetDescriptionText() const override;

private:
    DESCRIBED(MilestoneReviveHintDisplay);

    void LoadImages();
    void LoadSchema();

    /// The player's own picture, then the rival's.
    std::vector<Ref<ProfileImageLoaderWidget>> _profileImages;
    Ref<ImageLoader> _iconLoader;
    Ref<SceneObject> _rivalRoot;
    /// The icon's background, in the colours of the milestone's schema, or in its own without one.
    Ref<MilestoneColorReceiver> _colorReceiver;
};

}  // namespace Brantel::Vovezur
