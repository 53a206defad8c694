/*
 * Carries a picked-up letter from a hunt to the notice that shows it. Each data type is built by
 * its From and drawn by the visuals class whose OnInitialize takes it, with the word display held
 * in their common template.
 */
#pragma once

#include <string>

#include "platform/base/shared.h"
#include "ui/notices/dropdown.h"

namespace Brantel::Vovezur {

class BaseWordHuntInstanceData;
class WordHuntModel;
class WordHuntStateWidget;

/// A letter of the word hunt picked up.
struct WordHuntDropdownData final : DropdownData {
    static Shared<WordHuntDropdownData> From(Shared<WordHuntModel> state, const BaseWordHuntInstanceData* instance);

    // Shares the model instead of copying its numbers, so progress made before the notice is drawn
    // shows too.
    Shared<WordHuntModel> State;
    // Borrowed, not owned: it must outlive the notice and the display that stores it.
    const BaseWordHuntInstanceData* InstanceData = nullptr;
};

/// A letter of the character hunt picked up.
struct CharacterHuntDropdownData final : DropdownData {
    static Shared<CharacterHuntDropdownData> From(std::string currentWord, int letterIndex);

    // Held by value, so later changes of the hunt leave the notice as it was queued.
    std::string CurrentWord;
    int LetterIndex = 0;
};

/// A notice with a hunt's word display.
template <class T>
class WordProgressDropdownVisuals : public DropdownDataVisuals<T> {
public:
    bool UsesSpecialSound() const override { return true; }

protected:
    // The template has no description of its own, so each final class lists this inherited field
    // in its own.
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
