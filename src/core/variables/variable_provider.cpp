#include "core/variables/variable_provider.h"

#include <unordered_map>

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
using VariableMap = std::unordered_map<Id, GlobalVariable<T>, VariableIdComparer<Id>, VariableIdComparer<Id>>;

/// One variable for every id but `None`, made once and never added to or taken from.
template <class T, class Id>
VariableMap<T, Id> AddAll() {
    VariableMap<T, Id> all;
    for (const Id each : EnumValues<Id>()) {
        if (each != Id::None) all.try_emplace(each);
    }
    return all;
}

struct Variables {
    VariableMap<float, FloatVariableId> _floats = AddAll<float, FloatVariableId>();
    VariableMap<int, IntVariableId> _integers = AddAll<int, IntVariableId>();
    VariableMap<bool, BoolVariableId> _bools = AddAll<bool, BoolVariableId>();
};

/// Made at the first use, so that code which runs before `main` can use it too.
Variables& Instance() {
    static Variables variables;
    return variables;
}

template <class T, class Id>
GlobalVariable<T>* GetVariable(VariableMap<T, Id>& variables, Id id) {
    const auto found = variables.find(id);
    return found != variables.end() ? &found->second : nullptr;
}

}  // namespace

GlobalFloat* GetFloat(FloatVariableId id) {
    return GetVariable(Instance()._floats, id);
}

GlobalInt* GetInt(IntVariableId id) {
    return GetVariable(Instance()._integers, id);
}

GlobalBool* GetBool(BoolVariableId id) {
    return GetVariable(Instance()._bools, id);
}

// `None` and unknown numbers have no variable, and setting one does nothing: following the missing variable would
// throw out of the gameplay or interface code that set it, and end its frame's work half done.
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
