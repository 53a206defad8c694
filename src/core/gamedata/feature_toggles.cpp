#include "core/gamedata/feature_toggles.h"

#include "platform/base/operation_exceptions.h"

namespace Brantel::Vovezur {

namespace {

// Set while the program's statics are made, before anything asks.
FeatureToggles::AnswerFunction answer = nullptr;

}  // namespace

FeatureToggles::Source::Source(AnswerFunction answerFunction) {
    answer = answerFunction;
}

bool FeatureToggles::IsFeatureOn(std::string_view toggleId) {
    if (answer == nullptr) throw InvalidOperationException("FeatureToggles: nothing answers for the toggles");
    return answer(toggleId);
}

}  // namespace Brantel::Vovezur
