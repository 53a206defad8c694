/*
 * Looks up where props and effects hang on a model by walking its list of points in order. The
 * single and the plural lookup share one match test, and both log a warning when a given type has
 * no point.
 */
#include "presentation/character/model_attach_points.h"

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(ModelAttachPointType) {}

DESCRIBE(ModelAttachPoint) {
    FIELD(Type);
    FIELD(Transform);
}

DESCRIBE(ModelAttachPoints) {
    FIELD(_attachPoints);
}

namespace {

// A point without a type matches nothing. Types are compared as objects and not as pointers, so
// two separate assets can still match.
bool Matches(const ModelAttachPoint& point, const ModelAttachPointType& type) {
    return point.Type && *point.Type == type;
}

}  // namespace

Ref<Transform> ModelAttachPoints::GetAttachPoint(const Shared<ModelAttachPointType>& type) const {
    // A null type counts as nothing asked for, so it gets null without a warning.
    if (!type) return nullptr;
    for (const ModelAttachPoint& point : _attachPoints) {
        if (Matches(point, *type)) return point.Transform;
    }
    AppLegacyLoggers::Instance().AnimationEvents.Warning(std::string("Failed to find attachpoint for type \"") +
                                                         type->Name() + "\"");
    return nullptr;
}

std::vector<Ref<Transform>> ModelAttachPoints::GetAttachPoints(const Shared<ModelAttachPointType>& type) const {
    std::vector<Ref<Transform>> found;
    if (!type) return found;
    for (const ModelAttachPoint& point : _attachPoints) {
        if (Matches(point, *type)) found.push_back(point.Transform);
    }
    // The warning is for the log only; the caller still receives an empty list.
    if (found.empty()) {
        AppLegacyLoggers::Instance().AnimationEvents.Warning("Failed to find attachpoints for type '" + type->Name() +
                                                             "'");
    }
    return found;
}

}  // namespace Brantel::Vovezur
