#pragma once

#include <vector>

#include "bake/model/model.h"
#include "bake/model/outline.h"

namespace Brantel::Bake {

/// A box about the origin whose edges are rounded off in `segments` steps: 12 triangles with no radius, 44 with one
/// step.
Triangles MakeBox(glm::vec3 size, float radius, int segments);

/// A rectangle about the origin that faces -z, the way the camera looks from.
Triangles MakeQuad(glm::vec2 size);

/// Turns a profile of (radius, y) points, listed upwards, about the y axis. An arc below 360 is centred on +z.
Triangles MakeLathe(const Outline& profile, Contour contour, int sides, float arcDegrees);

/// Gives outlines in the xy plane a depth about z = 0. Holes run clockwise.
Triangles MakeExtrusion(const std::vector<Outline>& outlines, float depth, float bevel);

/// A hose with blunt ends. Its radii are spread evenly along the path.
Triangles MakeTube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int sides);

void Transform(Triangles& triangles, const glm::mat4& matrix);

/// Cuts the triangles wherever z is a multiple of `spacing`, so that the world's bend can curve them without gaps.
Triangles Slice(const Triangles& triangles, float spacing);

}  // namespace Brantel::Bake
