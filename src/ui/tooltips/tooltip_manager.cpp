/*
 * Creates, tracks and removes the tooltips on screen. SetMapping fills the table of templates, and
 * TooltipBehaviors register the places that hints point at; both must come before TryShowTooltips
 * can show a hint. That method picks entries of a context from the game data, and ShowHint turns
 * an entry into view data for ForceShowTooltip, which code may also call directly. Views made
 * there join one active list, which the searches by context, location and id run over. MarkAsSeen
 * writes the times that CanShow later compares with the cooldown.
 */
#include "ui/tooltips/tooltip_manager.h"

#include <limits>
#include <ranges>
#include <set>

#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirements_factory.h"
#include "core/systems/provided.h"
#include "core/time/game_clock.h"
#include "libs/core/logging/log.h"
#include "platform/assets/asset.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "ui/cameras/overlay_canvas_container.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_behaviours.h"
#include "ui/tooltips/tooltip_hints.h"
#include "ui/tooltips/tooltip_kind.h"
#include "ui/tooltips/tooltip_view.h"
#include "ui/ui_manager.h"

namespace Brantel::Vovezur {

namespace {

// Null when the game data is not loaded, has no communication section or does not list the name;
// TryShowTooltips then shows nothing.
Shared<TooltipContext> FindContext(std::string_view name) {
    const GameDataManager& gameData = GameDataManager::Instance();
    if (!gameData.HasDataObject() || !gameData.IngameCommunication()) return nullptr;
    return gameData.IngameCommunication()->Tooltips.GetOrDefault(name);
}

}  // namespace

DESCRIBE(TooltipMapping) {
    FIELD(ID);
    FIELD(Tooltip);
}

void TooltipManager::SetMapping(std::span<const TooltipMapping> mappings) {
    for (const TooltipMapping& mapping : mappings) {
        _mappings[mapping.ID] = mapping.Tooltip;
    }
    // Then the kinds that the features declare beside their tooltips.
    static const Log log(LogChannels::Engine("Tooltips", LogLevel::Warning | LogLevel::Error));
    for (const TooltipKind::Declaration& kind : TooltipKind::All()) {
        // A mapping handed in by the caller wins over a declared kind, and a kind loaded by an
        // earlier call is not loaded again.
        if (_mappings.contains(kind.Identifier)) continue;
        const Ref<SceneObject> root = Assets::Load<SceneTemplate>(kind.TemplateKey)->Root();
        const Ref<TooltipView> view = root ? root->GetComponent<TooltipView>() : nullptr;
        if (!view) {
            log.ErrorFormat("The template {0} of the tooltip {1} holds no tooltip.", kind.TemplateKey,
                            EnumName(kind.Identifier));
            continue;
        }
        _mappings[kind.Identifier] = view;
    }
}

void TooltipManager::RegisterMe(Ref<TooltipBehavior> behavior) {
    _activeBehaviors[behavior->Location()] = behavior;
}

void TooltipManager::UnregisterMe(Ref<TooltipBehavior> behavior) {
    // A new menu registers its places before the old one's are destroyed: erasing by location alone would drop the new
    // menu's place, and its hints would find none.
    if (FindPlace(behavior->Location()) == behavior) _activeBehaviors.erase(behavior->Location());
}

void TooltipManager::TryShowTooltips(const std::string& contextName) {
    const Shared<TooltipContext> context = FindContext(contextName);
    // Views that code showed under this context name count too, not just hints.
    if (!context || HasActiveTooltip(contextName)) return;

    // Holds one hint at most for a location: the first entry in priority order that passes takes
    // the place, and later ones for it are skipped.
    std::set<TooltipLocation> used;
    for (const Shared<TooltipEntry>& entry : context->Entries) {
        const Ref<TooltipBehavior> place = entry ? FindPlace(entry->Location) : nullptr;
        if (!place || used.contains(entry->Location) || !CanShow(*entry)) continue;
        ShowHint(contextName, entry, *place);
        used.insert(entry->Location);
        // Compared after a hint is added, so a limit of 2 goes on at size 1 and stops at size 2,
        // while a limit of 0 stops after the first.
        if (std::ssize(used) >= context->MaxTooltipsPerSession) break;
    }
}

bool TooltipManager::CanShow(const TooltipEntry& entry) const {
    const DateTime* seenAt = CurrentUISeen().LastSeenTooltipIds.Find(entry.Id);
    // A hint never marked as seen skips this test. With a cooldown of 24, one seen 5 hours ago is
    // refused, and one seen 24 hours ago goes on to its requirements.
    if (seenAt != nullptr && (Provided<GameClock>::Current().UTCTime() - *seenAt).TotalHours() < entry.Cooldown)
        return false;
    return RequirementsFactory::Validate(entry.Requirements);
}

void TooltipManager::DebugForceShowTooltip(const std::string& contextName, const Shared<TooltipEntry>& entry) {
    if (const Ref<TooltipBehavior> place = FindPlace(entry->Location)) ShowHint(contextName, entry, *place);
}

void TooltipManager::ShowHint(const std::string& contextName, const Shared<TooltipEntry>& entry,
                              const TooltipBehavior& place) {
    // The key is passed on, not its text, so the view can ask again after a language change.
    const Shared<GenericTooltipData> data = GenericTooltip::CreateData(TooltipLocalesRaw(entry->Locale), entry->Anchor);
    data->ContextName = contextName;
    data->Id = entry->Id;
    data->Location = entry->Location;
    data->Icon = entry->Icon;
    data->Shortcut = entry->Shortcut;
    data->ShortcutData = entry->ShortcutData;
    ForceShowTooltip(entry->Identifier, place.AnchorPoint(), place.Container(), data);
    OnTooltipShown(entry);
}

std::optional<int> TooltipManager::ForceShowTooltip(TooltipIdentifier identifier, Ref<SceneObject> anchorPoint,
                                                    Ref<SceneObject> container, const Shared<TooltipData>& data) {
    const auto mapping = _mappings.find(identifier);
    // A kind mapped to a template that failed to load would throw at the copy, after the count moved on.
    if (mapping == _mappings.end() || !mapping->second) return std::nullopt;
    // Ids run from 1 and go back to 1 in place of the largest int, so the counter does not
    // overflow and no id is 0 or less, which HideTooltip refuses.
    if (++_tooltipInstanceId == std::numeric_limits<int>::max()) _tooltipInstanceId = 1;

    const Ref<TooltipView> view = Instantiate(mapping->second, anchorPoint);
    // The view starts as a child of its anchor, and the zero offset puts it right there.
    // ReParentTo must come after this: it takes the current parent as the target to follow, and
    // its later move keeps the world position set here.
    view->GetTransform().SetLocalPosition(Math::kZero);
    view->TooltipInstanceId = _tooltipInstanceId;
    view->ReParentTo(container);
    view->Initialize(data);
    std::erase(_activeTooltips, nullptr);
    _activeTooltips.push_back(view);
    return view->TooltipInstanceId;
}

std::optional<int> TooltipManager::ForceShowTooltipOnTop(TooltipIdentifier identifier, Ref<SceneObject> anchorPoint,
                                                         const Shared<TooltipData>& data) {
    // The anchor still sets the position; the overlay's container sets the drawing order.
    return ForceShowTooltip(identifier, anchorPoint, UIManager::Instance()->OverlayContainer().TooltipContainer(),
                            data);
}

bool TooltipManager::HasActiveTooltip(std::string_view contextName) const {
    return !FindActive([&](const TooltipView& view) { return view.ContextName() == contextName; }).empty();
}

bool TooltipManager::HideTooltip(int instanceId) {
    if (instanceId <= 0) return false;
    const auto views = FindActive([&](const TooltipView& view) { return view.TooltipInstanceId == instanceId; });
    // Ids are handed out one per view, so the first match is enough.
    if (!views.empty()) HideMe(views.front());
    return !views.empty();
}

void TooltipManager::HideTooltips(std::string_view contextName) {
    for (const auto& view : FindActive([&](const TooltipView& each) { return each.ContextName() == contextName; })) {
        HideMe(view);
    }
}

void TooltipManager::HideMe(Ref<TooltipView> view) {
    // Erasing comes first and decides: a second call for the same view, or one for a view that is
    // not in the active list, destroys nothing.
    if (view && std::erase(_activeTooltips, view) > 0) view->GetObject().Destroy();
}

void TooltipManager::MarkAsSeen(TooltipLocation location, bool remove) {
    for (const auto& view : FindActive([&](const TooltipView& each) { return each.Location() == location; })) {
        // The time must be stored before HideMe, since the id is read from the view. Without
        // `remove` the cooldown starts while the tooltip stays up.
        CurrentUISeen().MarkTooltipAsSeen(view->TooltipId(), Provided<GameClock>::Current().UTCTime());
        if (remove) HideMe(view);
    }
}

// Returns a list of its own, so callers can pass its views to HideMe, which erases from
// _activeTooltips, while they loop.
std::vector<Ref<TooltipView>> TooltipManager::FindActive(const std::function<bool(const TooltipView&)>& matches) const {
    std::vector<Ref<TooltipView>> found;
    for (const Ref<TooltipView>& view : _activeTooltips | std::views::reverse) {
        if (view && matches(*view)) found.push_back(view);
    }
    return found;
}

Ref<TooltipBehavior> TooltipManager::FindPlace(TooltipLocation location) const {
    const auto found = _activeBehaviors.find(location);
    return found == _activeBehaviors.end() ? nullptr : found->second;
}

}  // namespace Brantel::Vovezur
