#pragma once

#include <string>

namespace Brantel::Vovezur {

/// How the player has sorted an inventory's screen.
enum class SortingType { Default, Owned, Alphabetical };

/// The base of the profile's record of one owned character or board.
struct BaseOwnedItem {
    void TriggerFavoriteChanged() { IsFavorite = !IsFavorite; }

    std::string ID;
    bool IsFavorite = false;
};

}  // namespace Brantel::Vovezur
