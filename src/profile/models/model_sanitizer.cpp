/*
 * Repairs one model with the sanitizers registered for its cached type, or a whole profile by
 * doing so for each model before the cross-model sanitizers run.
 */
#include "profile/models/model_sanitizer.h"

#include "profile/profile_model.h"

namespace Brantel::Vovezur {

void ModelSanitizers::Add(std::type_index type, Shared<ModelSanitizerBase> sanitizer) {
    // The first sanitizer of a type creates its list; later ones append, so they run in
    // registration order.
    _sanitizers[type].push_back(std::move(sanitizer));
}

void ModelSanitizers::Sanitize(ModelBase& model, const VovezurGameData& gameData) const {
    const auto found = _sanitizers.find(model.GetCachedType());
    if (found == _sanitizers.end()) return;
    for (const Shared<ModelSanitizerBase>& sanitizer : found->second) {
        sanitizer->SanitizeModel(model);
    }
    // With sanitizers A and B, B's pass without game data precedes A's pass with it.
    for (const Shared<ModelSanitizerBase>& sanitizer : found->second) {
        sanitizer->SanitizeModel(model, gameData);
    }
}

void ModelSanitizers::Sanitize(ProfileModel& profile, const VovezurGameData& gameData) const {
    for (const Shared<ModelBase>& model : profile.Models()) {
        Sanitize(*model, gameData);
    }
    for (const Shared<ProfileSanitizer>& sanitizer : _profileSanitizers) {
        sanitizer->Sanitize(profile, gameData);
    }
}

}  // namespace Brantel::Vovezur
