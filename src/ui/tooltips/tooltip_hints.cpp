/*
 * Ties the hint structs and their enums to the names that the game data's JSON uses, and defines
 * the section object through which that data is described. The tooltip manager reads the result by
 * slice name.
 */
#include "ui/tooltips/tooltip_hints.h"

#include "core/gamedata/game_data_section.h"
#include "core/requirements/requirements_collection.h"
#include "json/field_flag_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

// The fields marked kEnumAsString are written with these names, so renaming a member here changes
// what the data must say.
DESCRIBE_ENUM(TooltipIdentifier, None, GenericClickable, GenericDismissable, GenericTimer, GenericDouble,
              CoinMeterAwardCenter, CoinMeterAwardRight, TopRunBracketReward, ScoreMultiplier, EliteChallenge,
              CollectionsBottom, CollectionsTop, ChallengeIcons, ThemedChallengeGroup, ThemedChallengeInstance);
DESCRIBE_ENUM(TooltipLocation, Other, Mailbox, ShopButton, TopRunButton, EventsButton, SeasonHuntButton, SettingsButton,
              MeButton, CalendarButton, MissionsButton, CollectionsButton);
DESCRIBE_ENUM(TooltipArrowAnchor, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleRight, BottomLeft, BottomCenter,
              BottomRight);

DESCRIBE(TooltipEntry) {
    FIELD(Id, "id", kRequired);
    // Left out, it stays 0, and a hint that was just seen may show again at once, as no elapsed
    // time is below 0 hours.
    FIELD(Cooldown, "cooldown");
    FIELD(Identifier, "identifier", kEnumAsString, kRequired);
    FIELD(Location, "location", kEnumAsString, kRequired);
    FIELD(Anchor, "anchor", kEnumAsString, kRequired);
    FIELD(Locale, "locale");
    FIELD(Requirements, "requirements");
    FIELD(Icon, "icon");
    FIELD(Shortcut, "shortcut", kEnumAsString);
    FIELD(ShortcutData, "shortcutData");
    FIELD(Tracked, "tracked");
}

DESCRIBE(TooltipContext) {
    FIELD(Id, "id");
    FIELD(MaxTooltipsPerSession, "maxTooltipsPerSession");
    // Order matters: the manager walks the entries from the front and stops at its limit.
    FIELD(Entries, "entries");
}

DESCRIBE(UserIngameCommunicationData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(Tooltips, "tooltips", kRequired, kForceSerialize);
}

namespace {

const GameDataSection<UserIngameCommunicationData> kSection;

}  // namespace

}  // namespace Brantel::Vovezur
