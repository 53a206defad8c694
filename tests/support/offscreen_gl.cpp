/*
 * Gives `Graphics` an OpenGL ES 3 context without a window system, drawing into an EGL pbuffer.
 * The constructor makes the context current on the calling thread before it attaches `Graphics`,
 * and the destructor detaches `Graphics` while that context is still current. The earlier screen
 * size is put back on the way out.
 */
#include "tests/support/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdlib>

#include "platform/base/errors.h"
#include "platform/render/graphics.h"

namespace Brantel::Testing {

namespace {

void Require(bool succeeded) {
    if (!succeeded) throw NotSupportedException(fmt::format("There is no off-screen GL (error {:x}).", eglGetError()));
}

}  // namespace

OffscreenGl::OffscreenGl(glm::ivec2 size) : _previousSize(Graphics::ScreenSize()) {
    // The last argument, 0, leaves a value that the environment already sets.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);  // A test's cache folder does not outlive it.
    // The display is never terminated: that would unload the driver, and what it holds would then look like leaks.
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    Require(eglInitialize(_display, nullptr, nullptr));

    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // EGL also reports success when no configuration matches, so the count is checked as well. The
    // exception then shows error 3000, which is EGL's code for success.
    Require(eglChooseConfig(_display, wanted, &config, 1, &found) && found == 1);

    const EGLint extent[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    _surface = eglCreatePbufferSurface(_display, config, extent);
    _context = eglCreateContext(_display, config, EGL_NO_CONTEXT, version);
    Require(_surface && _context && eglMakeCurrent(_display, _surface, _surface, _context));

    Graphics::SetScreenSize(size);
    Graphics::Attach();
}

OffscreenGl::~OffscreenGl() {
    Graphics::Detach();
    Graphics::SetScreenSize(_previousSize);
    // A context that is still current is only marked for deletion, so it is let go before it is
    // destroyed.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    eglDestroySurface(_display, _surface);
}

void OffscreenGl::Finish() {
    glFinish();
}

Bitmap OffscreenGl::ReadWindow() {
    Bitmap picture(Graphics::ScreenSize().x, Graphics::ScreenSize().y);
    // Framebuffer 0 is the pbuffer itself. OpenGL returns the bottom row first, at four bytes a
    // pixel.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

}  // namespace Brantel::Testing
