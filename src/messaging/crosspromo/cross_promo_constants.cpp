#include "messaging/crosspromo/cross_promo_constants.h"

#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>

#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "platform/assets/app_folders.h"

namespace Brantel::CrossPromo {

namespace CrossPromoConstants {

std::filesystem::path CacheRootPath() {
    return AppFolders::Persistent() / "crosspromo_cache";
}

std::filesystem::path PersistentRootPath() {
    return AppFolders::Persistent() / "crosspromo";
}

namespace {
std::string& Identifier() {
    static std::string identifier;
    return identifier;
}
}  // namespace

const std::string& ApplicationIdentifier() {
    return Identifier();
}

void SetApplicationIdentifier(std::string identifier) {
    Identifier() = std::move(identifier);
}

}  // namespace CrossPromoConstants

}  // namespace Brantel::CrossPromo
