#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/base/shared.h"
#include "ui/popups/automatic/popup_data.h"

namespace Brantel {
class JsonContext;
class JsonValue;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ICustomPopupRequirement;
class PopupOpening;

/// How each type of automatic popup opens, and the condition that code adds to those of the game data, as the
/// features declare them. `PopupManager` makes the instances when it starts; a game-data popup whose type has no
/// opening here is reported when the game data is read.
class PopupKinds {
public:
    struct Kind {
        PopupType Type = PopupType::None;
        /// A class that takes no argument has one instance for all the types that name it.
        std::type_index OpeningClass = typeid(void);
        std::function<Shared<PopupOpening>()> MakeOpening;
        std::type_index RequirementClass = typeid(void);
        /// Null for a type with no condition of its own.
        std::function<Shared<ICustomPopupRequirement>()> MakeRequirement;
        bool SharedOpening = false;
        bool SharedRequirement = false;
    };

    /// A type of a feature's own, past those that `PopupType` fixes, by the name that the game data writes: its
    /// number comes from the name (`TypeInfo::DeclareMember`), so the profile's seen records keep to it from build to
    /// build. A name of the enum's own gives that member.
    static PopupType Declare(std::string_view name);
    static void Register(Kind kind);
    /// In the order of registration; a type registered twice keeps its first kind.
    static const std::vector<Kind>& All();
    static bool Has(PopupType type);
};

/// Declares, from the feature's own .cpp, how one type of popup opens and what code adds to its conditions:
///
///     const PopupKind<PopupOpeningBasic> kDeferredPayment(PopupType::DeferredPayment);
///     const PopupKind<PopupOpeningPromotions, CustomPopupRequirementPromotions> kPromotions(PopupType::Promotions);
///     const PopupKind<PopupOpeningExternalMailbox, CustomPopupRequirementExternalPopupRequest> kMail(
///         PopupType::External_Request_Mail, "mailbox_view");
///
/// A type that the enum does not hold is declared by its name, beside the feature's opening:
///
///     const PopupKind<PopupOpeningBasic> kQuiz("DailyQuiz");
///
/// and the game data's entries of type "DailyQuiz" are then its own; `Type()` gives it to the feature's code.
/// A class whose constructor takes the link's request id is given the one named here, for this type alone.
template <class Opening, class Requirement = void>
class PopupKind {
public:
    explicit PopupKind(std::string_view name, std::string requestId = {})
        : PopupKind(PopupKinds::Declare(name), std::move(requestId)) {}
    explicit PopupKind(PopupType type, std::string requestId = {}) : _type(type) {
        PopupKinds::Kind kind{.Type = type, .OpeningClass = typeid(Opening)};
        if constexpr (std::constructible_from<Opening, std::string>) {
            kind.MakeOpening = [requestId] { return MakeShared<Opening>(requestId); };
        } else {
            kind.MakeOpening = [] { return MakeShared<Opening>(); };
            kind.SharedOpening = true;
        }
        if constexpr (!std::same_as<Requirement, void>) {
            kind.RequirementClass = typeid(Requirement);
            if constexpr (std::constructible_from<Requirement, std::string>) {
                kind.MakeRequirement = [requestId] { return MakeShared<Requirement>(requestId); };
            } else {
                kind.MakeRequirement = [] { return MakeShared<Requirement>(); };
                kind.SharedRequirement = true;
            }
        }
        PopupKinds::Register(std::move(kind));
    }

    PopupType Type() const { return _type; }

private:
    PopupType _type;
};

/// The record of its own that a type's game-data entries are read as, for a type whose entries hold more than a
/// popup entry's fields. The feature that declares the type declares its record beside it:
///
///     const PopupEntryRecord kCrossPromotionEntry(PopupType::CrossPromotion, &ReadCrossPromotionEntry);
///
/// where the reader gives `JsonApi::ReflectionDeserializeDom<Shared<CrossPromotionPopupEntry>>(json, context)`.
class PopupEntryRecord {
public:
    /// Null for an entry that cannot be read as the record.
    using Reader = Shared<PopupEntry> (*)(const JsonValue& json, JsonContext* context);

    PopupEntryRecord(PopupType type, Reader read);

    /// Null for a type whose entries are plain popup entries.
    static Reader Find(PopupType type);
};

}  // namespace Brantel::Vovezur
