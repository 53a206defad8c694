#pragma once

namespace Brantel {
class Material;
}

namespace Brantel::Vovezur {

/// Moves the wipe of a material with the shader "cover", a circle that grows from the middle of the screen. The
/// material's `_MaskRange` holds the progress at which nothing is covered, and that at which everything is.
void SetMaskProgress(Material& material, float progress);

}  // namespace Brantel::Vovezur
