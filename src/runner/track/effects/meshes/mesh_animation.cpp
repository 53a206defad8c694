/*
 * Plays sequences of whole meshes in two ways. `MeshAnimation` runs a routine that starts on
 * enabling, swaps the mesh after fixed waits and calls `_onEnded` when it runs out.
 * `InterpolatedMeshAnimation` counts time in its own update and passes it to the material along
 * with the frame's length.
 */
#include "runner/track/effects/meshes/mesh_animation.h"

#include <algorithm>

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "runner/track/effects/shader_constants.h"

namespace Brantel::Vovezur {

DESCRIBE(MeshAnimation) {
    FIELD(_meshFilter);
    FIELD(_meshes);
    FIELD(_materials);
    FIELD(_durationMin);
    FIELD(_durationMax);
    FIELD(_startDelay);
    FIELD(_looping);
    FIELD(_randomStart);
    FIELD(_onEnded);
}

void MeshAnimation::OnEnabled() {
    // Stops a routine left from an earlier enabling, since two at once would both advance
    // `_index`.
    _delayCoroutine.Stop();
    const int count = static_cast<int>(_meshes.size());
    const float duration = std::max(MIN_DURATION, GlobalRandom().Range(_durationMin, _durationMax));
    // Without frames there is nothing to show, and the end comes after the delay.
    if (count > 0) Show(_randomStart ? GlobalRandom().Range(0, count) : 0);
    // The drawn duration covers the whole cycle: 0.5 seconds over 10 meshes gives 0.05 seconds
    // each.
    _delayCoroutine = StartRoutine(Animate(count > 0 ? duration / static_cast<float>(count) : 0));
}

Routine MeshAnimation::Animate(float frameSeconds) {
    co_await Wait::Seconds(_startDelay);
    const int count = static_cast<int>(_meshes.size());
    // The first mesh is already up, so a single run shows count - 1 more: four meshes started at
    // index 2 go on with 3, 0 and 1. Looping never lowers the counter, but with fewer than two
    // meshes the loop is skipped and the end comes even then.
    for (int framesLeft = count - 1; framesLeft > 0; framesLeft -= _looping ? 0 : 1) {
        Show((_index + 1) % count);
        co_await Wait::Seconds(frameSeconds);
    }
    _onEnded();
}

void MeshAnimation::Show(int index) {
    _index = index;
    _meshFilter->SetSharedMesh(_meshes[index]);
    if (_materials.size() == _meshes.size()) _meshFilter->SetSharedMaterial(_materials[index]);
}

DESCRIBE(InterpolatedMeshAnimation) {
    FIELD(_frames);
    FIELD(_secondsPerFrame);
    FIELD(_renderer);
}

void InterpolatedMeshAnimation::OnStart() {
    _material = _renderer->OwnMaterial();
    _renderer->SetSharedMesh(At(_frames, 0));
    _currentFrame = GlobalRandom().Range(0, static_cast<int>(_frames.size()));
    _currentTime = At(_secondsPerFrame, _currentFrame) * GlobalRandom().Value();
}

void InterpolatedMeshAnimation::OnUpdate() {
    _currentTime += VovezurTime::deltaTime;
    if (_currentTime >= At(_secondsPerFrame, _currentFrame)) {
        // The excess is dropped and an update moves on by one mesh at most: 0.25 seconds against a
        // frame of 0.1 still advances once.
        _currentTime = 0;
        _currentFrame = (_currentFrame + 1) % static_cast<int>(_frames.size());
        _renderer->SetSharedMesh(_frames[_currentFrame]);
    }
    // Written after the switch above, so that the time and the length both belong to the current
    // frame.
    _material->SetFloat(ShaderConstants::_FrameTime, _currentTime);
    _material->SetFloat(ShaderConstants::_SecondsPerFrame, At(_secondsPerFrame, _currentFrame));
}

}  // namespace Brantel::Vovezur
