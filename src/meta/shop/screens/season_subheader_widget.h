#pragma once

#include <string_view>
#include <vector>

#include "meta/shop/screens/shop_widget.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct CrewBonusEntryData;

/// Under the season's offers: the crew bonus that the characters and boards of its promotion group give during the
/// season hunt, "+owned" and "/total". It takes no place while the group gives none.
class SeasonSubheaderWidget final : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;
    void RefreshSubBanner();
    /// A character of that id is owned, else a board of that id.
    static bool IsProductOwned(std::string_view crewId);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(SeasonSubheaderWidget);

    Ref<SceneObject> _subBannerRoot;
    Ref<TextLabel> _ownedMultiplierText;
    Ref<TextLabel> _totalMultiplierText;
    std::vector<Shared<CrewBonusEntryData>> _bonusEntries;
};

}  // namespace Brantel::Vovezur
