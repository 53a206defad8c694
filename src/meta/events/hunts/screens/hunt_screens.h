#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/rewards/reward_item_data.h"
#include "platform/base/color.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/notices/dropdown.h"
#include "ui/tabs/tabbed_slice.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class BaseWordHuntInstanceData;
class RewardItemWidget;
class UITimeUpdater;
class WordHuntModel;

/// A hunt's word with its collected letters in one colour and the rest in another; also the time to the next word and
/// today's reward, where it has places for them.
class WordHuntStateWidget final : public Component {
public:
    /// Nothing for a null model. The instance must outlive the widget: it is a manager's.
    void SetData(const Shared<WordHuntModel>& model, const BaseWordHuntInstanceData* instance);
    void ShowWordProgress(std::string_view word, int letterIndex);
    /// The word in capitals, its first `letterIndex` letters in `picked` and the rest in `missing`.
    static std::string WordProgressText(std::string_view word, int letterIndex, Color missing, Color picked);

private:
    DESCRIBED(WordHuntStateWidget);

    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnHuntProgress();

    Ref<TextLabel> _frontWordText;
    Ref<UITimeUpdater> _countdown;
    Color _letterPickedColor = Color::Yellow();
    Color _letterMissingColor = Color::Blue();
    Ref<RewardItemWidget> _currentRewardWidget;
    /// Shows the word hunt of the current profile when it starts.
    bool _autoFetch = false;
    /// Shows each letter of the word hunt as it is picked up.
    bool _followProgress = false;
    Shared<WordHuntModel> _model;
    const BaseWordHuntInstanceData* _instance = nullptr;
    std::string _word;
};

/// The reward of one day of the word hunt's streak.
class WordHuntDayRewardWidget final : public Component {
public:
    static constexpr auto DayKey = "ui.time.day";
    static constexpr auto MaxStreakSuffix = "+";

    void SetData(const Shared<RewardItemData>& reward, int streakTarget, bool isMax);
    void SetRewardStatus(bool isCurrent, bool wasCollected);

private:
    DESCRIBED(WordHuntDayRewardWidget);

    void OnEnabled() override;
    void OnDisabled() override;

    Ref<RewardItemWidget> _rewardWidget;
    Ref<TextLabel> _dayText;
    bool _use3DModel = false;
    Ref<SceneObject> _rewardRoot;
    std::vector<Ref<SceneObject>> _currentDayElements;
    std::vector<Ref<SceneObject>> _collectedElements;
};

/// The word hunt's tab: today's word and the rewards of the streak's days.
class WordHuntPanel final : public TabbedPanel {
public:
    /// Which day is current and which are collected: the current one is the streak's day, or the one just paid, and
    /// the last day stands for every later one.
    static void GetRewardStates(int streak, int rewardCount, bool done, int index, bool& isCurrent, bool& collected);

private:
    DESCRIBED(WordHuntPanel);

    void OnEnabled() override;

    Ref<WordHuntStateWidget> _stateWidget;
    std::vector<Ref<WordHuntDayRewardWidget>> _dayRewardWidgets;
};

/// The menu's way into the word hunt: the day's word as it stands.
class WordHuntMenuButton final : public Component {
public:
    void Open();

private:
    DESCRIBED(WordHuntMenuButton);
};

/// A letter of the word hunt picked up.
struct WordHuntDropdownData final : DropdownData {
    static Shared<WordHuntDropdownData> From(Shared<WordHuntModel> state, const BaseWordHuntInstanceData* instance);

    Shared<WordHuntModel> State;
    const BaseWordHuntInstanceData* InstanceData = nullptr;
};

/// A letter of the character hunt picked up.
struct CharacterHuntDropdownData final : DropdownData {
    static Shared<CharacterHuntDropdownData> From(std::string currentWord, int letterIndex);

    std::string CurrentWord;
    int LetterIndex = 0;
};

/// A notice with a hunt's word display.
template <class T>
class WordProgressDropdownVisuals : public DropdownDataVisuals<T> {
public:
    bool UsesSpecialSound() const override { return true; }

protected:
    Ref<WordHuntStateWidget> _wordHuntStateWidget;
};

class WordHuntProgressDropdownVisuals final : public WordProgressDropdownVisuals<WordHuntDropdownData> {
private:
    DESCRIBED(WordHuntProgressDropdownVisuals);
    void OnInitialize(const WordHuntDropdownData& data) override;
};

class CharacterHuntProgressDropdownVisuals final : public WordProgressDropdownVisuals<CharacterHuntDropdownData> {
private:
    DESCRIBED(CharacterHuntProgressDropdownVisuals);
    void OnInitialize(const CharacterHuntDropdownData& data) override;
};

}  // namespace Brantel::Vovezur
