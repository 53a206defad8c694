#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/ordered_map.h"

namespace Brantel::Audience {

namespace AudienceConstants {

enum class GenericProperties { Age, IsCoppa, IsPayer, Country, Language, Platform, GameVersion };
inline constexpr const char* GenericPropertyKeys[] = {"age",      "coppa",    "payer",      "country",
                                                      "language", "platform", "gameVersion"};

}  // namespace AudienceConstants

namespace Serialization {

/// The cache's form: one JSON object of text members, in the properties' order.
class AudienceJson {
public:
    static std::string Serialize(const OrderedMap<std::string, std::string>& properties);
    /// Throws on a text that is not such an object.
    static OrderedMap<std::string, std::string> Deserialize(const std::string& text);
};

}  // namespace Serialization

/// The named texts that describe the player to the backend's clients: age, payer, language, platform, game version
/// and the game's own. Every change is kept in the cache file "audience/cache", so the next run starts with them.
/// Any thread.
class AudienceManager {
public:
    /// Ages below it count as children.
    static constexpr int CoppaUserMaxAge = 16;

    static void SetUserAge(int age);
    static void SetUserIsCoppa(bool isCoppa);
    static void SetUserIsPayer(bool isPayer);
    static void SetUserLanguage(const std::string& languageCode);
    static void SetGameVersion(const std::string& version);
    static void SetUserPlatform(const std::string& platform);
    static void SetGenericProperty(AudienceConstants::GenericProperties key, const std::string& value);
    static void SetGameSpecificProperty(const std::string& key, const std::string& value);
    /// A copy, in the order in which the keys were first set.
    static std::vector<std::pair<std::string, std::string>> GetAudienceParams();
    static void InitCache() {}
};

}  // namespace Brantel::Audience
