/*
 * Shows the hunts on screen: the word with its collected letters coloured, the streak's daily
 * rewards, the menu button and the notices for picked up letters. WordHuntStateWidget does the
 * drawing for the panel and both notices. It can be filled from outside through SetData, fetch the
 * word hunt itself on start, or follow the manager's progress event while enabled. It holds a
 * plain pointer to the manager's instance and compares words at each update, so a new word redraws
 * the display.
 */
#include "meta/events/hunts/screens/hunt_screens.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "json/json_attributes.h"
#include "libs/core/crash_reports.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/menu/game_shortcut.h"
#include "ui/translate.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(WordHuntStateWidget) {
    FIELD(_frontWordText);
    FIELD(_countdown, OptionalReference());
    FIELD(_letterPickedColor);
    FIELD(_letterMissingColor);
    FIELD(_currentRewardWidget, OptionalReference());
    FIELD(_autoFetch);
    FIELD(_followProgress);
}

DESCRIBE(WordHuntDayRewardWidget) {
    FIELD(_rewardWidget);
    FIELD(_dayText, OptionalReference());
    FIELD(_use3DModel);
    FIELD(_rewardRoot, OptionalReference());
    FIELD(_currentDayElements);
    FIELD(_collectedElements);
}

DESCRIBE(WordHuntPanel) {
    FIELD(_stateWidget);
    FIELD(_dayRewardWidgets);
}

DESCRIBE(WordHuntMenuButton) {
    METHOD(Open);
}

DESCRIBE(WordHuntProgressDropdownVisuals) {
    FIELD(_wordHuntStateWidget);
}

DESCRIBE(CharacterHuntProgressDropdownVisuals) {
    FIELD(_wordHuntStateWidget);
}

namespace {

// Null while no profile is current; the callers here handle that themselves or pass it to SetData,
// which ignores it.
Shared<WordHuntModel> CurrentWordHuntModel() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->WordHunt : nullptr;
}

}  // namespace

// The word display.

void WordHuntStateWidget::SetData(const Shared<WordHuntModel>& model, const BaseWordHuntInstanceData* instance) {
    if (!model || instance == nullptr) return;
    // Stored before the check for an empty word, so that OnUpdate can fill the display once a word
    // arrives.
    _model = model;
    _instance = instance;
    _word = instance->CurrentWord;
    if (_word.empty()) {
        const std::string message =
            fmt::format("WordHuntState.CurrentWord is null! Letter {0}. Last checked {1}", model->CurrentLetterIndex,
                        model->LastCheckedDate.ToString("yyyy-MM-dd"));
        CrashReports::LogVovezurException(message);
        Diagnostics::Error(message);
        return;
    }
    if (_countdown) {
        // The instance gives the seconds left, whereas the countdown takes an end time, hence the
        // sum with the current UTC time.
        _countdown->Init(AppCore::Time().UTCTime() +
                         TimeSpan::FromSeconds(static_cast<double>(instance->WordHuntTimeLeft())));
    }
    ShowWordProgress(_word, model->CurrentLetterIndex);
    if (_currentRewardWidget && instance->CurrentReward)
        _currentRewardWidget->SetData(instance->CurrentReward, false, true);
}

// The picked colour is nested inside the missing one, and the tag inserted at the split closes it,
// so the rest falls back to the outer colour. For "abel" with 2 letters the result is the missing
// tag, the picked tag, "AB", a closing tag, "EL" and a closing tag.
std::string WordHuntStateWidget::WordProgressText(std::string_view word, int letterIndex, Color missing, Color picked) {
    // Words are ids of Latin letters; shown in capitals, as the letters on the track are.
    std::string shown = Strings::ToUpper(word);
    // Inserting past the end of a string throws, so the index is held to the word: 9 letters of a
    // four-letter word colour all of it, and -1 colours none.
    const size_t split = static_cast<size_t>(std::clamp(letterIndex, 0, static_cast<int>(shown.size())));
    shown.insert(split, "</color>");
    return fmt::format("<color=#{0}><color=#{1}>{2}</color>", missing.ToHtmlRgba(), picked.ToHtmlRgba(), shown);
}

void WordHuntStateWidget::ShowWordProgress(std::string_view word, int letterIndex) {
    if (_frontWordText) {
        _frontWordText->SetText(WordProgressText(word, letterIndex, _letterMissingColor, _letterPickedColor));
    }
}

void WordHuntStateWidget::OnStart() {
    // Without a word there is nothing to show, and nothing gone wrong.
    if (_autoFetch && AppManagers::HasInstance() && !AppManagers::WordHunt().WordHuntInstance.CurrentWord.empty()) {
        SetData(CurrentWordHuntModel(), &AppManagers::WordHunt().WordHuntInstance);
    }
}

void WordHuntStateWidget::OnEnabled() {
    if (!_followProgress || !AppManagers::HasInstance()) return;
    AppManagers::WordHunt().OnWordHuntProgress.Add(this, &WordHuntStateWidget::OnHuntProgress);
    // Letters picked up while the widget was disabled raised no call here, so the display catches
    // up at once.
    OnHuntProgress();
}

void WordHuntStateWidget::OnDisabled() {
    if (_followProgress && AppManagers::HasInstance()) AppManagers::WordHunt().OnWordHuntProgress.RemoveAll(this);
}

// Redraws just the letters; the countdown and the reward stay as SetData left them. The model is
// fetched afresh, since the current profile may have changed.
void WordHuntStateWidget::OnHuntProgress() {
    const WordHuntInstanceData& instance = AppManagers::WordHunt().WordHuntInstance;
    const Shared<WordHuntModel> model = CurrentWordHuntModel();
    if (!model || instance.CurrentWord.empty()) return;
    _model = model;
    _instance = &instance;
    _word = instance.CurrentWord;
    ShowWordProgress(_word, model->CurrentLetterIndex);
}

