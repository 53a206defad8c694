#include "messaging/crosspromo/campaign.h"

#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>

#include "messaging/crosspromo/cross_promo_constants.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/http_exception.h"
#include "messaging/crosspromo/image_data.h"
#include "messaging/crosspromo/impression.h"
#include "messaging/crosspromo/video_data.h"
#include "platform/assets/packaged_files.h"
#include "platform/base/text.h"

namespace Brantel::CrossPromo {

CrossPromoData Campaign::GetCrossPromoData() const {
    CrossPromoData data;
    data.Impression = {Id,          Creative ? Creative->Id : "",
                       Placement,   CrossPromoConstants::ApplicationIdentifier(),
                       TargetAppId, 0,
                       0,           ImpressionUUID};
    if (Creative) {
        data.StoreURL = Creative->StoreURL;
        if (Creative->Localization) {
            data.TitleText = Creative->Localization->TitleText;
            data.DescriptionText = Creative->Localization->DescriptionText;
            data.BottomText = Creative->Localization->BottomText;
            data.ActionButtonText = Creative->Localization->ActionButtonText;
        }
    }
    return data;
}

bool Campaign::CheckImageType(std::string_view source) {
    const size_t slash = source.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? source : source.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string extension = Strings::ToUpper(name.substr(dot));
    return std::ranges::any_of(CrossPromoConstants::ImageExtensions,
                               [&extension](const char* known) { return extension == known; });
}

std::string Campaign::GetCreativeSource() const {
    // A campaign that came without a creative has no media to load, rather than a missing creative to follow.
    if (!Creative) return {};
    if (Creative->Embedded) return GetEmbeddedCreativePath();
    if (Creative->Source.empty()) return {};
    const std::string source = CrossPromoManager::Instance().GetCachedCreativeContentSource(*this);
    // A downloaded creative comes from the web, or from the media cache; never from another file of the device. The
    // source is the match service's: a file path or a "file:" address there would have the renderer read, and show,
    // any file of the player's device.
    if (CrossPromoConstants::IsWebOrCachedSource(source)) return source;
    throw InvalidDataException("A creative's source is no web address");
}

std::string Campaign::GetEmbeddedCreativePath() const {
    const std::string source = Creative ? Creative->Source : std::string();
    // The packaged reader refuses a name that leads out of its folder, as one that is missing: the name comes from the
    // match service, and "../" in it would lead to files outside that folder.
    const PackagedFiles embedded = PackagedFiles().Scoped(CrossPromoConstants::EmbeddedRootPath);
    try {
        if (!source.empty() && embedded.Exists(source)) return embedded.PathOf(source).string();
    } catch (const FileNotFoundException&) {
    }
    throw MissingMediaException(source);
}

Shared<ImageDataUrl> Campaign::GetImageRenderData() const {
    if (!IsImageCreative())
        throw InvalidCastException("This creative is a video and we are trying to display as image.");
    return MakeShared<ImageDataUrl>(GetCreativeSource());
}

Shared<VideoDataUrl> Campaign::GetVideoRenderData() const {
    if (IsImageCreative())
        throw InvalidCastException("This creative is an image and we are trying to display as video.");
    return MakeShared<VideoDataUrl>(GetCreativeSource());
}

}  // namespace Brantel::CrossPromo
