#pragma once

#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "ui/feedback/ui_feedback_queue.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseProgressWidget;
class ChallengeProgressWidget;
class EndRunCoinWidget;
class SeasonHuntProgressWidget;

/// Counts a finished run's score, coins and keys up in front of the player, with count sounds, in unscaled time.
class EndRunSequence final : public Component {
public:
    /// How long a count from `current` to `target` takes: a base, a share per whole step of `per` units, and a cap. A
    /// forced duration of 0 or more replaces it.
    static float CountDuration(int current, int target, float minimum, float perStep, int step, float cap,
                               float forced = -1);

    void Init();
    void StartSequence();
    /// Shows the final numbers at once, without telling `OnSequenceDone`.
    void SkipToEnd();
    void ShowBonusCoins();
    void KillSequence();
    void HideProgressWidget();
    void SetScoreText(Ref<TextLabel> text) { _scoreValueText = std::move(text); }
    const Ref<TextLabel>& ScoreText() const { return _scoreValueText; }
    void SetOverrideTargetScore(int score) { _overrideTargetScore = score; }
    int GetTargetScore() const;
    bool HasCompletedOnce() const { return _hasCompletedOnce; }
    bool IsRunning() const { return _endRunSequence.IsActive(); }
    float TotalScoreCountDuration() const { return _totalScoreCountDuration; }
    /// What the texts show now.
    int DisplayedScore() const { return _currentScore; }
    int DisplayedCoins() const { return _currentCoins; }

    Event<> OnSequenceDone;

protected:
    void OnDestroyed() override { KillSequence(); }

private:
    DESCRIBED(EndRunSequence);

    float ScoreDuration(int target) const;
    float CoinDuration(int target) const;
    float KeyDuration(int target) const;
    void AppendScoreCount(TweenSequence& sequence, int target, float seconds, bool join);
    void AppendCoinCount(TweenSequence& sequence, int target, float seconds);
    void AppendSyncedCount(TweenSequence& sequence, int coins, int score, float seconds);
    void AppendKeyCount(TweenSequence& sequence, int target, float seconds);
    void WriteScore();
    void WriteCoins();
    /// The score with the coins' worth and the coins with the bonus, at once.
    void ShowFinalNumbers();
    void Finish();
    /// Shows the season bar as it stood before the run, when a season is running; true when it is shown.
    bool ShowSeasonHuntProgress();
    void StartProgressAnimation(const Ref<BaseProgressWidget>& progress);

    Ref<EndRunCoinWidget> _endRunCoinWidget;
    /// Shown and filled outside challenges, while a season runs.
    Ref<SeasonHuntProgressWidget> _seasonHuntProgress;
    /// Shown and filled in its place during a challenge that is not the default one.
    Ref<ChallengeProgressWidget> _challengeProgress;
    Ref<TextLabel> _scoreValueText;
    bool _splitScoreFromCoinScore = true;
    Ref<TextLabel> _coinValueText;
    Color _coinsColorAfterDoubling{1, 235 / 255.0f, 4 / 255.0f, 1};
    float _initialDelay = 0.5f;
    float _multiplierPopDelay = 0.5f;
    float _pauseBetweenCount = 0.5f;
    float _scoreCountTimePerThousand = 0.2f;
    float _minScoreCountTime = 0.5f;
    float _scoreCountTimeCap = 2;
    float _coinCountTimePerHundred = 0.2f;
    float _keysCountTimePerHundred = 0.2f;
    float _minCoinCountTime = 0.5f;
    float _minKeysCounttime = 0.5f;
    float _coinCountTimeCap = 0.2f;
    float _keysCountTimeCap = 0.2f;
    float _bonusCoinDelay = 0.2f;
    float _colorChangeTime = 0.2f;

    TweenSequence _endRunSequence;
    Tween _claimPopWait;
    int _currentScore = 0;
    int _currentCoins = 0;
    int _currentKeys = 0;
    int _overrideTargetScore = 0;
    bool _usesChallengeProgress = false;
    float _totalScoreCountDuration = 0;
    bool _hasCompletedOnce = false;
};

/// The count-up as a step of the end-of-run screen's feedback queue.
class EndRunSequenceUIFeedback final : public UIEnqueueFeedback {
public:
    explicit EndRunSequenceUIFeedback(Ref<EndRunSequence> sequence) : _sequence(std::move(sequence)) {}

    void Execute() override;
    void Dismiss() override;

private:
    Ref<EndRunSequence> _sequence;
};

}  // namespace Brantel::Vovezur
