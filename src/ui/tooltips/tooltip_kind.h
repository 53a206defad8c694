#pragma once

#include <string>
#include <vector>

#include "ui/tooltips/tooltip_types.h"

namespace Brantel::Vovezur {

/// A kind of tooltip that a feature shows, with its template, declared at namespace scope beside the feature's
/// tooltip: `const TooltipKind kBracketReward(TooltipIdentifier::TopRunBracketReward, "tooltip_top_run_bracket");`.
/// The tooltip manager loads the templates when the shared scene hands it the kit's own kinds, which come first.
class TooltipKind {
public:
    struct Declaration {
        TooltipIdentifier Identifier = TooltipIdentifier::None;
        std::string TemplateKey;
    };

    TooltipKind(TooltipIdentifier identifier, std::string templateKey);

    /// In the order of declaration; an identifier declared twice keeps its first template.
    static const std::vector<Declaration>& All();
};

}  // namespace Brantel::Vovezur