void WordHuntStateWidget::OnUpdate() {
    // The day's word changed under the display. When the hunt has ended there is no word to show, and nothing gone
    // wrong: the display keeps the last one until its panel is built afresh.
    if (!_model || _instance == nullptr || _instance->CurrentWord == _word) return;
    if (_instance->CurrentWord.empty()) {
        // With both words empty, the comparison above ends the following updates early, and the
        // next word to appear counts as a change.
        _word.clear();
        return;
    }
    SetData(_model, _instance);
}

// A day's reward.

void WordHuntDayRewardWidget::SetData(const Shared<RewardItemData>& reward, int streakTarget, bool isMax) {
    // Unlike the day text, the reward widget is not described as optional and is used without a
    // check.
    _rewardWidget->SetData(reward, _use3DModel, true);
    if (_dayText) {
        _dayText->SetText(fmt::format("{0} {1}{2}", Translate(DayKey), streakTarget, isMax ? MaxStreakSuffix : ""));
    }
}

// The two flags are independent: a day whose word has just been completed is both current and
// collected.
void WordHuntDayRewardWidget::SetRewardStatus(bool isCurrent, bool wasCollected) {
    for (const Ref<SceneObject>& element : _currentDayElements) {
        if (element) element->SetActive(isCurrent);
    }
    for (const Ref<SceneObject>& element : _collectedElements) {
        if (element) element->SetActive(wasCollected);
    }
}

void WordHuntDayRewardWidget::OnEnabled() {
    // The root follows the widget's own state for 3D rewards; otherwise it is left untouched.
    if (_use3DModel && _rewardRoot) _rewardRoot->SetActive(true);
}

void WordHuntDayRewardWidget::OnDisabled() {
    if (_use3DModel && _rewardRoot) _rewardRoot->SetActive(false);
}

// The tab.

void WordHuntPanel::GetRewardStates(int streak, int rewardCount, bool done, int index, bool& isCurrent,
                                    bool& collected) {
    // Once today's word is done the streak already counts today, so one is taken off to stay on
    // the day just paid. With 7 rewards, a streak of 3 gives index 3 before the word is done; if 3
    // is the streak after it, the index is 2. A streak of 10 is held to index 6.
    const int current = std::min(streak - (done ? 1 : 0), rewardCount - 1);
    if (index == rewardCount - 1) {
        // The last day stands for every day from it on: collected only once today's word is done.
        isCurrent = current == rewardCount - 1;
        collected = done && isCurrent;
        return;
    }
    isCurrent = index == current;
    // The streak counts completed days, so a streak of 3 marks indexes 0 to 2 as collected,
    // whether or not today's word is done.
    collected = index < streak;
}

void WordHuntPanel::OnEnabled() {
    TabbedPanel::OnEnabled();
    WordHuntManager& hunt = AppManagers::WordHunt();
    // Refresh comes before the word, the rewards and the completion are read, so that the tab
    // shows the hunt's present state.
    hunt.Refresh();
    const Shared<WordHuntModel> model = CurrentWordHuntModel();
    if (!model) return;
    _stateWidget->SetData(model, &hunt.WordHuntInstance);
    const std::vector<Shared<RewardItemData>>& rewards = hunt.GetWordHuntRewards();
    const int count = static_cast<int>(rewards.size());
    const bool done = hunt.HasCompletedHunt();
    // Stops at the shorter of the two lists; widgets beyond the rewards keep whatever they showed.
    // Days are counted from 1, so the last of 7 rewards is labelled with "7+".
    for (int i = 0; i < count && i < std::ssize(_dayRewardWidgets); ++i) {
        const Ref<WordHuntDayRewardWidget>& widget = _dayRewardWidgets[static_cast<size_t>(i)];
        if (!widget) continue;
        widget->SetData(rewards[static_cast<size_t>(i)], i + 1, i == count - 1);
        bool isCurrent = false;
        bool collected = false;
        GetRewardStates(model->CurrentStreak, count, done, i, isCurrent, collected);
        widget->SetRewardStatus(isCurrent, collected);
    }
}

void WordHuntMenuButton::Open() {
    GameShortcut::Open(ShortcutLocation::WordHunt);
}

// The notices.

Shared<WordHuntDropdownData> WordHuntDropdownData::From(Shared<WordHuntModel> state,
                                                        const BaseWordHuntInstanceData* instance) {
    auto data = MakeShared<WordHuntDropdownData>();
    data->State = std::move(state);
    data->InstanceData = instance;
    return data;
}

// The word and the letter count are copied, so the notice still shows the finished word after the
// manager has moved on to the next character.
Shared<CharacterHuntDropdownData> CharacterHuntDropdownData::From(std::string currentWord, int letterIndex) {
    auto data = MakeShared<CharacterHuntDropdownData>();
    data->CurrentWord = std::move(currentWord);
    data->LetterIndex = letterIndex;
    return data;
}

void WordHuntProgressDropdownVisuals::OnInitialize(const WordHuntDropdownData& data) {
    _wordHuntStateWidget->SetData(data.State, data.InstanceData);
}

void CharacterHuntProgressDropdownVisuals::OnInitialize(const CharacterHuntDropdownData& data) {
    // Draws the letters directly, without a model or an instance, so this call sets neither a
    // countdown nor a reward.
    _wordHuntStateWidget->ShowWordProgress(data.CurrentWord, data.LetterIndex);
}

}  // namespace Brantel::Vovezur
