#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace Brantel {

struct GpuTarget;

/// A texture with a depth buffer that cameras and command lists draw into. It starts as transparent black.
class RenderTexture final : public Texture {
public:
    /// `samples` above 1 smooths edges; it is clamped to what the graphics card offers.
    RenderTexture(int width, int height, int samples = 1);
    /// One that starts as `premultiplied`: tightly packed rows of RGBA, bottom row first, as `ReadPremultiplied`
    /// gives them. The bytes are let go once on the card.
    RenderTexture(glm::ivec2 size, std::vector<std::uint8_t> premultiplied);
    ~RenderTexture() override;

    int Samples() const { return _samples; }

    /// Frees the graphics memory and forgets the picture. The texture can be drawn into again.
    void Release();

    /// Transparent black when there is no GL context.
    Bitmap ReadPixels() const override;
    /// The bytes as the card holds them, colours multiplied by alpha, bottom row first; empty when it holds none.
    std::vector<std::uint8_t> ReadPremultiplied() const;
    bool IsPremultiplied() const override { return true; }

    GpuTexture& Upload() const override;
    /// The frame buffer to draw into. For the backend.
    GpuTarget& Target() const;

private:
    int _samples;
    std::unique_ptr<GpuTarget> _target;
    mutable std::vector<std::uint8_t> _initial;
};

}  // namespace Brantel
