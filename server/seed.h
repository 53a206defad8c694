#pragma once

#include "server/database.h"

namespace Brantel::Server {

/// Gives a new database the players behind the made-up sign-in accounts, so that there are friends to compare with and
/// a cloud save to come back to. What has become of those players since is left alone.
void SeedPlayers(Database& database);

}  // namespace Brantel::Server
