/*
 * Splits the score axis into adjoining bands, one for each tier requirement.
 */
#include "meta/challenges/screens/widget/challenge_widget.h"

namespace Brantel::Vovezur {

std::vector<ChallengeScoreBand> ChallengeScoreBand::FromRequirements(const std::vector<float>& requirements) {
    std::vector<ChallengeScoreBand> bands(requirements.size());
    float start = 0;
    for (size_t i = 0; i < requirements.size(); ++i) {
        const float requirement = requirements[i];
        // Requirements 100, 200 and 400 give the bands 0-150, 150-300 and 300-800.
        const float end = i + 1 < requirements.size() ? (requirement + requirements[i + 1]) / 2.0f : requirement * 2.0f;
        bands[i] = {start, end};
        start = end;
    }
    return bands;
}

}  // namespace Brantel::Vovezur
