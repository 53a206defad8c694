#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/event.h"
#include "ui/popups/automatic/popup_collection.h"

namespace Brantel::Vovezur {

class ICustomPopupRequirement;
class PopupOpening;

/// Decides which popups the game opens by itself, and how often, from the game data and from what the player has seen.
/// It also keeps the requests of links that ask for a screen. Reached as `AppManagers::Popups()`.
class PopupManager : public Object {
public:
    static constexpr auto ExternalPopupRequestAttributionKey = "external_popup_request";

    Event<> OnExternalPopupRequest;

    void Initialize();

    /// `placements` may combine several.
    Shared<PopupCollection> GetEligiblePopups(PopupPlacement placements);
    /// The type's custom requirement alone; true if it has none.
    bool Validate(PopupPlacement placement, PopupType type) const;

    /// These three count a showing and open the popup, eligible or not.
    void ShowSpecific(const PopupPlacementType& popup, bool isAutomatic);
    void ShowSpecific(PopupType type, bool isAutomatic);
    void Open(const PopupEntry& entry, bool isAutomatic, std::any extraData = {});
    /// Only if the game data has the type, and it is valid for that placement.
    bool TryShowSpecific(PopupType type, PopupPlacement placement, bool isAutomatic, std::any extraData = {});
    /// For a showing that did not go through the manager.
    void MarkAsSeen(PopupType type, bool updateTime, bool updateCounts);

    /// Takes a link's "id" or "id:data", and raises `OnExternalPopupRequest`.
    void HandleExternalPopupRequest(std::string_view request);
    /// Also lifts the interval between popups.
    void AddOrReplaceExternalPopupRequest(const std::string& id, std::optional<std::string> data);
    bool HasAnyExternalPopupRequests() const { return !_externalPopupRequests.empty(); }
    bool HasExternalPopupRequest(const std::string& id) const { return _externalPopupRequests.contains(id); }
    std::optional<std::string> GetExternalPopupRequest(const std::string& id) const;
    void RemoveExternalPopupRequest(const std::string& id) { _externalPopupRequests.erase(id); }

private:
    bool IsValid(const PopupEntry& entry, PopupPlacement placement) const;
    void UpdateSeenInfo(PopupType type);

    std::map<PopupType, Shared<ICustomPopupRequirement>> _customRequirements;
    std::map<PopupType, Shared<PopupOpening>> _customOpeningLogic;
    std::map<std::string, std::optional<std::string>> _externalPopupRequests;
    DateTime _lastSeenPopupTime;
};

}  // namespace Brantel::Vovezur
