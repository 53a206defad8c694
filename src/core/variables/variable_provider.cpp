#include "core/variables/variable_provider.h"

#include <map>

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE_ENUM(FloatVariableId, None, HeadStartDuration, HoverboardCooldown, RandomBoardCooldown);
DESCRIBE_ENUM(IntVariableId, None, SuperSneakerLevel, JetpackLevel, CurrentReviveCost, PauseCountdown,
              ReviveWithAdsCount, Boards, ScoreBoosterTier, HeadstartTier);
DESCRIBE_ENUM(BoolVariableId, None, IsSoundEffectMuted, IsMusicMuted, MuteSpraycan, IsAlive, IsInPlayState, RunStarted,
              RunPaused, InputActive, DoubleCoinPowerupActive, CountdownActive, CameraGameplay, EndRunSliceDisplayed);

DESCRIBE(BoolReference) {
    FIELD(Constant);
    FIELD(VariableId);
}

DESCRIBE(IntReference) {
    FIELD(Constant);
    FIELD(VariableId);
}

namespace VariableProvider {
namespace {

template <class T, class Id>
GlobalVariable<T>* GetVariable(Id id) {
    static auto variables = [] {
        std::map<Id, GlobalVariable<T>> all;
        for (const Id each : EnumValues<Id>()) {
            if (each != Id::None) all.try_emplace(each);
        }
        return all;
    }();
    const auto found = variables.find(id);
    return found != variables.end() ? &found->second : nullptr;
}

}  // namespace

GlobalFloat* GetFloat(FloatVariableId id) {
    return GetVariable<float>(id);
}

GlobalInt* GetInt(IntVariableId id) {
    return GetVariable<int>(id);
}

GlobalBool* GetBool(BoolVariableId id) {
    return GetVariable<bool>(id);
}

void SetFloat(FloatVariableId id, float value) {
    TrySetValue(GetFloat(id), value);
}

void SetInt(IntVariableId id, int value) {
    TrySetValue(GetInt(id), value);
}

void SetBool(BoolVariableId id, bool value) {
    TrySetValue(GetBool(id), value);
}

}  // namespace VariableProvider
}  // namespace Brantel
