#pragma once

#include <string>

#include "core/variables/variable_provider.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/widgets/colors/color_receiver.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ChallengeGroupIconWidget;
class ChallengeHeaderScoreWidget;
class ElementColorReceiver;
class ImageLoader;
class UITimeUpdater;
struct ChallengeInstanceData;
struct ChallengeUIData;

/// The head of a challenge: its icon, title, subtitle, time left, the player's score and the info icons. The tab and
/// the screens of a challenge run initialise it with the challenge and show it.
class ChallengeHeaderWidget : public Component {
public:
    virtual void Initialize(Shared<ChallengeInstanceData> instance);
    /// The icon loads either way; the rest shows only with `showElements`.
    void UpdateVisuals(bool showElements);
    void ShowTimer(bool showElements);
    void SetSubHeader();
    std::string GetLocalizedHeadline() const;
    const Shared<ChallengeInstanceData>& Instance() const { return _challengeInstance; }

protected:
    Shared<ChallengeInstanceData> _challengeInstance;
    Shared<ChallengeUIData> _uiData;

private:
    DESCRIBED(ChallengeHeaderWidget);

    Ref<ImageLoader> _iconLoader;
    Ref<SceneObject> _headlineParent;
    Ref<BaseLocalized> _headline;
    Ref<UITimeUpdater> _timeIndicator;
    Ref<BaseLocalized> _subTitleText;
    Ref<ChallengeHeaderScoreWidget> _scoreWidget;
    /// The challenge's header schema; any challenge schema receiver.
    Ref<ElementColorReceiver> _colorSchemaReceiver;
    Ref<ChallengeGroupIconWidget> _groupIconWidget;
};

/// The header of the revive screen: shown only while the revive countdown runs.
class ChallengeReviveHeaderWidget final : public ChallengeHeaderWidget {
public:
    void Initialize(Shared<ChallengeInstanceData> instance) override;
    void OnCountdownActiveChanged(bool active);

private:
    DESCRIBED(ChallengeReviveHeaderWidget);

    void OnDisabled() override;

    GlobalBool* _countdownActive = nullptr;
    Ref<SceneObject> _mainGroup;
};

}  // namespace Brantel::Vovezur
