#pragma once

namespace Brantel::Vovezur {

/// The part of a preview picture that a thumbnail shows, in texture coordinates.
struct ThumbnailPreset {
    float X = 0;
    float Y = 0;
    float W = 0;
    float H = 0;
};

}  // namespace Brantel::Vovezur
