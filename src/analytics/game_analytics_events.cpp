/*
 * Fills three kinds of analytics event and declares the schema each must meet, then keeps the
 * schemas for later lookup. Configure writes the parameters of one occurrence, while
 * ConfigureValidator names the same keys with their kinds, so the two have to change together.
 * AnalyticsValidator asks an event for its schema the first time it meets that class and name, and
 * Find hands the stored one back. An event must therefore go through Validate before Find can
 * return anything but null for it.
 */
#include "analytics/game_analytics_events.h"

#include <typeinfo>

#include "platform/base/text.h"
#include "runner/session/revive/revive_choice_type.h"
#include "runner/session/screens/revive_choice_info.h"

namespace Brantel::Vovezur {
namespace {

using V = AnalyticsDataEventValidator::Validators;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The enum's number is the index into the names, so their order must follow the enumerators: 1
// gives "Key" and 3 gives "Ad_With_Bonus". A number outside the list is sent as digits, so 4
// becomes "4"; a negative one turns into a huge index and takes the same path.
std::string ReviveChoiceName(ReviveChoiceType choice) {
    static constexpr const char* kNames[] = {"None", "Key", "Ad", "Ad_With_Bonus"};
    const auto index = static_cast<std::size_t>(choice);
    return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int>(choice));
}

}  // namespace

void ReviveOfferedEvent::Configure(const ReviveChoiceInfo& choice, int32_t gameNumber, int32_t runNumber,
                                   bool hintShown, const std::optional<std::string>& hintType, int64_t hintValue) {
    // Clearing comes first so that an event object used again carries nothing over from its
    // previous occurrence.
    ClearAndPrepare();
    AddParameter(GameNumber, gameNumber);
    AddParameter(RunNumber, runNumber);
    AddParameter("revived", TrueFalse(choice.Revived));
    AddParameter("revive_choice", ReviveChoiceName(choice.Choice));
    AddParameter("key_revive_offered", TrueFalse(choice.KeyReviveOffered));
    AddParameter("ad_revive_offered", TrueFalse(choice.AdReviveOffered));
    AddParameter("bonus_revive_offered", TrueFalse(choice.BonusReviveOffered));
    // This flag travels as 1 or 0, not as "True" or "False" like the flags above, because the
    // schema gives it an integer kind with an int-as-bool check.
    AddParameter("communication_offered", int32_t{hintShown ? 1 : 0});
    AddParameter("communication_type", hintType);
    AddParameter("communication_value", hintValue);
    // An empty bonus id is sent as an absent value, not as empty text, which keeps "no bonus"
    // apart from a bonus with an id.
    AddParameter("revival_bonus", choice.BonusReviveId.empty() ? std::nullopt : std::optional(choice.BonusReviveId));
    AddParameter("price", choice.KeyCost);
    AddParameter("bonus_number", choice.ChoiceNumber);
    AddParameter("bonus_item_count", static_cast<int32_t>(choice.AllBonusItems.size()));
    // The ids are joined in list order, so items a and b give "a_b" beside a count of 2. An id
    // that itself holds an underscore cannot be split back out of the result.
    AddParameter("bundle_id", Strings::Join(choice.AllBonusItems, "_"));
}

// Configure writes the first two keys through the constants GameNumber and RunNumber while the
// schema spells them out, so a change on either side has to be matched on the other.
void ReviveOfferedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    for (const char* key : {"game_no", "run_no"})
        validator.AddMandatoryNonNull(key, PropertyKind::Int);
    // These flags are of kind Text because TrueFalse and ReviveChoiceName turn them into words
    // before they are added.
    for (const char* key :
         {"revived", "revive_choice", "key_revive_offered", "ad_revive_offered", "bonus_revive_offered"}) {
        validator.AddMandatoryNonNull(key, PropertyKind::Text);
    }
    validator
        .AddMandatoryNonNull("communication_offered", PropertyKind::Int,
                             V{std::make_shared<PropertyValidatorAsIntBool>()})
        .Add("communication_type", PropertyKind::Text, true, true)
        .AddMandatoryNonNull("communication_value", PropertyKind::Long)
        .Add("revival_bonus", PropertyKind::Text, true, true)
        .AddMandatoryNonNull("price", PropertyKind::Int)
        .Add("bonus_number", PropertyKind::Int, true, true)
        .Add("bonus_item_count", PropertyKind::Int, true, true)
        .Add("bundle_id", PropertyKind::Text, true, true);
}

void MailReadEvent::Configure(const std::string& mailId, const std::string& header, bool hasAttachment) {
    ClearAndPrepare();
    AddParameter("mail_id", mailId);
    AddParameter("header", header);
    AddParameter("has_attachment", int32_t{hasAttachment ? 1 : 0});
}

void MailReadEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull("mail_id", PropertyKind::Text)
        .AddMandatoryNonNull("header", PropertyKind::Text)
        .AddMandatoryNonNull("has_attachment", PropertyKind::Int, V{std::make_shared<PropertyValidatorAsIntBool>()});
}

void WarningDataEvent::Configure(const std::string& type, const std::string& subType, int32_t value) {
    ClearAndPrepare();
    AddParameter("type", type);
    AddParameter("sub_type", subType);
    AddParameter("value", value);
}

void WarningDataEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull("type", PropertyKind::Text)
        .AddMandatoryNonNull("sub_type", PropertyKind::Text)
        .Add("value", PropertyKind::Int, false, true);
}

// The event comes back already configured and belongs to the caller, who only has to log it.
std::unique_ptr<WarningDataEvent> WarningDataEvent::AsCrossPromoFailedToLoad() {
    constexpr int32_t kCreativeLoadFailed = 1000;
    auto event = std::make_unique<WarningDataEvent>();
    event->Configure("xp", "creative_load_fail", kCreativeLoadFailed);
    return event;
}

std::unique_ptr<WarningDataEvent> WarningDataEvent::AsCrossPromoFailedToRender() {
    constexpr int32_t kCreativeRenderFailed = 1001;
    auto event = std::make_unique<WarningDataEvent>();
    event->Configure("xp", "creative_load_fail", kCreativeRenderFailed);
    return event;
}

void AnalyticsValidator::Validate(const AnalyticsDataEvent& event) {
    // The typeid of a polymorphic reference gives the event's actual class, so the schema is filed
    // under the derived type. The index operator creates the inner map when the class is new.
    auto& byName = _eventValidators[std::type_index(typeid(event))];
    // A known class and name ends here, so later occurrences do not build the schema again,
    // whatever parameters they carry.
    if (byName.contains(event.Name)) return;
    // An event whose schema declares nothing gets the one that says so.
    auto schema = event.GetValidator();
    byName.emplace(event.Name, schema ? std::move(schema) : std::make_unique<NullAnalyticsDataEventValidator>());
}

// Null means that Validate has not yet met this class and name. Lookups go through find, which
// adds no empty entries, and the returned pointer stays owned by the map.
const AnalyticsDataEventValidator* AnalyticsValidator::Find(const AnalyticsDataEvent& event) const {
    const auto byName = _eventValidators.find(std::type_index(typeid(event)));
    if (byName == _eventValidators.end()) return nullptr;
    const auto schema = byName->second.find(event.Name);
    return schema == byName->second.end() ? nullptr : schema->second.get();
}

}  // namespace Brantel::Vovezur
