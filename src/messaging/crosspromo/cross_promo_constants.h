#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/shared.h"

namespace Brantel::CrossPromo {

enum class CampaignSelectionPolicy : int32_t { All = 0, LocalMedia = 1 };

enum class MediaCachingPolicy : int32_t { Automatic = 0, None = 1 };

/// The library's folders and the application facts it reports.
namespace CrossPromoConstants {

/// The downloaded media.
std::filesystem::path CacheRootPath();
/// The capping file's folder.
std::filesystem::path PersistentRootPath();
/// Within the packaged files.
inline constexpr auto EmbeddedRootPath = "assets/crosspromo/embedded";
inline constexpr const char* ImageExtensions[] = {".JPG", ".JPEG", ".JPE", ".BMP", ".PNG"};
/// The game's package identifier, which its impressions name as their source.
const std::string& ApplicationIdentifier();
void SetApplicationIdentifier(std::string identifier);

}  // namespace CrossPromoConstants

}  // namespace Brantel::CrossPromo
