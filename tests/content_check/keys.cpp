// Keys that are only looked up while the game runs must lead somewhere.

#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "platform/assets/content_attributes.h"
#include "platform/base/diagnostics.h"
#include "privacy/localization/app_language.h"
#include "tests/content_check/content_rule.h"

namespace Brantel::Testing {
namespace {

void CheckAssetKeys(const LoadedContent& content) {
    for (const ContentNode& key : content.TextsOfFieldsWith<AssetKeyField>()) {
        if (!Assets::Find<Asset>(key.AsText())) key.Report(fmt::format("there is no asset \"{}\"", key.AsText()));
    }
}

void CheckTextKeys(const LoadedContent& content) {
    const CatalogEntry* english = Catalog::Find("localization_strings_en");
    const ContentNode texts = english ? english->ReadJson() : ContentNode().MakeMap();
    for (const ContentNode& key : content.TextsOfFieldsWith<TextKeyField>()) {
        if (!texts.Find(key.AsText())) key.Report(fmt::format("there is no English text \"{}\"", key.AsText()));
    }
}

/// The arguments and tags of a text, which its translations must keep. Where a line breaks is each language's own.
std::multiset<std::string> Markup(const std::string& text) {
    static const std::regex kMarkup(R"(\{\d+\}|<(?!br>)[^>]+>)");
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kMarkup); match != std::sregex_iterator();
         ++match) {
        found.insert(match->str());
    }
    return found;
}

/// Whether a translation keeps the markup of the English text. The forms of a plural text (split by ";") follow each
/// language's count of forms, and a form may leave an argument out ("once"), so there the same arguments and tags
/// must appear, however often.
bool KeepsMarkup(const std::string& english, const std::string& translation) {
    const std::multiset<std::string> original = Markup(english);
    const std::multiset<std::string> translated = Markup(translation);
    if (english.find(';') == std::string::npos && translation.find(';') == std::string::npos) {
        return original == translated;
    }
    return std::set<std::string>(original.begin(), original.end()) ==
           std::set<std::string>(translated.begin(), translated.end());
}

/// Every language that the picker offers has its texts, with the arguments and tags of the English ones.
void CheckLanguages(const LoadedContent& /*content*/) {
    const CatalogEntry* english = Catalog::Find("localization_strings_en");
    if (!english) return Diagnostics::Error("there are no English texts");
    const ContentNode englishTexts = english->ReadJson();
    for (const std::string_view code : Vovezur::AppLanguage::AvailableLanguages) {
        const CatalogEntry* table = Catalog::Find(fmt::format("localization_strings_{}", code));
        if (!table) {
            Diagnostics::Error(fmt::format("the language \"{}\" is offered but has no texts", code));
            continue;
        }
        const ContentNode texts = table->ReadJson();
        for (const ContentNode& text : texts.Members()) {
            const ContentNode* original = englishTexts.Find(text.Key());
            if (original && !KeepsMarkup(original->AsText(), text.AsText())) {
                text.Report(fmt::format("{} in \"{}\" has other arguments or tags than in English", text.Key(), code));
            }
        }
    }
}

/// Texts that name one thing in two places: a player must meet one name for it in each language.
void CheckOneNamePerThing(const LoadedContent& /*content*/) {
    static constexpr std::pair<std::string_view, std::string_view> kSameThing[] = {
        {"ui.worldTour.title", "ui.challenge.world_tour"},
    };
    for (const std::string_view code : Vovezur::AppLanguage::AvailableLanguages) {
        const CatalogEntry* table = Catalog::Find(fmt::format("localization_strings_{}", code));
        if (!table) continue;
        const ContentNode texts = table->ReadJson();
        for (const auto& [first, second] : kSameThing) {
            const ContentNode* one = texts.Find(first);
            const ContentNode* other = texts.Find(second);
            if (one && other && one->AsText() != other->AsText()) {
                other->Report(fmt::format("{} in \"{}\" names {} otherwise: \"{}\" and \"{}\"", second, code, first,
                                          other->AsText(), one->AsText()));
            }
        }
    }
}

const ContentRule kAssetKeys("asset keys", &CheckAssetKeys);
const ContentRule kTextKeys("text keys", &CheckTextKeys);
const ContentRule kLanguages("languages", &CheckLanguages);
const ContentRule kOneNamePerThing("one name per thing", &CheckOneNamePerThing);

}  // namespace
}  // namespace Brantel::Testing
