#pragma once

#include <string>
#include "app/scenes/scene_data.h"

namespace Brantel::Vovezur {

class SceneContext;
struct CityEntry;

/// Where the runner scene plays and on what route.
class BaseRunnerSceneInfo final : public DefaultSceneInfo {
public:
    static constexpr auto DefaultRouteConfig = "default_route_config";

    BaseRunnerSceneInfo(Shared<CityEntry> city, std::string routeConfig, std::string tutorialSectionId = {})
        : City(std::move(city)), RouteConfig(std::move(routeConfig)), TutorialSectionId(std::move(tutorialSectionId)) {}

    /// The featured city, or else the built-in one, on the default route.
    static Shared<BaseRunnerSceneInfo> AsDefault();
    /// The scene's record; one that has none is given the default.
    static Shared<BaseRunnerSceneInfo> GetOrCreateFromScene(SceneContext& context);

    Shared<CityEntry> City;
    std::string RouteConfig;
    /// Empty for none.
    std::string TutorialSectionId;
};

/// A view to open over the main menu.
class DefaultViewSceneInfo final : public DefaultSceneInfo {
public:
    explicit DefaultViewSceneInfo(std::string_view viewConfigId) : ViewConfigId(viewConfigId) {}

    std::string ViewConfigId;
};

/// Tells the player where they could not be taken.
class ISceneLoadFailed {
public:
    virtual ~ISceneLoadFailed() = default;
    virtual void ShowFailureFeedback() const = 0;
};

/// Travels to the scene that is loaded in place of one that failed.
class SceneLoadFailedInfo final : public DefaultSceneInfo {
public:
    explicit SceneLoadFailedInfo(Shared<ISceneLoadFailed> implementation)
        : _implementation(std::move(implementation)) {}

    /// Tells that a challenge's scene could not be loaded.
    static Shared<SceneLoadFailedInfo> AsChallenge();
    /// Tells that photo mode could not be opened.
    static Shared<SceneLoadFailedInfo> AsPhotoMode();

    void ShowFailureFeedback() const {
        if (_implementation) _implementation->ShowFailureFeedback();
    }

private:
    Shared<ISceneLoadFailed> _implementation;
};

}  // namespace Brantel::Vovezur
