#pragma once

#include "platform/base/maths.h"
#include "platform/render/bitmap.h"

namespace Brantel::Testing {

/// Lets `Graphics` draw for as long as it lives, into a window of that size that nobody sees. Needs no display.
class OffscreenGl {
public:
    explicit OffscreenGl(glm::ivec2 size);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    /// Waits until all that was drawn is in the picture.
    static void Finish();
    static Bitmap ReadWindow();

private:
    void* _display;
    void* _surface;
    void* _context;
    glm::ivec2 _previousSize;
};

}  // namespace Brantel::Testing
