#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/scene_object.h"
#include "ui/tooltips/tooltip_data.h"

namespace Brantel::Vovezur {

class TooltipBehavior;
class TooltipView;
struct TooltipEntry;

struct TooltipMapping {
    TooltipIdentifier ID = TooltipIdentifier::None;
    /// The template.
    Ref<TooltipView> Tooltip;
};

/// Shows speech bubbles: the hints that the game data lists for a slice, and those that code asks for. Reached as
/// `AppManagers::Tooltips()`.
class TooltipManager : public Object {
public:
    /// For the game data's hints only.
    Event<Shared<TooltipEntry>> OnTooltipShown;

    void SetMapping(std::span<const TooltipMapping> mappings);
    /// Whether a view can be made for the identifier.
    bool HasTemplate(TooltipIdentifier identifier) const { return _mappings.contains(identifier); }
    /// One place for each location; the later one holds.
    void RegisterMe(Ref<TooltipBehavior> behavior);
    void UnregisterMe(Ref<TooltipBehavior> behavior);

    /// Nothing while a tooltip of that context is up.
    void TryShowTooltips(const std::string& contextName);
    bool CanShow(const TooltipEntry& entry) const;
    /// With none of the checks.
    void DebugForceShowTooltip(const std::string& contextName, const Shared<TooltipEntry>& entry);

    /// Gives the id for `HideTooltip`, or nothing for a kind that has no template.
    std::optional<int> ForceShowTooltip(TooltipIdentifier identifier, Ref<SceneObject> anchorPoint,
                                        Ref<SceneObject> container, const Shared<TooltipData>& data);
    /// Above every view.
    std::optional<int> ForceShowTooltipOnTop(TooltipIdentifier identifier, Ref<SceneObject> anchorPoint,
                                             const Shared<TooltipData>& data);

    bool HasActiveTooltip(std::string_view contextName) const;
    bool HideTooltip(int instanceId);
    void HideTooltips(std::string_view contextName);
    void HideMe(Ref<TooltipView> view);
    /// Starts the cooldown of the hints that are up at that location.
    void MarkAsSeen(TooltipLocation location, bool remove);
    /// Oldest first.
    const std::vector<Ref<TooltipView>>& ActiveTooltips() const { return _activeTooltips; }

private:
    /// Newest first.
    std::vector<Ref<TooltipView>> FindActive(const std::function<bool(const TooltipView&)>& matches) const;
    Ref<TooltipBehavior> FindPlace(TooltipLocation location) const;
    void ShowHint(const std::string& contextName, const Shared<TooltipEntry>& entry, const TooltipBehavior& place);

    int _tooltipInstanceId = 0;
    std::map<TooltipLocation, Ref<TooltipBehavior>> _activeBehaviors;
    std::map<TooltipIdentifier, Ref<TooltipView>> _mappings;
    /// One that was destroyed with its container reads as null.
    std::vector<Ref<TooltipView>> _activeTooltips;
};

}  // namespace Brantel::Vovezur
