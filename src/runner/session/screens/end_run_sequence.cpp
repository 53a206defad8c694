/*
 * Plays the end screen's count of score, coins and keys, with a progress bar for the run's
 * challenge or the running season beside it. Init chooses the bar and writes the starting numbers;
 * StartSequence builds one tween sequence from the session's figures, whose last callback, Finish,
 * brings the coin widget back and raises OnSequenceDone. SkipToEnd jumps to the final numbers
 * instead, and ShowBonusCoins counts once more after an ad. These three share the current numbers
 * and one sequence handle, so each kills the running sequence before it goes on.
 */
#include "runner/session/screens/end_run_sequence.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_progress_widget.h"
#include "meta/events/season_hunt/screens/season_hunt_progress_widget.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "platform/animation/tween.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_session_data.h"
#include "runner/session/screens/end_run_coin_widget.h"

namespace Brantel::Vovezur {

DESCRIBE(EndRunSequence) {
    FIELD(_endRunCoinWidget, OptionalReference());
    FIELD(_seasonHuntProgress, OptionalReference());
    FIELD(_challengeProgress, OptionalReference());
    FIELD(_scoreValueText);
    FIELD(_splitScoreFromCoinScore);
    FIELD(_coinValueText);
    FIELD(_coinsColorAfterDoubling);
    FIELD(_initialDelay);
    FIELD(_multiplierPopDelay);
    FIELD(_pauseBetweenCount);
    FIELD(_scoreCountTimePerThousand);
    FIELD(_minScoreCountTime);
    FIELD(_scoreCountTimeCap);
    FIELD(_coinCountTimePerHundred);
    FIELD(_keysCountTimePerHundred);
    FIELD(_minCoinCountTime);
    FIELD(_minKeysCounttime);
    FIELD(_coinCountTimeCap);
    FIELD(_keysCountTimeCap);
    FIELD(_bonusCoinDelay);
    FIELD(_colorChangeTime);
}

namespace {

/// The run's challenge when it is one of its own, not the default one.
Shared<ChallengeInstanceData> OwnRunChallenge() {
    Shared<ChallengeInstanceData> challenge = ChallengeManager::RunChallenge();
    return challenge && !challenge->Default ? challenge : nullptr;
}

bool HasRunningSeason() {
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return season && season->Data && !season->IsExpired();
}

RunSessionData& Session() {
    return AppManagers::CoreRunner().RunSessionData();
}

int Score() {
    return Session().Points.Current.Value();
}

int ScoreWithCoins() {
    return Session().EndGamePoints.Current.Value();
}

int CoinsPickedUp() {
    return Session().Coins.Current.Value();
}

int KeysPickedUp() {
    return Session().AvailableKeysForUse();
}

int CoinsWithBonus() {
    return Session().TotalCoins();
}

bool HasGivenBonusCoins() {
    return Session().BonusCoins() > 0;
}

}  // namespace

float EndRunSequence::CountDuration(int current, int target, float minimum, float perStep, int step, float cap,
                                    float forced) {
    if (forced >= 0) return forced;
    const int steps = (target - current) / step;  // Whole steps only, towards zero.
    return std::min(minimum + perStep * static_cast<float>(steps), cap);
}

float EndRunSequence::ScoreDuration(int target) const {
    return CountDuration(_currentScore, target, _minScoreCountTime, _scoreCountTimePerThousand, 1000,
                         _scoreCountTimeCap);
}

float EndRunSequence::CoinDuration(int target) const {
    return CountDuration(_currentCoins, target, _minCoinCountTime, _coinCountTimePerHundred, 100, _coinCountTimeCap);
}

float EndRunSequence::KeyDuration(int target) const {
    return CountDuration(_currentKeys, target, _minKeysCounttime, _keysCountTimePerHundred, 100, _keysCountTimeCap);
}

// An override of 0 or less means that there is none.
int EndRunSequence::GetTargetScore() const {
    return _overrideTargetScore > 0 ? _overrideTargetScore : Score();
}

void EndRunSequence::WriteScore() {
    if (_scoreValueText) _scoreValueText->SetText(LocalizationExtensions::ToFormattedNumber(_currentScore));
}

void EndRunSequence::WriteCoins() {
    if (_coinValueText) _coinValueText->SetText(std::to_string(_currentCoins));
}

// Has to run before StartSequence, which relies on the bar chosen here. A challenge of the run's
// own wins over the season, whose bar is then hidden; without such a challenge, or without its
// widget, the season gets its turn.
void EndRunSequence::Init() {
    const Shared<ChallengeInstanceData> challenge = OwnRunChallenge();
    _usesChallengeProgress = challenge && _challengeProgress;
    if (_challengeProgress) {
        _challengeProgress->GetObject().SetActive(_usesChallengeProgress);
        _challengeProgress->SetChallenge(challenge);
    }
    if (_usesChallengeProgress) {
        if (_seasonHuntProgress) _seasonHuntProgress->GetObject().SetActive(false);
        // First as it stood before the run.
        _challengeProgress->PrepareProgressAnimation();
    } else {
        ShowSeasonHuntProgress();
    }
    _totalScoreCountDuration = 0;
    // Owners of the permanent doubler see the coins in the doubled color from the start; others
    // only once bonus coins come in.
    if (EndRunCoinWidget::OwnsCoinDoubler()) _coinValueText->SetColor(_coinsColorAfterDoubling);
    WriteScore();
    WriteCoins();
    if (_endRunCoinWidget) _endRunCoinWidget->SequenceStarted();
}

void EndRunSequence::AppendScoreCount(TweenSequence& sequence, int target, float seconds, bool join) {
    // Each count reads its start when its turn comes, so a second count goes on from the first.
    const Tween count = Tweens::To(
        this, [this] { return _currentScore; },
        [this](int value) {
            // Stored on each step, so a killed count leaves the number it reached, and the next
            // duration is measured from there.
            _currentScore = value;
            WriteScore();
        },
        target, seconds);
    join ? sequence.Join(count) : sequence.Append(count);
}

void EndRunSequence::AppendCoinCount(TweenSequence& sequence, int target, float seconds) {
    // The length is captured by value, since the callback runs after this method has returned.
    sequence.AppendCallback([seconds] { EventProvider::Audio_CoinCountup.DispatchEvent(seconds); });
    sequence.Append(Tweens::To(
        this, [this] { return _currentCoins; },
        [this](int value) {
            _currentCoins = value;
            WriteCoins();
        },
        target, seconds));
}

// The coin count goes in first because the score count joins the tween added last. Both get the
// same length, so they end together and the sound's stop follows them.
void EndRunSequence::AppendSyncedCount(TweenSequence& sequence, int coins, int score, float seconds) {
    AppendCoinCount(sequence, coins, seconds);
    AppendScoreCount(sequence, score, seconds, /*join=*/true);
    sequence.AppendCallback([] { EventProvider::Audio_StopCoinCountup.DispatchEvent(); });
}

void EndRunSequence::AppendKeyCount(TweenSequence& sequence, int target, float seconds) {
    sequence.AppendCallback([seconds] { EventProvider::Audio_KeyCountup.DispatchEvent(seconds); });
    sequence.Append(Tweens::To(
        this, [this] { return _currentKeys; }, [this](int value) { _currentKeys = value; }, target, seconds));
    sequence.AppendCallback([] { EventProvider::Audio_StopKeyCountup.DispatchEvent(); });
}

// Works out the lengths first, since the bar needs their total, and then builds the sequence in
// playing order: two delays, the bar's start, the first count, a pause, a second count if there is
// one, the keys if there are some, and Finish.
void EndRunSequence::StartSequence() {
    KillSequence();
    const int coins = CoinsPickedUp();
    const int keys = KeysPickedUp();
    // With 120 coins and the split on, the score counts alone first, then the coins count while
    // the score goes on to its total with coins. With the split off both run in one count. Without
    // coins the score counts alone in either case, as there is no coin count to join.
    const bool split = _splitScoreFromCoinScore || coins < 1;
    const float first = split ? ScoreDuration(GetTargetScore()) : CoinDuration(coins);
    const float keyCount = keys >= 1 ? KeyDuration(keys) : 0;
    // The second count starts where the first ended.
    const bool second = split && coins >= 1;
    const float secondDuration = second ? CoinDuration(coins) : 0;
    // The pause and the key count are left out: counts of 1.1 and 0.8 seconds give the bar 1.9.
    _totalScoreCountDuration = first + secondDuration;
    bool progressShown = false;
    if (_usesChallengeProgress) {
        // An ended challenge keeps its bar only while a reward waits that needs no ad.
        const Shared<ChallengeInstanceData>& challenge = _challengeProgress->Instance();
        progressShown =
            !challenge || AppManagers::Challenges().IsRunning(*challenge) || challenge->HasNonAdsUnclaimedReward();
        _challengeProgress->GetObject().SetActive(progressShown);
        if (progressShown) _challengeProgress->PrepareProgressAnimation();
    }
    const bool season = !_usesChallengeProgress && ShowSeasonHuntProgress();

    // At most one bar is set, since the season is asked only when the challenge's bar isn't in
    // use. A challenge whose bar is hidden doesn't hand over to the season.
    Ref<BaseProgressWidget> progress;
    if (progressShown) progress = _challengeProgress;
    if (_seasonHuntProgress && season) progress = _seasonHuntProgress;

    TweenSequence sequence = TweenSequence::Start(this);
    sequence.AppendInterval(_initialDelay);
    sequence.AppendInterval(_multiplierPopDelay);
    if (progress) sequence.AppendCallback([this, progress] { StartProgressAnimation(progress); });
    if (split) {
        AppendScoreCount(sequence, GetTargetScore(), first, /*join=*/false);
    } else {
        AppendSyncedCount(sequence, coins, ScoreWithCoins(), first);
    }
    sequence.AppendInterval(_pauseBetweenCount);
    if (second) AppendSyncedCount(sequence, coins, ScoreWithCoins(), secondDuration);
    if (keys >= 1) AppendKeyCount(sequence, keys, keyCount);
    sequence.AppendCallback([this] { Finish(); });
    sequence.SetUnscaled();
    _endRunSequence = sequence;
}

bool EndRunSequence::ShowSeasonHuntProgress() {
    if (!_seasonHuntProgress) return false;
    // With no season running the season's bar has no tiers to show and would stand there empty.
    const bool season = HasRunningSeason();
    _seasonHuntProgress->GetObject().SetActive(season);
    if (!season) return false;
    // Where the run left no snapshot the bar shows where the season stands.
    _seasonHuntProgress->ShowProgress();
    _seasonHuntProgress->PrepareProgressAnimation();
    return true;
}

void EndRunSequence::StartProgressAnimation(const Ref<BaseProgressWidget>& progress) {
    if (!progress) return;
    // A reward that is ready pops its claim button once the score has counted; else the bar fills as it counts.
    const Shared<IRewardProgress>& current = progress->CurrentProgress();
    if (!current || !current->HasUnclaimedReward()) return progress->AnimateProgress(_totalScoreCountDuration);
    progress->ShowProgress();
    _claimPopWait.Kill();
    _claimPopWait = Tweens::After(this, _totalScoreCountDuration, [progress] {
                        if (progress) progress->PlayClaimButtonPopAnimation();
                    }).SetUnscaled();
}

// The coin widget has chosen its offer before OnSequenceDone goes out; _hasCompletedOnce still
// holds its earlier value while the listeners run.
void EndRunSequence::Finish() {
    _endRunSequence = {};
    if (_endRunCoinWidget) _endRunCoinWidget->SequenceEnded();
    OnSequenceDone();
    _hasCompletedOnce = true;
}

// Unlike Finish, this raises no OnSequenceDone and leaves _hasCompletedOnce alone.
void EndRunSequence::SkipToEnd() {
    ShowFinalNumbers();
    if (_endRunCoinWidget) _endRunCoinWidget->SequenceEnded();
}

void EndRunSequence::ShowFinalNumbers() {
    // Stopped first, or its next step would overwrite the final numbers.
    KillSequence();
    _currentScore = ScoreWithCoins();
    _currentCoins = CoinsWithBonus();
    WriteScore();
    WriteCoins();
    if (HasGivenBonusCoins()) _coinValueText->SetColor(_coinsColorAfterDoubling);
    // The killed sequence took its own stop callback with it, so the coin sound is ended here.
    EventProvider::Audio_StopCoinCountup.DispatchEvent();
    if (_seasonHuntProgress && _seasonHuntProgress->GetObject().IsActiveSelf()) _seasonHuntProgress->ShowProgress();
    if (_challengeProgress && _challengeProgress->GetObject().IsActiveSelf()) _challengeProgress->ShowProgress();
}

// Puts the score at its final number and the coins back to those picked up, then counts on to the
// total with the bonus. The length is measured after that reset: from 150 to 300 makes one whole
// hundred, so it lasts the minimum plus one step's time, within the cap.
void EndRunSequence::ShowBonusCoins() {
    KillSequence();
    _currentScore = ScoreWithCoins();
    _currentCoins = CoinsPickedUp();
    WriteScore();
    WriteCoins();
    const float seconds = CoinDuration(CoinsWithBonus());
    TweenSequence sequence = TweenSequence::Start(this);
    sequence.AppendInterval(_bonusCoinDelay);
    AppendCoinCount(sequence, CoinsWithBonus(), seconds);
    // Joined to the coin count just added, so the color starts to change along with it, though
    // over a time of its own.
    sequence.Join(Tweens::Value(this, _coinValueText->GetColor(), _coinsColorAfterDoubling, _colorChangeTime,
                                [label = _coinValueText](Color color) {
                                    if (label) label->SetColor(color);
                                }));
    sequence.AppendCallback([] { EventProvider::Audio_StopCoinCountup.DispatchEvent(); });
    sequence.SetUnscaled();
    _endRunSequence = sequence;
}

// Stops the claim button's wait too, which is a tween of its own outside the sequence. It can be
// called with nothing running, as StartSequence does the first time.
void EndRunSequence::KillSequence() {
    _claimPopWait.Kill();
    if (_endRunSequence) _endRunSequence.Kill();
    _endRunSequence = {};
}

void EndRunSequence::HideProgressWidget() {
    if (_seasonHuntProgress) _seasonHuntProgress->GetObject().SetActive(false);
    if (_challengeProgress) _challengeProgress->GetObject().SetActive(false);
}

void EndRunSequenceUIFeedback::Execute() {
    // Listening starts before the sequence does, so its end can't be missed.
    _sequence->OnSequenceDone.Add(this, &UIEnqueueFeedback::Terminate);
    _sequence->StartSequence();
}

void EndRunSequenceUIFeedback::Dismiss() {
    if (!_sequence) return;
    // Unhooked before the kill, so a dismissed feedback no longer reacts to this sequence's end.
    _sequence->OnSequenceDone.RemoveAll(this);
    _sequence->KillSequence();
}

}  // namespace Brantel::Vovezur
