#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace Brantel {

struct GpuTarget;

/// A texture with a depth buffer that cameras and command lists draw into. It starts as transparent black.
class RenderTexture final : public Texture {
public:
    /// `samples` above 1 smooths edges; it is clamped to what the graphics card offers.
    RenderTexture(int width, int height, int samples = 1);
    ~RenderTexture() override;

    int Samples() const { return _samples; }

    /// Frees the graphics memory and forgets the picture. The texture can be drawn into again.
    void Release();

    /// Transparent black when there is no GL context.
    Bitmap ReadPixels() const override;
    bool IsPremultiplied() const override { return true; }

    GpuTexture& Upload() const override;
    /// The frame buffer to draw into. For the backend.
    GpuTarget& Target() const;

private:
    int _samples;
    std::unique_ptr<GpuTarget> _target;
};

}  // namespace Brantel
