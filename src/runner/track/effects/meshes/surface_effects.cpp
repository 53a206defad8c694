/*
 * Holds three independent components that change how a surface is shown: one switches a renderer
 * on and off by time, one replaces a mesh's bounds once, and one moves a texture offset each
 * frame.
 */
#include "runner/track/effects/meshes/surface_effects.h"

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace Brantel::Vovezur {

DESCRIBE(MeshFlickering) {
    FIELD(_Mesh);
    FIELD(_FlickerSpeed);
    FIELD(_FlickerPattern);
}

void MeshFlickering::UpdatePattern() {
    _pattern.clear();
    for (const char step : _FlickerPattern) {
        _pattern.push_back(step == '1');
    }
    // Keeps the pattern from being empty, as `OnUpdate` takes a remainder by its size.
    if (_pattern.empty()) _pattern.push_back(false);
}

void MeshFlickering::OnUpdate() {
    // Counts from the shared clock, so flickers with the same speed and pattern stay in step. At
    // 1.6 seconds and speed 2 this is step 3, which in "101" wraps to the first and shows the
    // mesh.
    const auto step = SaturatingCast<size_t>(VovezurTime::time * _FlickerSpeed);
    _Mesh->SetEnabled(_pattern[step % _pattern.size()]);
}

DESCRIBE(MeshBoundsExpander) {
    FIELD(_meshFilter);
    FIELD(_finalCenter);
    FIELD(_finalSize);
}

void MeshBoundsExpander::OnCreated() {
    if (_meshFilter) _meshFilter->SharedMesh()->SetLocalBounds(Bounds::FromCenterSize(_finalCenter, _finalSize));
}

DESCRIBE(TextureOffsetAnimation) {
    FIELD(_speed);
    FIELD(_offset);
}

void TextureOffsetAnimation::OnCreated() {
    _material = GetComponent<Renderer>()->OwnMaterial();
    _material->SetMainTextureOffset(_offset);
}

void TextureOffsetAnimation::OnUpdate() {
    // Continues from the offset set in the content; a speed of 0.5 adds 0.5 each second.
    _offset += _speed * VovezurTime::deltaTime;
    _material->SetMainTextureOffset(_offset);
}

}  // namespace Brantel::Vovezur
