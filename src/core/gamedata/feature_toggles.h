#pragma once

#include <string_view>

namespace Brantel::Vovezur {

/// Whether a feature that the game data can switch off is on, as the layers below the game ask it. The owner of the
/// toggles names itself once, at namespace scope, as the one that answers: `const FeatureToggles::Source
/// kAnswer(&IsOn);`.
class FeatureToggles {
public:
    using AnswerFunction = bool (*)(std::string_view toggleId);

    class Source {
    public:
        explicit Source(AnswerFunction answer);
    };

    /// Throws while no source is declared.
    static bool IsFeatureOn(std::string_view toggleId);
};

}  // namespace Brantel::Vovezur
