#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/listener.h"
#include "platform/base/object.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel {
class SceneTemplate;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AbstractAssetLoaderGroup;
class BoardController;
class BoardUpgradeConfig;

/// What a board template is made for.
enum class BoardPurpose { Menu, Run, Thumbnail };

/// Loads one board's template and the configs of the upgrades asked for, as one group, once.
class HoverboardLoader : public Object {
public:
    HoverboardLoader(std::string boardId, BoardPurpose purpose, std::vector<std::string> upgradeIds,
                     Listener<> onSuccess = nullptr, Listener<> onFailed = nullptr);
    ~HoverboardLoader() override;

    void Load();
    /// Drops the callbacks and the assets; a load under way reports nothing more.
    void Release();
    /// A new instance of the loaded board, with all the loaded upgrades.
    Ref<BoardController> InstantiateAt(Transform& parent) const;
    /// The loaded configs of exactly these upgrades, in order; an empty id matches none. Empty when nothing is loaded.
    std::optional<std::vector<Shared<BoardUpgradeConfig>>> GetLoadedUpgradeConfigs(
        const std::vector<std::string>& upgradeIds) const;
    void SetCallbacks(Listener<> onSuccess, Listener<> onFailed);
    std::optional<std::string> GetFirstFailed() const;

    const std::string& BoardId() const { return _boardId; }
    BoardPurpose Purpose() const { return _purpose; }
    /// The loaded template's; null until loaded and after the release.
    Ref<Brantel::Vovezur::BoardController> BoardController() const { return _boardController; }
    const std::vector<Shared<BoardUpgradeConfig>>& BoardUpgradeConfigs() const { return _boardUpgradeConfigs; }
    bool IsLoaded() const { return _loaded; }

    static std::string BoardPrefabId(std::string_view boardId, BoardPurpose purpose);
    static std::string BoardPrefabId(std::string_view boardId, std::string_view purpose);
    static std::string UpgradeConfigId(std::string_view boardId, std::string_view upgradeId);
    /// An id for which no config is loaded.
    static bool SkipsUpgrade(std::string_view upgradeId);

private:
    void OnLoaded();
    void OnFailed();

    std::unique_ptr<AbstractAssetLoaderGroup> _loader;
    Listener<> _onSuccess;
    Listener<> _onFailed;
    std::string _boardId;
    std::vector<std::string> _upgradeIds;
    BoardPurpose _purpose;
    Ref<Brantel::Vovezur::BoardController> _boardController;
    Shared<SceneTemplate> _template;
    std::vector<Shared<BoardUpgradeConfig>> _boardUpgradeConfigs;
    bool _loaded = false;
};

}  // namespace Brantel::Vovezur
