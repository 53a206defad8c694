#pragma once

#include <string>

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class ImageLoader;
class UITimeUpdater;
struct ChallengeInstanceData;

/// What both kinds of event widget show: the challenge's picture, title and timer.
class SharedWorldTourEventWidget : public Component {
public:
    virtual void Initialize(Shared<ChallengeInstanceData> instance) = 0;
    const Shared<ChallengeInstanceData>& Instance() const { return _instance; }
    std::string GetLocalizedTitle() const;

protected:
    void UpdateIcon();
    void UpdateTitle();

    Ref<ImageLoader> _challengeImageLoader;
    Ref<TextLabel> _titleText;
    Ref<UITimeUpdater> _timer;
    Shared<ChallengeInstanceData> _instance;

private:
    DESCRIBED(SharedWorldTourEventWidget);
};

/// A challenge that has not begun, counting down to its start.
class UpcomingWorldTourEventWidget final : public SharedWorldTourEventWidget {
public:
    void Initialize(Shared<ChallengeInstanceData> instance) override;

private:
    DESCRIBED(UpcomingWorldTourEventWidget);
};

}  // namespace Brantel::Vovezur
