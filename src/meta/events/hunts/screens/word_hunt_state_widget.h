#pragma once

#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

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

}  // namespace Brantel::Vovezur
