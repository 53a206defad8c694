/*
 * Boot steps that check the disk space, start the asset manager and bring in catalogs, fonts and
 * texts. The asset manager and catalog steps only launch their `DoWork`, which runs on while the
 * boot continues, and `BootstrapAssetsSyncPoint` later waits for the results. Within the catalog
 * step the order matters: the asset manager, the catalogs, then everything that is loaded. The
 * preload handlers report back to that work through `_fontsLoaded`.
 */
#include "app/boot/content_steps.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/assets/asset_manager.h"
#include "app/assets/font_asset_configuration.h"
#include "app/assets/shader_variant_collection.h"
#include "app/services/app_native_dialog.h"
#include "app/services/app_network.h"
#include "app/services/app_storage_space.h"
#include "backend/addressables/catalogs.h"
#include "backend/addressables/cdn.h"
#include "backend/content/daraver_data_manager.h"
#include "libs/core/build_info/details.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "privacy/localization/app_language.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kDefaultSpriteAtlas = "ui_spriteatlas_default";
constexpr std::string_view kShaderVariants = "common_shader_variants";
constexpr std::string_view kFontConfiguration = "tmp_font_configuration";

// Takes its arguments by value, so that the coroutine owns them across its suspensions.
Task<> BringInContentTag(std::string buildId, std::string tag, Log log) {
    namespace Catalogs = Addressables::Catalogs;
    using enum Catalogs::CatalogUpdateStatus;

    const Catalogs::CatalogUpdateStatus status = co_await Catalogs::GetCatalogUpdateStatus(buildId, tag, {}, log);
    if (status == None) co_return;
    // Both statuses drop the cache. With the built-in tag only the stored tag is then updated and
    // the function ends; with a tag from the manifest it goes on to the full update below. A
    // status other than these two and `None` updates without dropping the cache.
    if (status == NewBuild || status == LocalBuild) {
        Catalogs::DeleteCache();
        if (tag == Addressables::CDN::kBuiltInContentTag)
            co_return co_await Catalogs::UpdateStoredContentTag(log, buildId, tag);
    }
    co_await Catalogs::Update(buildId, tag, {}, log);
}

}  // namespace

Task<> BootstrapStorageWarningCheck::DoExecute() {
    co_await Yield();
    const AppCore& core = AppCore::Instance();
    const AppStorageSpace& space = core.StorageSpace();
    if (space.HasMinimumSpace()) co_return;
    Diagnostics::Warning(Name() + " - Shown to the user - Space reported " + space.GetFormattedAvailableSpace());
    const Culture culture = core.Language().DeviceCultureInfo;
    co_await core.NativeDialog().ShowAlert(space.GetWarningHeader(culture), space.GetWarningBody(culture),
                                           space.GetConfirmLabel(culture));
}

Task<> BootstrapAssetManagerInitialize::DoWork() {
    return AssetManager::Instance().Initialize(AppCore::Network().HttpRequester());
}

Task<> BootstrapContentCatalogInitialize::DoWork() {
    co_await Yield();
    // The step that starts the asset manager finishes before its work does, so having run after it
    // proves nothing. If the start failed, this throws and ends the work here.
    co_await WaitForAssetManager();
    co_await UpdateCatalogs();
    // Reached after a failed update too, because `UpdateCatalogs` catches the error.
    AssetManager::Instance().CatalogsInitialized = true;
    AssetManager::Instance().LoadSpriteAtlas(kDefaultSpriteAtlas);
    // Started before the texts are awaited, so that the fonts load alongside them.
    StartPreloads();
    co_await AppManagers::Localization().LoadDefault();
    // Rethrows what `OnPreloadFailed` stored, which `ThrowIfFailed` then raises in the step that
    // waits.
    co_await _fontsLoaded.GetTask();
}

Task<> BootstrapContentCatalogInitialize::UpdateCatalogs() {
    try {
        std::string tag = AppManagers::Daraver().AddressablesContentTag();
        // Cleared too when the manifest names none: the forced tag lives as long as the process, and a launch after
        // one whose manifest named a tag would otherwise download from that tag's folder.
        Addressables::CDN::ForceCatalogTag(tag);
        // Replaced only after the tag was forced: when the manifest names none, `ForceCatalogTag`
        // gets the empty tag, and the update gets the built-in one.
        if (tag.empty()) tag = Addressables::CDN::kBuiltInContentTag;
        const std::string buildId = Build::Details::Instance()->BuildIdentifier();
        Logger().Info("Loaded Addressables Option: - BuildID: " + buildId + " - ContentVersion : " + tag);
        co_await BringInContentTag(buildId, tag, Logger());
    } catch (const std::exception& error) {
        Logger().ErrorFormat("Failed to update catalogs: {0}", error.what());
    }
}

void BootstrapContentCatalogInitialize::StartPreloads() {
    // The handlers go in before `Load`: a font result that nobody heard would leave `_fontsLoaded`
    // open and `DoWork` waiting.
    _preloads.OnRequestSingleSuccess.Add(this, &BootstrapContentCatalogInitialize::OnPreloaded);
    _preloads.OnRequestSingleError.Add(this, &BootstrapContentCatalogInitialize::OnPreloadFailed);
    _preloads.Register<ShaderVariantCollection>(kShaderVariants);
    _preloads.Register<FontAssetConfiguration>(kFontConfiguration);
    _preloads.Load();
}

void BootstrapContentCatalogInitialize::OnPreloaded(Ref<AssetRequest> request) {
    if (Strings::EqualsIgnoreCase(request->AssetId(), kShaderVariants)) {
        Logger().Info("Shader variants loaded");
        // Only the shader collection is released; the font configuration stays registered, as the
        // localization has been given it.
        _preloads.Release<ShaderVariantCollection>(kShaderVariants);
    } else if (Strings::EqualsIgnoreCase(request->AssetId(), kFontConfiguration)) {
        AppManagers::Localization().SetDefaultFonts(request->GetAsset<FontAssetConfiguration>());
        // Follows the handover, so that `DoWork` cannot finish before the localization has its
        // fonts.
        _fontsLoaded.TrySetResult();
    }
}

void BootstrapContentCatalogInitialize::OnPreloadFailed(Ref<AssetRequest> request) {
    // Leaves `_fontsLoaded` alone, so missing shader variants do not fail the boot.
    if (Strings::EqualsIgnoreCase(request->AssetId(), kShaderVariants)) {
        Logger().Error("Failure to load shader variants. Skipping.");
        _preloads.Release<ShaderVariantCollection>(kShaderVariants);
    } else if (Strings::EqualsIgnoreCase(request->AssetId(), kFontConfiguration)) {
        // Without its fonts the localization never counts as loaded, and the boot's waits for it would never end.
        _fontsLoaded.TrySetException(Exception(fmt::format("Could not load the fonts of '{}'", kFontConfiguration)));
    }
}

Task<> BootstrapAssetsSyncPoint::DoExecute() {
    co_await Yield();
    co_await WaitForLocalizationAndAssets();
}

}  // namespace Brantel::Vovezur
