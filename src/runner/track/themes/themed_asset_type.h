#pragma once

#include "core/data_assets/data_asset_with_name.h"
#include "platform/base/described.h"
#include "platform/base/maths.h"

namespace Brantel {
class Transform;
}

namespace Brantel::Vovezur {

/// A kind of art that chunks ask for, such as a wagon or a row of houses. Each theme lists its own models for it.
class ThemedAssetType : public KeyDataAsset {
public:
    /// The room that the kind takes at `parent`; a point for a null kind.
    static Bounds GetDefaultWorldBounds(const ThemedAssetType* type, const Transform& parent);

    /// Relative to its slot.
    virtual Bounds GetBounds() const { return _bounds; }
    /// How many instances of each of its models are made ahead of need.
    int PreloadAmount() const { return _preloadAmount; }

private:
    DESCRIBED(ThemedAssetType);

    Bounds _bounds;
    int _preloadAmount = 10;
};

}  // namespace Brantel::Vovezur
