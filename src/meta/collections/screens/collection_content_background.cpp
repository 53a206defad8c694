/*
 * Loads a picture with a fallback and matches its decorations and material to a visual state. Init
 * stores both ids before the first UpdateDisplay, which reads them; later state changes need only
 * UpdateDisplay.
 */
#include "meta/collections/screens/collection_content_background.h"

#include <algorithm>

#include "core/assets/image_loaders.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionContentBackground) {
    FIELD(_imageRoot);
    FIELD(_imageLoader);
    FIELD(_greyScaleMat);
    FIELD(_visualsMap);
}

// The background.

void CollectionContentBackground::Init(std::string imageId, std::string fallbackId, CollectionVisualState state) {
    _imageID = std::move(imageId);
    _fallbackID = std::move(fallbackId);
    _image = _imageRoot->GetComponent<Image>();
    UpdateDisplay(state);
}

void CollectionContentBackground::UpdateDisplay(CollectionVisualState state) {
    // Registered ahead of the request, so the fallback is known when loading starts.
    _imageLoader->RegisterAssetFallback(_imageID, _fallbackID);
    _imageLoader->Request(_imageID);
    // A state without decorations of its own keeps the first pair's.
    const int selected = ShowVisualsOf(_visualsMap, state);
    ShowPair(_visualsMap, std::max(selected, 0));
    // Passing null takes the grey off again once the state moves on.
    if (_image) _image->SetMaterial(state == CollectionVisualState::InProgress ? _greyScaleMat : nullptr);
}

}  // namespace Brantel::Vovezur
