#pragma once

namespace Brantel::Vovezur {
class ProfileModel;
}

namespace Brantel::Testing {

/// Saves the first run's tutorial of a profile as skipped, before a scene starts it.
void SkipFirstRunTutorial(Vovezur::ProfileModel& profile);

/// Makes the booted game's player one who has left the first run's tutorial behind, as a merged cloud profile does:
/// the tutorial is saved as skipped, its section leaves the track, and the regular main menu comes back. The route is
/// being made again when it returns; `RouteSystem::RouteReady` tells when it is done. Does nothing in a game with no
/// active tutorial.
void SkipFirstRunTutorial();

}  // namespace Brantel::Testing
