#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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
/// Whether a picture or a video may be read from `source`: a web address, or a file inside the media cache. A name
/// that climbs out of the cache with ".." is no cached file.
bool IsWebOrCachedSource(std::string_view source);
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
