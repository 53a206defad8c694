/*
 * Queues popups as mandatory or ordinary and opens them through the manager one at a time, in the
 * order they were added. Only ordinary openings spend the budget.
 */
#include "ui/popups/automatic/popup_collection.h"

#include <algorithm>

#include "core/systems/provided.h"
#include "ui/popups/automatic/popup_manager.h"

namespace Brantel::Vovezur {

void PopupCollection::Add(const PopupEntry& entry) {
    (entry.Mandatory ? _mandatoryPopups : _eligiblePopups).push_back({entry.Type, entry.RuntimeGroup, entry.Placement});
    ++(entry.Mandatory ? _mandatoryPopupsToShow : _eligablePopupsToShow);
}

bool PopupCollection::TryOpenFirstOfPlacement(PopupPlacement placement) {
    if (_maxPopupsToShow < 1) return false;
    if (!_mandatoryPopups.empty()) return TryOpenFirst(_mandatoryPopups, placement);
    // The mandatory count is not lowered as those popups open, so their share stays reserved: with
    // a budget of 3 and one mandatory popup, two ordinary ones open, then 1 - 1 stops the third.
    if (_maxPopupsToShow - _mandatoryPopupsToShow < 1 || !TryOpenFirst(_eligiblePopups, placement)) return false;
    --_maxPopupsToShow;
    return true;
}

std::vector<PopupType> PopupCollection::GetPopupTypes() const {
    std::vector<PopupType> types;
    for (const PopupPlacementType& popup : _eligiblePopups) {
        types.push_back(popup.Type);
    }
    return types;
}

bool PopupCollection::TryOpenFirst(std::vector<PopupPlacementType>& popups, PopupPlacement placement) {
    const auto first = std::ranges::find(popups, placement, &PopupPlacementType::Placement);
    if (first == popups.end()) return false;
    PopupManager& manager = Provided<PopupManager>::Current();
    manager.ShowSpecific(*first, true);
    // Tested after the opening, since that may use up what the requirement looks for, such as a
    // link's request.
    if (!first->RuntimeGroup || !manager.Validate(placement, first->Type)) popups.erase(first);
    return true;
}

}  // namespace Brantel::Vovezur
