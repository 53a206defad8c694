#pragma once

#include <span>
#include <vector>

#include "ui/popups/automatic/popup_data.h"

namespace Brantel::Vovezur {

struct PopupPlacementType {
    PopupType Type = PopupType::None;
    bool RuntimeGroup = false;
    PopupPlacement Placement = PopupPlacement::None;
};

/// The popups that were eligible when a screen asked. The screen keeps it, and opens them one at a time.
class PopupCollection {
public:
    void SetMaxPopupsToShow(int count) { _maxPopupsToShow = count; }
    void Add(const PopupEntry& entry);

    /// Opens at most one. While a mandatory popup of any placement waits, no other opens.
    bool TryOpenFirstOfPlacement(PopupPlacement placement);
    /// Whether it had popups, and its budget is spent.
    bool HasBeenEmptied() const { return _eligablePopupsToShow + _mandatoryPopupsToShow > 0 && _maxPopupsToShow < 1; }
    /// Those that remain and are not mandatory.
    std::vector<PopupType> GetPopupTypes() const;

private:
    static bool TryOpenFirst(std::vector<PopupPlacementType>& popups, PopupPlacement placement);

    int _maxPopupsToShow = 0;
    /// How many it was given, opened or not.
    int _eligablePopupsToShow = 0;
    int _mandatoryPopupsToShow = 0;
    std::vector<PopupPlacementType> _eligiblePopups;
    std::vector<PopupPlacementType> _mandatoryPopups;
};

}  // namespace Brantel::Vovezur
