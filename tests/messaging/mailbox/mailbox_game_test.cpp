/*
 * Exercises the mailbox pieces that need no booted game: picture sizing and cache names, turning
 * attachments into rewards, turning game-data entries into mails, JSON forms, ordering and the
 * tags inside a body. Each test builds its own records and calls one conversion directly, so no
 * state passes between tests. The values run from the stored entry, through its mail, to what the
 * popup shows or the player is given. Where a conversion reports a bad value, the expected log
 * text is set up before the call that logs it.
 */
#include <gmock/gmock.h>

#include "json/json_api.h"
#include "messaging/mailbox/mailbox_data.h"
#include "messaging/mailbox/mailbox_manager.h"
#include "messaging/mailbox/screens/mailbox_screens.h"
#include "tests/support/expect_log.h"
#include "ui/tooltips/tooltip_hints.h"

namespace Brantel::Vovezur {
namespace {

using namespace Testing;

// A small picture grows by a whole number and the remainder is left unfilled. A picture wider than
// 1024 is scaled down in proportion instead, and a side of zero or less gives no area at all.
TEST(MailboxPopup, APictureFillsItsAreaByAWholeFactorOrShrinksToIt) {
    using Area = std::optional<std::pair<int, int>>;
    // 300 goes into 1024 three whole times, so 300 x 200 becomes 900 x 600 and not 1024 wide. 4000
    // x 10 shrinks to 1024 x 2, because the scaled height of 2.56 is cut and not rounded.
    const std::tuple<int, int, Area> cases[] = {
        {512, 256, std::pair{1024, 512}},  {300, 200, std::pair{900, 600}}, {1024, 1024, std::pair{1024, 1024}},
        {2048, 512, std::pair{1024, 256}}, {4000, 10, std::pair{1024, 2}},  {0, 200, std::nullopt},
        {200, -1, std::nullopt},
    };
    for (const auto& [width, height, area] : cases) {
        EXPECT_EQ(MailboxPopupSlice::PictureArea(width, height), area) << width << " x " << height;
    }
}

TEST(MailboxPopup, AnyMailIdGivesAPictureNameOfItsOwn) {
    EXPECT_EQ(MailboxPopupSlice::PictureCacheName("news"), "mail_news");
    EXPECT_NE(MailboxPopupSlice::PictureCacheName(".."), "..");
    // The two long ids differ only after their 300th character, while a name must stay under 64.
    // Cutting the id short would give both mails the same name, and one would show the other's
    // picture, so the name has to depend on the whole id.
    const std::string longId(300, 'a');
    const std::string name = MailboxPopupSlice::PictureCacheName(longId);
    EXPECT_LT(name.size(), 64u);
    EXPECT_NE(name, MailboxPopupSlice::PictureCacheName(longId + "b"));
}

TEST(MailBoxManager, AttachmentsOfAnUnknownTypeBecomeDefaultRewardsAndANegativeValueIsLeftOut) {
    const MailBoxManager manager;
    const ExpectError expected("is left out");
    // The type is matched by case: "Currency" gives a currency reward, while "currency" falls back
    // to a default one with the same id and amount.
    const RewardList rewards = manager.ToRewardData({{"Coins", "Currency", 50},
                                                     {"Coins", "currency", 50},
                                                     {"Keys", "Currency", -5},
                                                     {"x", "Default", 1},
                                                     {"mystery_box", "LootBox", 1}});
    // Five attachments go in and the one with -5 drops out, so the later rewards move up: "x" is
    // at index 2 and the loot box at 3.
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(*rewards[0], *RewardItemData::Create(RewardType::Currency, "Coins", 50));
    EXPECT_EQ(*rewards[1], *RewardItemData::Create(RewardType::Default, "Coins", 50)) << "the names match exactly";
    EXPECT_EQ(*rewards[2], *RewardItemData::Create(RewardType::Default, "x", 1));
    EXPECT_EQ(rewards[3]->Type, RewardType::LootBox);
}

// The link and the shortcut each become an action, in that order, and the entry's single label
// serves both. The picture's URL and its key likewise become two media, the URL first.
TEST(GameDataMailProvider, AnEntryBecomesAMailWithItsButtonsAndPictures) {
    MailBoxEntry entry;
    entry.ID = "news";
    entry.EndTime = DateTime::Utc(2030, 1, 1);
    entry.Link = "https://example.test";
    entry.LinkLabel = "go";
    entry.GameShortcut = ShortcutLocation::Shop;
    entry.BodyImageUrl = "https://example.test/a.png";
    entry.BodyImageKey = "pic";
    const Shared<GameDataMailInstance> mail = GameDataMailProvider::ToMail(entry, false);
    EXPECT_FALSE(mail->IsRead());
    ASSERT_EQ(mail->MailActions->size(), 2u);
    EXPECT_EQ((*mail->MailActions)[0].Type, "Link");
    EXPECT_EQ((*mail->MailActions)[1].Value, "Shop");
    EXPECT_EQ(MailExtensions::GetMetadata((*mail->MailActions)[1], "label"), "go");
    ASSERT_EQ(mail->Media->size(), 2u);
    EXPECT_EQ((*mail->Media)[0].Type, "Remote");

    // An empty list of actions replaces the link and the shortcut.
    entry.Actions.emplace();
    // An empty list that is set differs from a list that is not set: only the unset one lets the
    // link and the shortcut supply the buttons.
    EXPECT_TRUE(GameDataMailProvider::ToMail(entry, false)->MailActions->empty());
    // A label alone, with no link and no attachment, is a plain button.
    MailBoxEntry plain;
    plain.LinkLabel = "thanks";
    EXPECT_EQ(GameDataMailProvider::ToMail(plain, false)->MailActions->at(0).Type, "ReadOnly");
}

// A game-data entry names its enumerations; the markup mail writes their numbers. The two sections always write their
// maps, even empty.
TEST(MailboxRecords, WriteTheirEnumerationsAndRequiredMapsInTheirOwnForms) {
    const auto entry = JsonApi::Deserialize<MailBoxEntry>(
        R"({"id": "n", "readStrategy": "KeepAfterRead", "gameShortcut": "Shop", "startTime": "2024-01-01T00:00:00Z"})");
    EXPECT_EQ(entry.ReadStrategy, MailReadStrategy::KeepAfterRead);
    EXPECT_EQ(entry.GameShortcut, ShortcutLocation::Shop);
    const JsonValue entryJson = JsonApi::ReflectionSerializeDom(entry);
    EXPECT_EQ(entryJson.AsDict()->At("readStrategy").ToString(), "KeepAfterRead");

    Mail mail;
    mail.ID = "m";
    mail.ReadStrategy = MailReadStrategy::KeepAfterRead;
    mail.GameShortcut = ShortcutLocation::Shop;
    const JsonValue mailJson = JsonApi::ReflectionSerializeDom(mail);
    // The literal 2 pins the number that is written for KeepAfterRead. Reordering the enumeration
    // would change the meaning of mails already written, and this line would fail.
    EXPECT_EQ(mailJson.AsDict()->At("mailReadStrategy").AsInteger(), 2);
    EXPECT_EQ(mailJson.AsDict()->At("gameShortcut").AsInteger(), static_cast<int>(ShortcutLocation::Shop));
    EXPECT_EQ(JsonApi::Deserialize<Mail>(R"({"mailReadStrategy": 1})").ReadStrategy,
              MailReadStrategy::KeepUntilExpired);

    EXPECT_TRUE(JsonApi::ReflectionSerializeDom(MailBoxData{}).AsDict()->ContainsKey("entries"));
    EXPECT_TRUE(JsonApi::ReflectionSerializeDom(UserIngameCommunicationData{}).AsDict()->ContainsKey("tooltips"));
}

// Ids are ordered as words, so "a2" precedes "B1" although 'B' has the smaller byte value. No mail
// sorts before any mail, hence 1 against null.
TEST(Mail, ComparesIdsCultureAwareAndComesAfterNoMail) {
    Mail a2, b1;
    a2.ID = "a2";
    b1.ID = "B1";
    EXPECT_LT(a2.CompareTo(&b1), 0) << "a byte order would put B1 first";
    EXPECT_GT(b1.CompareTo(&a2), 0);
    EXPECT_EQ(b1.CompareTo(&b1), 0);
    EXPECT_EQ(b1.CompareTo(nullptr), 1);
}

TEST(Mail, TakesItsLinkAndPictureOutOfTheBody) {
    Mail mail;
    // Both tags go, but the spaces around them stay: "Hello ", " world " and "!" join with two
    // spaces after "Hello". The link's text survives only as the label.
    mail.Body = "Hello <link=page1>Open</link> world <img url=pic.png width=20 height=10></img>!";
    mail.Process();
    EXPECT_EQ(mail.Link, "page1");
    EXPECT_EQ(mail.LinkLabel, "Open");
    ASSERT_TRUE(mail.BodyImageReference);
    EXPECT_EQ(mail.BodyImageReference->URL, "pic.png");
    EXPECT_EQ(mail.BodyImageReference->Height, 10);
    EXPECT_EQ(mail.Body, "Hello  world !");

    // Without a closing tag the target is still taken, but the body keeps its text, since there is
    // no end up to which to cut.
    Mail unclosed;
    unclosed.Body = "a <link=x>b c";
    unclosed.Process();
    EXPECT_EQ(unclosed.Link, "x");
    EXPECT_EQ(unclosed.Body, "a <link=x>b c");

    // A width that is not a number rejects the whole picture: no reference is made and the tag
    // stays in the body.
    Mail bad;
    bad.Body = "<img url=p width=w height=2></img>";
    bad.Process();
    EXPECT_FALSE(bad.BodyImageReference);
    EXPECT_EQ(bad.Body, "<img url=p width=w height=2></img>");
}

}  // namespace
}  // namespace Brantel::Vovezur
