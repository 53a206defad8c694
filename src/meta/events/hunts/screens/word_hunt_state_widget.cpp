#include "meta/events/hunts/screens/word_hunt_state_widget.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "libs/core/crash_reports.h"
#include "meta/events/hunts/word_hunt_instance.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/rewards/widgets/reward_item_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "platform/canvas/text/text_label.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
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

namespace {

Shared<WordHuntModel> CurrentWordHuntModel() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->WordHunt : nullptr;
}

}  // namespace

// The word display.

void WordHuntStateWidget::SetData(const Shared<WordHuntModel>& model, const BaseWordHuntInstanceData* instance) {
    if (!model || instance == nullptr) return;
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
        _countdown->Init(AppCore::Time().UTCTime() +
                         TimeSpan::FromSeconds(static_cast<double>(instance->WordHuntTimeLeft())));
    }
    ShowWordProgress(_word, model->CurrentLetterIndex);
    if (_currentRewardWidget && instance->CurrentReward)
        _currentRewardWidget->SetData(instance->CurrentReward, false, true);
}

std::string WordHuntStateWidget::WordProgressText(std::string_view word, int letterIndex, Color missing, Color picked) {
    std::string shown(word);
    // An index past the word, as a model saved for a longer word of an earlier day can hold, would make the insert
    // throw and leave the display empty; it shows the whole word collected.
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
    // Without a word there is nothing to show, and nothing gone wrong: between two hunts the empty word would send a
    // crash report and log an error at every start of the display.
    if (_autoFetch && AppManagers::HasInstance() && !AppManagers::WordHunt().WordHuntInstance.CurrentWord.empty()) {
        SetData(CurrentWordHuntModel(), &AppManagers::WordHunt().WordHuntInstance);
    }
}

void WordHuntStateWidget::OnEnabled() {
    // A display that stays up while letters are picked up, as the run's word counter does, would otherwise show the
    // letters as they stood when it was first filled: it redraws at each letter when it is told to.
    if (!_followProgress || !AppManagers::HasInstance()) return;
    AppManagers::WordHunt().OnWordHuntProgress.Add(this, &WordHuntStateWidget::OnHuntProgress);
    OnHuntProgress();
}

void WordHuntStateWidget::OnDisabled() {
    if (_followProgress && AppManagers::HasInstance()) AppManagers::WordHunt().OnWordHuntProgress.RemoveAll(this);
}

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
        _word.clear();
        return;
    }
    SetData(_model, _instance);
}

}  // namespace Brantel::Vovezur
