/*
 * Turns a board id, a purpose and upgrade ids into asset ids, loads those assets as one group and
 * makes board instances from them. The constructor only registers the requests; Load starts them,
 * and the group answers through OnLoaded or OnFailed, which call the owner's listeners. OnLoaded
 * fills the caches that InstantiateAt and GetLoadedUpgradeConfigs read, and Release empties them
 * again.
 */
#include "presentation/boards/hoverboard_loader.h"

#include <fmt/core.h>
#include "core/assets/asset_loaders.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "presentation/boards/board_controller.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(BoardPurpose, Menu, Run, Thumbnail);

// The whole id is lower-cased, so "Surf" and "Menu" give "board_surf_menu". Registration and
// lookup both build their ids here, because the two must agree.
std::string HoverboardLoader::BoardPrefabId(std::string_view boardId, std::string_view purpose) {
    return Strings::ToLower(fmt::format("board_{}_{}", boardId, purpose));
}

// The enumerator's name becomes the ending of the id, so renaming a BoardPurpose value changes
// which asset is asked for.
std::string HoverboardLoader::BoardPrefabId(std::string_view boardId, BoardPurpose purpose) {
    return BoardPrefabId(boardId, EnumName(purpose));
}

std::string HoverboardLoader::UpgradeConfigId(std::string_view boardId, std::string_view upgradeId) {
    return Strings::ToLower(fmt::format("upgrade_{}_{}", boardId, upgradeId));
}

bool HoverboardLoader::SkipsUpgrade(std::string_view upgradeId) {
    // The word may stand anywhere in the id: "default_red" is skipped just as "default" is.
    return upgradeId.empty() || upgradeId.find("default") != std::string_view::npos;
}

HoverboardLoader::HoverboardLoader(std::string boardId, BoardPurpose purpose, std::vector<std::string> upgradeIds,
                                   Listener<> onSuccess, Listener<> onFailed)
    : _loader(std::make_unique<AbstractAssetLoaderGroup>(this)),
      _onSuccess(std::move(onSuccess)),
      _onFailed(std::move(onFailed)),
      _boardId(std::move(boardId)),
      _upgradeIds(std::move(upgradeIds)),
      _purpose(purpose) {
    // The parameters have been moved from by now, so the body must read the members.
    _loader->Register<SceneTemplate>(BoardPrefabId(_boardId, _purpose));
    for (const std::string& upgrade : _upgradeIds) {
        if (!SkipsUpgrade(upgrade)) _loader->Register<BoardUpgradeConfig>(UpgradeConfigId(_boardId, upgrade));
    }
}

HoverboardLoader::~HoverboardLoader() {
    Release();
}

void HoverboardLoader::Load() {
    // Removing first keeps a second Load from hooking the handlers twice and reporting one result
    // two times.
    _loader->OnRequestsSuccess.RemoveAll(this);
    _loader->OnRequestsError.RemoveAll(this);
    _loader->OnRequestsSuccess.Add(this, &HoverboardLoader::OnLoaded);
    _loader->OnRequestsError.Add(this, &HoverboardLoader::OnFailed);
    _loader->Load();
}

void HoverboardLoader::Release() {
    if (!_loader) return;
    // Unhooked before the assets go, so nothing the group still reports reaches this loader; the
    // destructor relies on that too. The owner's listeners stay set.
    _loader->OnRequestsSuccess.RemoveAll(this);
    _loader->OnRequestsError.RemoveAll(this);
    _loader->ReleaseAll();
    _boardController = nullptr;
    _template = nullptr;
    _boardUpgradeConfigs.clear();
    _loaded = false;
}

void HoverboardLoader::SetCallbacks(Listener<> onSuccess, Listener<> onFailed) {
    _onSuccess = std::move(onSuccess);
    _onFailed = std::move(onFailed);
}

std::optional<std::string> HoverboardLoader::GetFirstFailed() const {
    return _loader->GetFirstFailed();
}

void HoverboardLoader::OnLoaded() {
    // One failed asset fails the whole board, and the caches are then not filled.
    if (_loader->HasAnyFailed()) return OnFailed();
    _template = _loader->GetAsset<SceneTemplate>(BoardPrefabId(_boardId, _purpose));
    // Within this class the plain name BoardController means the accessor, hence the qualified
    // type. Without that component on the template's root the result is null, and InstantiateAt
    // returns null too.
    _boardController =
        _template && _template->Root() ? _template->Root()->GetComponent<Brantel::Vovezur::BoardController>() : nullptr;
    _boardUpgradeConfigs.clear();
    for (const std::string& upgrade : _upgradeIds) {
        if (upgrade.empty() || Strings::EqualsIgnoreCase(upgrade, "default")) continue;
        if (SkipsUpgrade(upgrade)) continue;
        if (Shared<BoardUpgradeConfig> config =
                _loader->GetAsset<BoardUpgradeConfig>(UpgradeConfigId(_boardId, upgrade))) {
            _boardUpgradeConfigs.push_back(std::move(config));
        }
    }
    // Set before the callback, which may ask for the loaded configs at once.
    _loaded = true;
    _onSuccess();
}

void HoverboardLoader::OnFailed() {
    _onFailed();
}

Ref<BoardController> HoverboardLoader::InstantiateAt(Transform& parent) const {
    if (!_boardController) return nullptr;
    const Ref<Brantel::Vovezur::BoardController> instance = Instantiate(_boardController, parent.GetObject());
    // The instance already hangs under its parent here, which MenuBoardController needs to find
    // its character.
    instance->Initialize(_boardUpgradeConfigs);
    return instance;
}

std::optional<std::vector<Shared<BoardUpgradeConfig>>> HoverboardLoader::GetLoadedUpgradeConfigs(
    const std::vector<std::string>& upgradeIds) const {
    // No value means not loaded, while an empty list means that no id matched. An id asked for
    // twice is returned twice.
    if (!_loaded) return std::nullopt;
    std::vector<Shared<BoardUpgradeConfig>> found;
    for (const std::string& upgrade : upgradeIds) {
        // Matched by the whole id, not by the end of the config's name: with an ending, "red" would also pick the
        // loaded "darkred" and an empty id every loaded config, and the board would wear two or all of its skins.
        if (upgrade.empty()) continue;
        const std::string id = UpgradeConfigId(_boardId, upgrade);
        for (const Shared<BoardUpgradeConfig>& config : _boardUpgradeConfigs) {
            if (config && Strings::EqualsIgnoreCase(config->Name(), id)) found.push_back(config);
        }
    }
    return found;
}

}  // namespace Brantel::Vovezur
