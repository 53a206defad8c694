#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel::Vovezur {

/// Only the text is needed.
struct InfoPopupItemData {
    std::string TitleKey;
    std::string TextKey;
    /// A sprite's key.
    std::string Icon;
};

/// What an info popup explains. What is empty, and an end time that is not set, are not shown.
struct InfoPopupData {
    std::string TitleTextKey;
    std::string SpeechBubbleTextKey;
    std::string TitleImageId;
    std::optional<std::vector<InfoPopupItemData>> Items;
    DateTime EndTime;
};

struct InfoPopupStateInfo : StateInfoWithCallbacks {
    explicit InfoPopupStateInfo(InfoPopupData data) : PopupData(std::move(data)) {}

    static Shared<InfoPopupStateInfo> Build(std::string titleKey, std::string titleImageId, DateTime endTime,
                                            std::string speechBubbleKey, std::vector<InfoPopupItemData> items);
    static Shared<InfoPopupStateInfo> Build(std::string titleKey, std::string titleImageId, std::string speechBubbleKey,
                                            std::vector<InfoPopupItemData> items);
    /// One plain item for each key.
    static Shared<InfoPopupStateInfo> Build(std::string titleKey, std::string titleImageId,
                                            const std::vector<std::string>& textKeys);

    InfoPopupData PopupData;
};

/// `InfoPopupDataBuilder::Begin().Add(text, icon).Add(text).Build()`.
class InfoPopupDataBuilder {
public:
    static InfoPopupDataBuilder Begin() { return {}; }

    InfoPopupDataBuilder& Add(std::string textKey, std::string icon = {}, std::string titleKey = {});
    std::vector<InfoPopupItemData> Build() const { return _items; }

private:
    std::vector<InfoPopupItemData> _items;
};

}  // namespace Brantel::Vovezur
