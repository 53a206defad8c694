/*
 * Checks the debug screens' toggle and filtered dropdown. The toggle holds its state in memory and
 * exchanges it with Preferences in Initialize and Save; the dropdown shows the options that match
 * the filter and reports changes of selection through OnSelectionChanged. Two tests drive the
 * dropdown by direct calls, and the last one through the text field and the list rows of a spawned
 * scene object.
 */
#include "tools/debug/debug_widgets.h"
#include "app/app_managers.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/assets/preferences.h"
#include "platform/canvas/input/click_handler.h"
#include "platform/canvas/input/dropdown.h"
#include "platform/canvas/input/text_input.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Vovezur {
namespace {

using DebugWidgetsTest = Testing::SceneFixture;

TEST_F(DebugWidgetsTest, AToggleKeepsItsStateUnderItsContextAndId) {
    Preferences::SetInt("debug_ads", 1);
    const Ref<DebugItemSettingsToggle> toggle = SceneObject::Create("toggle")->AddComponent<DebugItemSettingsToggle>();
    // Context and id are joined into the key, "debug_" + "ads", so the 1 stored above is what
    // turns the toggle on.
    toggle->Initialize("ads", "", "debug_");
    EXPECT_TRUE(toggle->Enabled);

    toggle->Toggle();
    EXPECT_FALSE(toggle->Enabled);
    // Toggle() changes the widget alone; the stored value stays 1 until Save() writes 0.
    EXPECT_EQ(Preferences::GetInt("debug_ads"), 1);
    toggle->Save();
    EXPECT_EQ(Preferences::GetInt("debug_ads"), 0);

    const Ref<DebugItemSettingsToggle> plain = SceneObject::Create("plain")->AddComponent<DebugItemSettingsToggle>();
    // With an empty context the key is the bare id, so this toggle and the one above do not share
    // a value.
    plain->Initialize("ads", "Ads", "");
    EXPECT_FALSE(plain->Enabled);
    plain->ForceToggle(true);
    plain->Save();
    EXPECT_EQ(Preferences::GetInt("ads"), 1);
}

TEST_F(DebugWidgetsTest, TheFilterNarrowsTheOptionsAndKeepsTheDefaultFirst) {
    const Ref<FilteredDropdown> dropdown = SceneObject::Create("dropdown")->AddComponent<FilteredDropdown>();
    std::vector<std::string> told;
    // The listener is added before Setup, so that a selection reported by Setup itself is recorded
    // too.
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
    // The filters run on one dropdown and build on each other: "x" is expected to show what "ta"
    // left, so the order of the cases matters. "All" has no "ta" in it and stays because it is the
    // default.
    for (const auto& [filter, shown] : filters) {
        dropdown->OnFilterChanged(filter);
        EXPECT_EQ(dropdown->Options(), shown) << filter;
    }
    // The default stayed selected throughout, so neither Setup nor the filters had a change to
    // report.
    EXPECT_TRUE(told.empty());
}

TEST_F(DebugWidgetsTest, AFilterThatDropsTheSelectionSelectsTheFirstAndSaysSo) {
    const Ref<FilteredDropdown> dropdown = SceneObject::Create("dropdown")->AddComponent<FilteredDropdown>();
    std::vector<std::string> told;
    dropdown->OnSelectionChanged.Add(dropdown.Get(),
                                     [&told](const std::string& selection) { told.push_back(selection); });
    dropdown->Setup({"alpha", "beta", "gamma"}, "gamma");
    EXPECT_EQ(dropdown->CurrentSelectionIndex, 2);
    // Just "alpha" contains "al"; "gamma" at index 2 drops out, and with no default option set the
    // first remaining entry takes over at index 0.
    dropdown->OnFilterChanged("al");
    EXPECT_EQ(dropdown->CurrentSelection, "alpha");
    EXPECT_EQ(dropdown->CurrentSelectionIndex, 0);
    EXPECT_EQ(told, (std::vector<std::string>{"gamma", "alpha"}));
    EXPECT_THROW(dropdown->Setup({}), ArgumentException);
}

// The widget as a debug screen holds it: typing goes through its field, and a choice through the list of its dropdown.
TEST_F(DebugWidgetsTest, TheDropdownShowsTheFilteredListAndAPickedRowBecomesTheSelection) {
    const Ref<SceneObject> object = SpawnJson(R"({ "components": { "FilteredDropdown": {
            "dropdown": "choice:Dropdown", "filterInput": "filter:TextInput", "defaultOption": "All" } },
        "children": {
            "filter": { "components": { "TextInput": { "label": "text:TextLabel" } },
                        "children": { "text": { "components": { "TextLabel": {} } } } },
            "choice": { "components": { "Dropdown": {
                            "captionText": "caption:TextLabel", "list": "list", "rowTemplate": "list/row" } },
                        "children": { "caption": { "components": { "TextLabel": {} } },
                                      "list": { "children": { "row": { "components": { "TextLabel": {} } } } } } } } })");
    const Ref<FilteredDropdown> widget = object->GetComponent<FilteredDropdown>();
    const Ref<Dropdown> dropdown = object->Find("choice")->GetComponent<Dropdown>();
    const Ref<TextLabel> caption = object->Find("choice/caption")->GetComponent<TextLabel>();
    std::vector<std::string> told;
    widget->OnSelectionChanged.Add(widget.Get(), [&told](const std::string& selection) { told.push_back(selection); });

    widget->Setup({"alpha", "beta", "gamma"}, "gamma");
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"All", "alpha", "beta", "gamma"}));
    // The default takes row 0, which moves "gamma" from index 2 of the given list to row 3.
    EXPECT_EQ(dropdown->Value(), 3);
    EXPECT_EQ(caption->Text(), "gamma");

    object->Find("filter")->GetComponent<TextInput>()->SetText("ta");
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"All", "beta"}));
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->Text(), "All");

    dropdown->OnPointerTap({});
    ASSERT_TRUE(dropdown->IsOpen());
    std::vector<std::string> rows;
    Ref<SceneObject> beta;
    for (const Ref<SceneObject>& row : object->Find("choice/list")->Children()) {
        // The list object also has the row template as a child, so inactive children are left out
        // to count just the rows on show.
        if (!row->IsActiveSelf()) continue;
        rows.push_back(std::string(row->GetComponent<TextLabel>()->Text()));
        if (rows.back() == "beta") beta = row;
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"All", "beta"}));
    ASSERT_TRUE(beta);
    beta->GetComponent<ClickHandler>()->OnClick();
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(widget->CurrentSelection, "beta");
    EXPECT_EQ(widget->CurrentSelectionIndex, 1);
    EXPECT_EQ(caption->Text(), "beta");
    // One report for each change: Setup chose "gamma", the filter fell back to "All" and the click
    // chose "beta".
    EXPECT_EQ(told, (std::vector<std::string>{"gamma", "All", "beta"}));
}

}  // namespace
}  // namespace Brantel::Vovezur
