/*
 * Numbers the GL contexts and ties each GL object to the one that made it. Attach gives a context
 * a new number, and a handle compares that with the number it noted at creation. After a change of
 * context, handles therefore read as empty and make new objects when next asked for a name,
 * without anyone visiting them. The helpers for vertex inputs and sampling act on whatever is
 * bound, so the caller binds first.
 */
#include "platform/render/backend/gpu_resources.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace Brantel {

namespace {

// Plain integers, so that they can still be read while static objects are destroyed.
int gCurrentContext = 0;
// Only counts up, so a number is not used twice. The first context is 1, and 0 stands for none.
int gContextsSeen = 0;
bool gSoftware = false;

GLuint Create(GlHandle::Kind kind) {
    using enum GlHandle::Kind;
    GLuint name = 0;
    switch (kind) {
        case Texture:
            glGenTextures(1, &name);
            break;
        case Buffer:
            glGenBuffers(1, &name);
            break;
        case VertexArray:
            glGenVertexArrays(1, &name);
            break;
        case Framebuffer:
            glGenFramebuffers(1, &name);
            break;
        case Renderbuffer:
            glGenRenderbuffers(1, &name);
            break;
        case Program:
            name = glCreateProgram();
            break;
    }
    return name;
}

void Delete(GlHandle::Kind kind, GLuint name) {
    using enum GlHandle::Kind;
    switch (kind) {
        case Texture:
            glDeleteTextures(1, &name);
            break;
        case Buffer:
            glDeleteBuffers(1, &name);
            break;
        case VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case Renderbuffer:
            glDeleteRenderbuffers(1, &name);
            break;
        case Program:
            glDeleteProgram(name);
            break;
    }
}

}  // namespace

void GlContext::Attach() {
    gCurrentContext = ++gContextsSeen;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, from which a string_view must not be made.
    const std::string_view name = renderer ? renderer : "";
    gSoftware = name.starts_with("llvmpipe") || name.starts_with("softpipe");
    // Rows of pixels are read without padding. With GL's default of 4, a row of 3 bytes would be
    // taken to fill 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Lets a surface be drawn again at the same depth, which GL's default GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void GlContext::Detach() {
    gCurrentContext = 0;
}

bool GlContext::IsAttached() {
    return gCurrentContext != 0;
}

bool GlContext::IsSoftware() {
    return gSoftware;
}

GlHandle::operator bool() const {
    // A new handle has context 0, which also matches after Detach, so the name must be tested too.
    return _name != 0 && _context == gCurrentContext;
}

unsigned GlHandle::Name() {
    if (!*this) {
        _name = Create(_kind);
        _context = gCurrentContext;
    }
    return _name;
}

void GlHandle::Reset() {
    // In a later context the same name may belong to another object, so a stale one is only
    // forgotten.
    if (*this) Delete(_kind, _name);
    _name = 0;
}

void EnableVertexInput(unsigned input, int floats, int stride, std::size_t offset) {
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void EnableColorInput(unsigned input, int stride, std::size_t offset) {
    glEnableVertexAttribArray(input);
    // Normalized, so that bytes from 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(input, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offset));
}

void GpuTexture::ApplySampling(TextureFilter filter, TextureWrap wrap) {
    if (sampling == std::pair(filter, wrap)) return;
    sampling = {filter, wrap};

    const GLint magnify = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const bool mipmapped = filter == TextureFilter::Mipmapped;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    // A mipmap filter needs all the smaller levels, or GL treats the texture as incomplete.
    if (mipmapped && !levelsUploaded) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Brantel
