/*
 * Pairs the fields of the mailbox types with their JSON keys and gives `Mail` its behaviour.
 * `Process` rewrites a mail in place: it looks for a link tag first and a picture tag second,
 * copies what it finds into the mail's fields and then cuts the tag out of `Body`. A link or
 * picture that the mail already has is left alone, and the tag then stays in the text.
 */
#include "messaging/mailbox/mailbox_data.h"

#include "core/gamedata/game_data_section.h"
#include "core/requirements/requirements_collection.h"
#include "json/field_flag_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "platform/base/culture.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {
namespace {

const GameDataSection<MailBoxData> kMailBoxSection;

// Compiled once, on the first call. The first group is the address, up to the closing bracket; the
// second is the label, which ends at the next opening bracket and so cannot hold a nested tag.
const std::regex& LinkPattern() {
    static const std::regex pattern("<link=([^>]*)>([^<]*)");
    return pattern;
}

// The first group takes all the attributes as one string, which `Process` splits.
const std::regex& PicturePattern() {
    static const std::regex pattern("<img ([^>]*)>([^<]*)");
    return pattern;
}

/// Takes every copy of the whole tag, when its closing tag follows at once, out of the text.
void RemoveTag(std::string& body, const std::string& match, std::string_view closing) {
    // If the closing tag does not follow the match, nothing is found and the body stays as it was,
    // though the caller has taken the values by then.
    body = Strings::Replace(body, match + std::string(closing), "");
}

/// The text after the first "=" and before any second.
std::string ValueOf(std::string_view part) {
    // "width=640" gives "640"; a part without "=" gives an empty string.
    const size_t equals = part.find('=');
    if (equals == std::string_view::npos) return {};
    const std::string_view rest = part.substr(equals + 1);
    return std::string(rest.substr(0, rest.find('=')));
}

}  // namespace

// Game data spells a strategy by name while the `Mail` form writes its number, so renaming an
// enumerator changes the meaning of the first and renumbering it that of the second.
DESCRIBE_ENUM(MailReadStrategy, DeleteAfterRead, KeepUntilExpired, KeepAfterRead);

DESCRIBE(MailboxEntryAction) {
    FIELD(Type, "type");
    FIELD(Value, "value");
    FIELD(Metadata, "metadata");
}

DESCRIBE(MailBoxEntry) {
    FIELD(ID, "id", kRequired, kForceSerialize);
    FIELD(ReceiverRequirements, "receiverRequirements");
    FIELD(StartTime, "startTime", kRequired, kForceSerialize);
    FIELD(EndTime, "endTime", kForceSerialize);
    FIELD(Body, "body");
    FIELD(Header, "header");
    FIELD(Link, "link");
    FIELD(LinkLabel, "linkLabel");
    FIELD(GameShortcut, "gameShortcut", kEnumAsString);
    FIELD(ShortcutData, "gameShortcutParameter");
    FIELD(InboxIcon, "inboxIcon");
    FIELD(BodyImageUrl, "bodyImageUrl");
    FIELD(BodyImageKey, "bodyImageKey");
    FIELD(BodyImageWidth, "bodyImageWidth");
    FIELD(BodyImageHeight, "bodyImageHeight");
    FIELD(Attachments, "attachments", kForceSerialize);
    FIELD(ReadStrategy, "readStrategy", kEnumAsString, kForceSerialize);
    FIELD(Actions, "actions");
}

DESCRIBE(MailBoxData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(Entries, "entries", kRequired, kForceSerialize);
}

DESCRIBE(MailActor) {
    FIELD(UID, "uid");
    FIELD(Name, "name");
}

DESCRIBE(ImageReference) {
    FIELD(URL, "url");
    FIELD(Key, "key");
    FIELD(Width, "width");
    FIELD(Height, "height");
}

DESCRIBE(Mail) {
    FIELD(ID, "id");
    FIELD(Sent, "sent");
    FIELD(Expires, "expires");
    FIELD(Read, "read");
    FIELD(Sender, "sender");
    FIELD(Receiver, "receiver");
    FIELD(Header, "header");
    FIELD(Body, "body");
    FIELD(Link, "link");
    // Unlike a game-data entry, this form writes its two enumerations as their numbers.
    FIELD(GameShortcut, "gameShortcut");
    FIELD(ShortcutData, "gameShortcutParameter");
    FIELD(LinkLabel, "linkLabel");
    FIELD(Attachments, "attachments");
    FIELD(HeaderImageReference, "headerImage");
    FIELD(BodyImageReference, "bodyImage");
    FIELD(InboxIcon, "inboxIcon");
    FIELD(ReadStrategy, "mailReadStrategy");
}

Shared<ImageReference> ImageReference::Clone() const {
    return MakeShared<ImageReference>(*this);
}

// The flag is set before the event is raised, so listeners already see the mail as read. Each call
// raises the event, even for a mail that was read before.
void Mail::MarkAsRead() {
    IsRead = true;
    OnChanged();
}

void Mail::Process() {
    if (Body.empty()) return;
    std::smatch match;
    if (Link.empty() && LinkLabel.empty() && std::regex_search(Body, match, LinkPattern())) {
        // `match` points into `Body`, so both groups must be copied before `RemoveTag` changes the
        // text.
        Link = match[1];
        LinkLabel = match[2];
        RemoveTag(Body, match[0], "</link>");
    }
    // A header image alone is enough to skip this step, as `HasImageReferences` counts either
    // picture.
    if (!HasImageReferences() && std::regex_search(Body, match, PicturePattern())) {
        // The parts are taken by position and their names are not compared: "url=pic width=640
        // height=320" gives the address "pic", the width 640 and the height 320.
        const std::vector<std::string> parts = Strings::Split(std::string(match[1]), ' ');
        // Returning here or below undoes nothing: a link taken above stays set.
        if (parts.size() != 3) return;
        const std::optional<int> width = Strings::ParseInt(ValueOf(parts[1]));
        const std::optional<int> height = Strings::ParseInt(ValueOf(parts[2]));
        if (!width || !height) return;
        BodyImageReference = MakeShared<ImageReference>(ImageReference{ValueOf(parts[0]), "", *width, *height});
        RemoveTag(Body, match[0], "</img>");
    }
}

int Mail::CompareTo(const Mail* other) const {
    return other == nullptr ? 1 : CompareInvariant(ID, other->ID);
}

// Listeners of `OnChanged` stay with the original; the copy starts with none.
Shared<Mail> Mail::Clone() const {
    auto copy = MakeShared<Mail>();
    copy->ID = ID;
    copy->Header = Header;
    copy->Body = Body;
    copy->GameShortcut = GameShortcut;
    copy->ShortcutData = ShortcutData;
    copy->Link = Link;
    copy->LinkLabel = LinkLabel;
    copy->ReadStrategy = ReadStrategy;
    copy->Sent = Sent;
    copy->Expires = Expires;
    // Each reward is cloned so that changing one in the copy leaves the original's as it was.
    for (const Shared<RewardItemData>& reward : Attachments)
        copy->Attachments.push_back(reward->Clone());
    // Only the pointers are copied, so a change to a picture's fields through either mail shows in
    // both.
    copy->HeaderImageReference = HeaderImageReference;
    copy->BodyImageReference = BodyImageReference;
    return copy;
}

}  // namespace Brantel::Vovezur
