#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace Brantel::Bake {

using Outline = std::vector<glm::vec2>;

/// How a row of points is joined up. A round one is closed, and has no creases however few its points.
enum class Contour { Open, Closed, Round };

/// Positive for an outline that runs counter-clockwise.
float SignedArea(const Outline& outline);

/// Drops repeated points, including a last one that repeats the first.
Outline WithoutRepeats(Outline outline);

/// Replaces each corner by an arc of `segments` edges that starts up to `radius` before it.
Outline RoundCorners(const Outline& outline, float radius, int segments);

/// Moves every edge to its left: into a counter-clockwise outline, and out of a clockwise hole.
Outline Inset(const Outline& outline, float distance);

/// Fills the counter-clockwise outlines, less the clockwise holes in them.
std::vector<std::array<glm::vec2, 3>> Triangulate(const std::vector<Outline>& outlines);

/// The normals at the start and the end of each edge, pointing to its right. They are shared across gentle corners, and
/// lean towards the longer edge, so that a bevel looks round and the faces beside it flat.
std::vector<std::array<glm::vec2, 2>> EdgeNormals(const Outline& points, Contour contour);

}  // namespace Brantel::Bake
