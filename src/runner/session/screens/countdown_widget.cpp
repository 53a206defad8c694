/*
 * Shows a countdown by following two shared variables, one for whether it is up and one for its
 * number. OnCreated looks the variables up and has to run before OnEnabled, which starts listening
 * to them; OnDisabled stops it. Each new number restarts a tween that grows the text from 100 to
 * 200.
 */
#include "runner/session/screens/countdown_widget.h"

#include <string>

#include "core/variables/variable_provider.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

DESCRIBE(CountdownWidget) {
    FIELD(_labelCountdown);
    FIELD(_mainGroup);
}

void CountdownWidget::OnCreated() {
    _countdownActive = VariableProvider::GetBool(BoolVariableId::CountdownActive);
    _countdownVariable = VariableProvider::GetInt(IntVariableId::PauseCountdown);
}

void CountdownWidget::OnEnabled() {
    _countdownActive->OnChanged.Add(this, &CountdownWidget::ShowActive);
    _countdownVariable->OnChanged.Add(this, &CountdownWidget::ShowNumber);
    // The present values are read as well, since a change made while the widget was disabled went
    // unheard.
    _mainGroup->SetActive(_countdownActive->Value());
    _labelCountdown->SetText(std::to_string(_countdownVariable->Value()));
}

void CountdownWidget::OnDisabled() {
    _countdownActive->OnChanged.RemoveAll(this);
    _countdownVariable->OnChanged.RemoveAll(this);
}

void CountdownWidget::ShowActive(bool active) {
    _mainGroup->SetActive(active);
}

void CountdownWidget::ShowNumber(int number) {
    // A number that arrives before the 0.75 seconds are over would otherwise leave two tweens
    // setting the size.
    _tweener.Kill();
    _labelCountdown->SetText(std::to_string(number));
    _labelCountdown->SetFontSize(MinCountdownTextSize);
    _tweener = Tweens::Value(this, MinCountdownTextSize, MaxCountdownTextSize, CountdownTextScaleSpeed,
                             [label = _labelCountdown](float size) {
                                 if (label) label->SetFontSize(size);
                             })
                   .SetUnscaled();
}

}  // namespace Brantel::Vovezur
