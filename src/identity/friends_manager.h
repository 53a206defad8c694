#pragma once

#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

class FriendsService;
struct FriendMetaPlayer;

/// Keeps the player's friends in memory, with their high scores and run counts, and posts the player's own. Reached as
/// `AppManagers::Friends()`.
class FriendsManager : public Object {
public:
    using FriendMap = OrderedMap<std::string, Shared<FriendMetaPlayer>>;

    FriendsManager();

    /// From here on, the list is fetched again after each periodic token refresh.
    void Initialize();

    /// Empties the list and fills it anew; false if the service refused. Of two fetches that overlap, the later holds.
    Task<bool> FetchAndCacheFriendsAsync();
    Task<> UpdateCurrentFriendsMetrics();
    /// Changes the given friends in place. The map is by user id.
    Task<> UpdateFriendsMetrics(FriendMap friends);
    /// The live list.
    const std::vector<Shared<FriendMetaPlayer>>& GetFriendsForLeaderboards() const { return _friends; }
    /// Posts the player's own figures.
    Task<> UpdateMetrics();
    /// Also discards the result of a fetch that is under way.
    void Clear();

private:
    /// Fetches the list again, not waiting for it.
    void OnTokenRefreshed();

    std::vector<Shared<FriendMetaPlayer>> _friends;
    Log _logger{LogChannels::Engine("FriendsManager", LogLevel::Error)};
    Shared<FriendsService> _service;
    int _clearCount = 0;
};

}  // namespace Brantel::Vovezur
