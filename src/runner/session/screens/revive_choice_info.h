#pragma once

#include <string>
#include <vector>

#include "platform/base/shared.h"
#include "runner/session/revive/revive_choice_type.h"

namespace Brantel::Vovezur {

class ActiveReviveBonus;
class RunReviveStateInfo;

/// What one revive screen offered, and what the player chose.
struct ReviveChoiceInfo {
    ReviveChoiceInfo() = default;
    /// Without a state info every offer is false and 0.
    ReviveChoiceInfo(const RunReviveStateInfo* stateInfo, const Shared<ActiveReviveBonus>& bonus);

    ReviveChoiceType Choice = ReviveChoiceType::None;
    bool Revived = false;
    bool KeyReviveOffered = false;
    int KeyCost = 0;
    bool AdReviveOffered = false;
    bool BonusReviveOffered = false;
    std::string BonusReviveId;
    std::vector<std::string> AllBonusItems;
    int ChoiceNumber = 0;
};

/// The payload of `ReviveChoiceMade`.
struct ReviveChoiceEventInfo {
    Shared<ReviveChoiceInfo> Info;
    bool ActualRevive = false;
};

}  // namespace Brantel::Vovezur
