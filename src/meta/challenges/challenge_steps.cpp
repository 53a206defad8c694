/*
 * Hands the boot step's whole work to the progress tracker's score submission.
 */
#include "meta/challenges/challenge_steps.h"

#include "meta/challenges/progress_tracker.h"

namespace Brantel::Vovezur {

Task<> BootstrapSubmitPendingScores::DoExecute() {
    return ProgressTracker::SubmitAllProgress();
}

}  // namespace Brantel::Vovezur
