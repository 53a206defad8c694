#pragma once

#include <vector>

#include "core/data_assets/data_asset_with_name.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// A kind of point on a model where props and effects hang: a hand, the back, the board. Two are the same when their
/// names are.
class ModelAttachPointType : public KeyDataAsset {};

struct ModelAttachPoint {
    Shared<ModelAttachPointType> Type;
    Ref<Brantel::Transform> Transform;
};

/// The named points of one model.
class ModelAttachPoints : public Component {
public:
    /// The first point of that type; null, with a warning, when the model has none.
    Ref<Transform> GetAttachPoint(const Shared<ModelAttachPointType>& type) const;
    /// Every point of that type, in order.
    std::vector<Ref<Transform>> GetAttachPoints(const Shared<ModelAttachPointType>& type) const;

    std::vector<ModelAttachPoint>& Points() { return _attachPoints; }

private:
    DESCRIBED(ModelAttachPoints);

    std::vector<ModelAttachPoint> _attachPoints;
};

}  // namespace Brantel::Vovezur
