#include "tools/debug/debug_widgets.h"
#include "app/app_managers.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/assets/preferences.h"
#include "platform/scene/scene_object.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Vovezur {
namespace {

using DebugWidgetsTest = Testing::SceneFixture;

TEST_F(DebugWidgetsTest, AToggleKeepsItsStateUnderItsContextAndId) {
    Preferences::SetInt("debug_ads", 1);
    const Ref<DebugItemSettingsToggle> toggle = SceneObject::Create("toggle")->AddComponent<DebugItemSettingsToggle>();
    toggle->Initialize("ads", "", "debug_");
    EXPECT_TRUE(toggle->Enabled);

    toggle->Toggle();
    EXPECT_FALSE(toggle->Enabled);
    EXPECT_EQ(Preferences::GetInt("debug_ads"), 1);
    toggle->Save();
    EXPECT_EQ(Preferences::GetInt("debug_ads"), 0);

    const Ref<DebugItemSettingsToggle> plain = SceneObject::Create("plain")->AddComponent<DebugItemSettingsToggle>();
    plain->Initialize("ads", "Ads", "");
    EXPECT_FALSE(plain->Enabled);
    plain->ForceToggle(true);
    plain->Save();
    EXPECT_EQ(Preferences::GetInt("ads"), 1);
}

TEST_F(DebugWidgetsTest, TheFilterNarrowsTheOptionsAndKeepsTheDefaultFirst) {
    const Ref<FilteredDropdown> dropdown = SceneObject::Create("dropdown")->AddComponent<FilteredDropdown>();
    std::vector<std::string> told;
    dropdown->OnSelectionChanged.Add(dropdown.Get(),
                                     [&told](const std::string& selection) { told.push_back(selection); });
    dropdown->SetDefaultOption("All");
    dropdown->Setup({"alpha", "beta", "gamma"});
    EXPECT_TRUE(dropdown->IsDefaultSelected());

    const std::vector<std::tuple<std::string, std::vector<std::string>>> filters = {
        {"ta", {"All", "beta"}},
        {"x", {"All", "beta"}},  // nothing matches: the list stays as it was
        {"", {"All", "alpha", "beta", "gamma"}},
    };
    for (const auto& [filter, shown] : filters) {
        dropdown->OnFilterChanged(filter);
        EXPECT_EQ(dropdown->Options(), shown) << filter;
    }
    EXPECT_TRUE(told.empty());
}

TEST_F(DebugWidgetsTest, AFilterThatDropsTheSelectionSelectsTheFirstAndSaysSo) {
    const Ref<FilteredDropdown> dropdown = SceneObject::Create("dropdown")->AddComponent<FilteredDropdown>();
    std::vector<std::string> told;
    dropdown->OnSelectionChanged.Add(dropdown.Get(),
                                     [&told](const std::string& selection) { told.push_back(selection); });
    dropdown->Setup({"alpha", "beta", "gamma"}, "gamma");
    EXPECT_EQ(dropdown->CurrentSelectionIndex, 2);
    dropdown->OnFilterChanged("al");
    EXPECT_EQ(dropdown->CurrentSelection, "alpha");
    EXPECT_EQ(dropdown->CurrentSelectionIndex, 0);
    EXPECT_EQ(told, (std::vector<std::string>{"gamma", "alpha"}));
    EXPECT_THROW(dropdown->Setup({}), ArgumentException);
}

}  // namespace
}  // namespace Brantel::Vovezur
