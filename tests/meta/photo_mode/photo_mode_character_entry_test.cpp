#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "meta/photo_mode/photo_mode_character_slice.h"

namespace Brantel::Vovezur {
namespace {

std::vector<std::string> Labels(const std::vector<SelectableCharacterEntry>& entries) {
    std::vector<std::string> labels;
    for (const SelectableCharacterEntry& entry : entries)
        labels.push_back(entry.Name + "/" + entry.OutfitName);
    return labels;
}

// A byte order would put every upper-case name before every lower-case one; the list goes by letters first, the same
// on every device, and equal names go by their outfit names.
TEST(SelectableCharacterEntryTest, SortsByNameThenOutfitInTheInvariantOrder) {
    std::vector<SelectableCharacterEntry> entries = {
        {"c3", "Plain", "c", "default"}, {"B1", "Punk", "b", "punk"},        {"a2", "Plain", "a", "default"},
        {"B1", "Plain", "b", "default"}, {"Émile", "Plain", "e", "default"}, {"Zed", "Plain", "z", "default"},
    };
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(Labels(entries),
              (std::vector<std::string>{"a2/Plain", "B1/Plain", "B1/Punk", "c3/Plain", "Émile/Plain", "Zed/Plain"}));
}

}  // namespace
}  // namespace Brantel::Vovezur
