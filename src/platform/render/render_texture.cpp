/*
 * Manages the GL objects behind a texture that can be drawn into. Nothing is created up front:
 * Target builds the frame buffer on first use and calls Upload for the color texture it draws to,
 * while a multisampled target gets a second frame buffer with its own color and depth. Pixels are
 * held with color multiplied by alpha, which ReadPixels undoes and ReadPremultiplied keeps. The GL
 * calls need the context to be current.
 */
#include "platform/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "platform/base/describe.h"
#include "platform/render/backend/gpu_resources.h"

namespace Brantel {

DESCRIBE(RenderTexture) {}

namespace {

void AttachRenderbuffer(GlHandle& buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // Zero samples asks GL for plain storage. The buffer is attached to whichever frame buffer is
    // bound, so the caller binds that first.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int samples)
    : Texture(glm::ivec2(width, height)), _samples(std::max(samples, 1)), _target(std::make_unique<GpuTarget>()) {}

RenderTexture::RenderTexture(glm::ivec2 size, std::vector<std::uint8_t> premultiplied) : RenderTexture(size.x, size.y) {
    // Bytes of the wrong length are ignored and the texture starts transparent; a 2 by 2 picture
    // needs exactly 16.
    if (premultiplied.size() == static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4) {
        _initial = std::move(premultiplied);
    }
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::Release() {
    // Both go together: a frame buffer that was kept would make Target return early, still tied to
    // the deleted texture.
    _target = std::make_unique<GpuTarget>();
    Gpu().texture.Reset();
}

Bitmap RenderTexture::ReadPixels() const {
    Bitmap bitmap(Width(), Height());
    if (!_target->framebuffer) return bitmap;

    // This frame buffer holds the plain texture; glReadPixels cannot read from a multisampled one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _target->framebuffer.Name());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (Color32& pixel : bitmap.pixels) {
        // Alpha 0 would divide by zero, and alpha 255 leaves the color as it is. In between, a
        // stored red of 64 at alpha 128 becomes about half.
        if (pixel.a == 0 || pixel.a == 255) continue;
        const Color premultiplied = pixel.ToColor();
        pixel = Color32((premultiplied * (1 / premultiplied.a)).WithAlpha(premultiplied.a));
    }
    return bitmap;
}

std::vector<std::uint8_t> RenderTexture::ReadPremultiplied() const {
    if (!_target->framebuffer) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()) * 4);
    GLint reading = 0;
    // The caller's read binding is saved and put back, so this can be called in the middle of
    // other GL work.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _target->framebuffer.Name());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    return bytes;
}

GpuTexture& RenderTexture::Upload() const {
    GpuTexture& gpu = Gpu();
    const bool isNew = !gpu.texture;
    glBindTexture(GL_TEXTURE_2D, gpu.texture.Name());
    if (isNew) {
        if (!_initial.empty()) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, _initial.data());
            // Swapping with an empty vector gives the memory back, where clear would keep its
            // capacity.
            std::vector<std::uint8_t>().swap(_initial);
        } else {
            // GL leaves a texture's contents undefined when it is given no data, so transparent
            // pixels are sent.
            const Bitmap transparent(Width(), Height());
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         transparent.pixels.data());
        }
        // A new GL texture has default sampling, so the remembered settings no longer hold and
        // must be applied again.
        gpu.sampling.reset();
    }
    // Only level 0 is filled, so filters other than nearest come down to linear, which needs no
    // mipmaps.
    gpu.ApplySampling(Filter() == TextureFilter::Nearest ? TextureFilter::Nearest : TextureFilter::Linear, Wrap());
    return gpu;
}

GpuTarget& RenderTexture::Target() const {
    if (_target->framebuffer) return *_target;

    glBindFramebuffer(GL_FRAMEBUFFER, _target->framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Upload().texture.Name(), 0);

    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int samples = std::min(_samples, maxSamples);
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _target->multisampled.Name());
        AttachRenderbuffer(_target->multisampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, Size(), samples);
    }
    // Goes to the multisampled frame buffer if one was just bound, otherwise to the plain one. GL
    // requires the same sample count for color and depth.
    AttachRenderbuffer(_target->depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Size(), samples);
    return *_target;
}

}  // namespace Brantel
