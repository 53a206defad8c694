/*
 * Assembles the data that an info popup shows. The shorter `Build` overloads fill in what their
 * callers leave out and pass on to the longer ones, so that the data is put together in one place,
 * the overload that takes an end time.
 */
#include "ui/popups/info_popup_state_info.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

// Game data lists these as the pages of an info popup.
DESCRIBE(InfoPopupItemData) {
    FIELD(TitleKey, "titleKey");
    FIELD(TextKey, "textKey");
    FIELD(Icon, "icon");
}

Shared<InfoPopupStateInfo> InfoPopupStateInfo::Build(std::string titleKey, std::string titleImageId, DateTime endTime,
                                                     std::string speechBubbleKey,
                                                     std::vector<InfoPopupItemData> items) {
    // The members are filled in the order of their declaration, which is not that of the
    // parameters: the speech bubble comes before the image. All three are strings, so a swap would
    // compile without complaint.
    return MakeShared<InfoPopupStateInfo>(InfoPopupData{std::move(titleKey), std::move(speechBubbleKey),
                                                        std::move(titleImageId), std::move(items), endTime});
}

Shared<InfoPopupStateInfo> InfoPopupStateInfo::Build(std::string titleKey, std::string titleImageId,
                                                     std::string speechBubbleKey,
                                                     std::vector<InfoPopupItemData> items) {
    // A default `DateTime` stands for an end time that is not set.
    return Build(std::move(titleKey), std::move(titleImageId), DateTime(), std::move(speechBubbleKey),
                 std::move(items));
}

Shared<InfoPopupStateInfo> InfoPopupStateInfo::Build(std::string titleKey, std::string titleImageId,
                                                     const std::vector<std::string>& textKeys) {
    // The keys "a" and "b" give two items that have only a text. No keys at all give a list that
    // is present but empty, which `InfoPopup` accepts without logging an error.
    InfoPopupDataBuilder items;
    for (const std::string& key : textKeys) {
        items.Add(key);
    }
    return Build(std::move(titleKey), std::move(titleImageId), std::string(), items.Build());
}

InfoPopupDataBuilder& InfoPopupDataBuilder::Add(std::string textKey, std::string icon, std::string titleKey) {
    // The item declares its title first, while the parameters begin with the text so that title
    // and icon can be left out.
    _items.push_back({std::move(titleKey), std::move(textKey), std::move(icon)});
    return *this;
}

}  // namespace Brantel::Vovezur
