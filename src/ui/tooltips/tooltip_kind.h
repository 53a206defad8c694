#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/tooltips/tooltip_types.h"

namespace Brantel::Vovezur {

/// A kind of tooltip that a feature shows, with its template, declared at namespace scope beside the feature's
/// tooltip: `const TooltipKind kBracketReward(TooltipIdentifier::TopRunBracketReward, "tooltip_top_run_bracket");`.
/// A kind that the enum does not hold is declared by its name, which the game data's hints write:
/// `const TooltipKind kQuizHint("QuizHint", "quiz_hint_tooltip");`, and `Identifier()` gives it to the feature's code
/// (`TypeInfo::DeclareMember` gives the number). The tooltip manager loads the templates when the shared scene hands
/// it the kit's own kinds, which come first.
class TooltipKind {
public:
    struct Declaration {
        TooltipIdentifier Identifier = TooltipIdentifier::None;
        std::string TemplateKey;
    };

    TooltipKind(std::string_view name, std::string templateKey);
    TooltipKind(TooltipIdentifier identifier, std::string templateKey);

    TooltipIdentifier Identifier() const { return _identifier; }

    /// In the order of declaration; an identifier declared twice keeps its first template.
    static const std::vector<Declaration>& All();

private:
    TooltipIdentifier _identifier;
};

}  // namespace Brantel::Vovezur
