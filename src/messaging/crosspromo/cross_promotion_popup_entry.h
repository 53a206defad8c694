#pragma once

#include <string>
#include <vector>

#include "ui/popups/automatic/popup_data.h"

namespace Brantel::Vovezur {

struct HomeButtonPromotionDisplayData;
struct LinkData;
struct RewardItemData;

/// A popup entry of the type `CrossPromotion`, with the creative that it stands for. The popup itself shows the
/// campaigns of the cross-promotion service; these fields describe the entry's own creative and are read as authored.
struct CrossPromotionPopupEntry final : PopupEntry {
    /// Some video is named: at an address, among the packaged files or as a catalog asset.
    bool IsVideo() const;
    bool IsAddressableVideo() const { return !AddressableVideoKey.empty(); }
    bool IsPackagedVideo() const { return !InternalVideoURL.empty(); }
    bool IsImage() const { return !ExternalImageURL.empty() || !AddressableImageKey.empty(); }
    bool IsAddressableImage() const { return !AddressableImageKey.empty(); }

    std::string Id;
    std::string CreativeId;
    std::string TimeSlot;
    std::vector<std::string> Placements;
    int Priority = 0;
    Shared<HomeButtonPromotionDisplayData> DisplayData;
    std::string AssociatedPromotion;
    Shared<LinkData> LinkData;
    Shared<RewardItemData> Reward;
    int MaxRewardClaims = 0;
    std::string HeadlineKey;
    std::string BodyTextKey;
    std::string ButtonTextKey;
    std::string ExternalVideoURL;
    std::string InternalVideoURL;
    std::string AddressableVideoKey;
    std::string ExternalImageURL;
    std::string AddressableImageKey;
    std::string VideoPreviewImageURL;
    std::string VideoPreviewImageKey;
    bool AutoPlay = false;
    bool AllowReplay = true;
    int AspectRatioWidth = 16;
    int AspectRatioHeight = 9;
    bool IsMainMenuButton = false;
};

}  // namespace Brantel::Vovezur
