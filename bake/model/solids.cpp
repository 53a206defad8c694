/*
 * Builds lists of triangles for boxes, rectangles, turned profiles, extruded outlines and tubes,
 * and moves or cuts finished ones. Most rounded shapes are made as rows of vertices, with
 * neighbouring rows of equal length joined into bands of quads. A row may shrink to a point at a
 * pole or a tip, because triangles with almost no area are dropped as they are added. Transform
 * changes a list in place, while Slice returns a new one.
 */
#include "bake/model/solids.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "bake/bake_error.h"
#include "bake/interpolation.h"

namespace Brantel::Bake {
namespace {

constexpr float kLeastArea = 1e-6f;
// Also tells the lathe how near the axis a profile point must be to count as a pole.
constexpr float kSliceTolerance = 1e-3f;

using Ring = std::vector<Vertex>;

// Callers lean on the area check: where a row collapses to a point, a quad has two equal corners,
// and the half that holds both is dropped here.
void AddTriangle(Triangles& triangles, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Triangle triangle{{a, b, c}};
    if (glm::length(triangle.Cross()) > kLeastArea) triangles.push_back(triangle);
}

void AddQuad(Triangles& triangles, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddTriangle(triangles, a, b, c);
    AddTriangle(triangles, a, c, d);
}

/// The band between two rows of equally many vertices.
void AddBand(Triangles& triangles, const Ring& lower, const Ring& upper) {
    // The last vertex is not joined to the first, so a closed row must repeat its first vertex at
    // the end.
    for (size_t i = 0; i + 1 < lower.size(); ++i)
        AddQuad(triangles, lower[i], lower[i + 1], upper[i + 1], upper[i]);
}

/// The row of a rounded box at one latitude of its corners' spheres.
Ring BoxRing(glm::vec3 core, float radius, int segments, float latitude, float side) {
    constexpr glm::vec2 kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Ring ring;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const glm::vec3 center = core * glm::vec3(kQuadrants[quadrant].x, side, kQuadrants[quadrant].y);
        // Both ends of the quarter turn are included, so the step from one corner's last vertex to
        // the next corner's first spans a flat side.
        for (int step = 0; step <= segments; ++step) {
            const float angle = (static_cast<float>(quadrant) + Fraction(step, segments)) * glm::half_pi<float>();
            // The float cosine of a quarter turn is not exactly 0, so the reach is set to 0 there
            // to make a corner's vertices coincide.
            const float reach = latitude < 1 ? std::cos(latitude * glm::half_pi<float>()) : 0;
            const glm::vec3 normal(std::cos(angle) * reach, side * std::sin(latitude * glm::half_pi<float>()),
                                   std::sin(angle) * reach);
            ring.push_back({center + normal * radius, normal});
        }
    }
    ring.push_back(ring.front());
    return ring;
}

Triangles MakeSharpBox(glm::vec3 size) {
    Triangles triangles;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            glm::vec3 normal(0);
            normal[axis] = side;
            const auto corner = [&](float u, float v) {
                glm::vec3 position = normal;
                position[(axis + 1) % 3] = u;
                position[(axis + 2) % 3] = v;
                return Vertex{position * size / 2.0f, normal};
            };
            AddQuad(triangles, corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
        }
    }
    return triangles;
}

// Angle 0 points along +z. A whole turn with four sides has vertices at 45, 135, 225 and 315
// degrees; an arc of 180 with two sides has them at -90, 0 and 90.
Ring LatheRing(glm::vec2 point, glm::vec2 normal, int sides, float arcDegrees) {
    // A whole turn starts half a side on, so that flat sides face the axes.
    const float start = arcDegrees < 360 ? -arcDegrees / 2 : 180.0f / static_cast<float>(sides);
    Ring ring;
    for (int side = 0; side <= sides; ++side) {
        // The modulo gives the last vertex of a whole turn exactly the first one's angle, so
        // rounding cannot open the seam.
        const float angle = glm::radians(start + arcDegrees * Fraction(arcDegrees < 360 ? side : side % sides, sides));
        const auto turn = [&](glm::vec2 p) { return glm::vec3(p.x * std::sin(angle), p.y, p.x * std::cos(angle)); };
        ring.push_back({turn(point), turn(normal)});
    }
    return ring;
}

// The cap must match the outline point for point, since edge i of one is joined to edge i of the
// other. If the bevel equals half the depth, the straight walls have no height and are dropped.
void AddWalls(Triangles& triangles, const Outline& outline, const Outline& cap, float halfDepth, float bevel) {
    const auto normals = EdgeNormals(outline, Contour::Closed);
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = (i + 1) % outline.size();
        const auto wall = [&](float side) {
            const float z = side * (halfDepth - bevel);
            return Ring{{{outline[i], z}, {normals[i][0], 0}}, {{outline[next], z}, {normals[i][1], 0}}};
        };
        AddBand(triangles, wall(-1), wall(1));
        for (const float side : {-1.0f, 1.0f}) {
            const float z = side * halfDepth;
            // The normals turn from the wall's to the cap's across this band, so the bevel is
            // shaded as a rounded edge.
            AddBand(triangles, wall(side), {{{cap[i], z}, {0, 0, side}}, {{cap[next], z}, {0, 0, side}}});
        }
    }
}

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t),
            glm::normalize(glm::mix(a.normal, b.normal, t)),
            glm::mix(a.uv, b.uv, t),
            glm::mix(a.color, b.color, t),
            glm::mix(a.blend, b.blend, t),
            glm::mix(a.morph, b.morph, t)};
}

/// The part of a convex polygon on one side (-1 or 1) of a plane across z.
Ring ClipAt(const Ring& polygon, float z, float side) {
    Ring kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float from = (a.position.z - z) * side;
        const float to = (b.position.z - z) * side;
        // A vertex on the plane is kept for both sides, so the two parts share it.
        if (from >= 0) kept.push_back(a);
        // Cutting an edge from z = 1 to z = 4 at 2 gives distances -1 and 2 on side 1, so t = -1 /
        // -3, a third of the way. Side -1 yields the same point.
        if (from * to < 0) kept.push_back(Mix(a, b, from / (from - to)));
    }
    return kept;
}

// The polygon must be convex. The pattern is a copy that only has its corners replaced, so new
// triangles keep whatever else it holds.
void AddFan(Triangles& triangles, const Ring& polygon, Triangle pattern) {
    for (size_t i = 2; i < polygon.size(); ++i) {
        pattern.corners = {polygon[0], polygon[i - 1], polygon[i]};
        if (glm::length(pattern.Cross()) > kLeastArea) triangles.push_back(pattern);
    }
}

}  // namespace

Triangles MakeBox(glm::vec3 size, float radius, int segments) {
    // The rounding can take up at most half of the shortest side: a 4 x 2 x 6 box asked for radius
    // 5 gets 1.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    if (radius <= 0) return MakeSharpBox(size);

    const glm::vec3 core = size / 2.0f - radius;
    const auto ring = [&](int step, float side) {
        return BoxRing(core, radius, segments, Fraction(step, segments), side);
    };
    Triangles triangles;
    // With one segment, this band has 16 triangles, and each end adds 12 for its slope and 2 for
    // its flat face, 44 together.
    AddBand(triangles, ring(0, -1), ring(0, 1));
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step < segments; ++step)
            AddBand(triangles, ring(step, side), ring(step + 1, side));
        // The vertices of each corner coincide in this last row, so one per corner is enough: 0,
        // 3, 6 and 9 for two segments.
        const Ring top = ring(segments, side);
        const int stride = segments + 1;
        AddQuad(triangles, top[0], top[stride], top[2 * stride], top[3 * stride]);
    }
    return triangles;
}

Triangles MakeQuad(glm::vec2 size) {
    const auto corner = [&](float x, float y) { return Vertex{{glm::vec2(x, y) * size / 2.0f, 0}, {0, 0, -1}}; };
    Triangles triangles;
    AddQuad(triangles, corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
    return triangles;
}

Triangles MakeLathe(const Outline& profile, Contour contour, int sides, float arcDegrees) {
    const auto normals = EdgeNormals(profile, contour);
    const auto ring = [&](glm::vec2 point, glm::vec2 normal) {
        // A nearly level surface at the axis gets one vertical normal for the whole ring, which
        // avoids a star of shading around the pole. A normal of (0.6, 0.8) is too steep and stays
        // as it is.
        const bool isSmoothPole = std::abs(point.x) < kSliceTolerance && std::abs(normal.y) > 0.85f;
        return LatheRing(point, isSmoothPole ? glm::vec2(0, glm::sign(normal.y)) : normal, sides, arcDegrees);
    };
    Triangles triangles;
    for (size_t i = 0; i < normals.size(); ++i) {
        AddBand(triangles, ring(profile[i], normals[i][0]), ring(profile[(i + 1) % profile.size()], normals[i][1]));
    }
    return triangles;
}

Triangles MakeExtrusion(const std::vector<Outline>& outlines, float depth, float bevel) {
    bevel = std::min(bevel, depth / 2);
    Triangles triangles;
    std::vector<Outline> caps;
    for (const Outline& outline : outlines) {
        caps.push_back(Inset(outline, bevel));
        AddWalls(triangles, outline, caps.back(), depth / 2, bevel);
    }
    // The caps are triangulated together, after the loop has collected them, so that holes are
    // left open.
    for (const auto& corners : Triangulate(caps)) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto corner = [&](int i) { return Vertex{{corners[i], side * depth / 2}, {0, 0, side}}; };
            // Without depth the two caps would lie in the same place, so only the one facing -z is
            // kept.
            if (depth > 0 || side < 0) AddTriangle(triangles, corner(0), corner(1), corner(2));
        }
    }
    return triangles;
}

Triangles MakeTube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int sides) {
    constexpr float kEndBulge = 0.6f;
    // Equal points at an end would leave a zero vector to normalise as the tube's direction there.
    if (path.size() < 2 || std::ranges::adjacent_find(path) != path.end()) {
        throw BakeError("a tube needs two or more points, each different from the one before");
    }
    const size_t last = path.size() - 1;
    // Inner points take the direction from the point before to the point after; the ends use their
    // single neighbour.
    const auto tangentAt = [&](size_t i) { return glm::normalize(path[std::min(i + 1, last)] - path[i - (i > 0)]); };
    const auto tip = [&](size_t i, float side) {
        const glm::vec3 outwards = tangentAt(i) * side;
        // A full row of copies of one point, so that the band closes the end. A radius of 2 puts
        // it 1.2 beyond the path.
        return Ring(sides + 1, {path[i] + outwards * SampleEvenly(radii, Fraction(i, last)) * kEndBulge, outwards});
    };

    Triangles triangles;
    Ring previous = tip(0, -1);
    // The starting direction must not run along the tube, or nothing would be left of it after the
    // projection below.
    glm::vec3 across = std::abs(tangentAt(0).x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    for (size_t i = 0; i <= last; ++i) {
        const glm::vec3 tangent = tangentAt(i);
        // Carrying the direction on from the previous point keeps the rings lined up, so the bands
        // do not twist at bends.
        across = glm::normalize(across - tangent * glm::dot(across, tangent));
        Ring ring;
        for (int side = 0; side <= sides; ++side) {
            const glm::vec3 normal =
                glm::angleAxis(glm::two_pi<float>() * Fraction(side % sides, sides), tangent) * across;
            ring.push_back({path[i] + normal * SampleEvenly(radii, Fraction(i, last)), normal});
        }
        AddBand(triangles, previous, ring);
        previous = std::move(ring);
    }
    AddBand(triangles, previous, tip(last, 1));
    return triangles;
}

void Transform(Triangles& triangles, const glm::mat4& matrix) {
    if (glm::determinant(matrix) == 0) throw BakeError("a size or a scale is 0");
    // The inverse transpose keeps normals perpendicular to unevenly scaled surfaces: doubling x
    // turns (1, 1, 0) towards (0.5, 1, 0).
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle.corners) {
            vertex.position = matrix * glm::vec4(vertex.position, 1);
            vertex.normal = glm::normalize(forNormals * vertex.normal);
        }
    }
}

Triangles Slice(const Triangles& triangles, float spacing) {
    Triangles sliced;
    for (const Triangle& triangle : triangles) {
        Ring rest(triangle.corners.begin(), triangle.corners.end());
        const auto [low, high] = std::minmax({rest[0].position.z, rest[1].position.z, rest[2].position.z});
        // From z = 0.5 to 2.5 with spacing 1, the cuts fall at 1 and 2. The tolerance skips planes
        // that barely touch the triangle's ends, so 1 to 2 stays whole.
        for (float plane = std::floor((low + kSliceTolerance) / spacing) + 1; plane * spacing < high - kSliceTolerance;
             ++plane) {
            // Planes come in rising order: the part below each is finished, and only the part
            // above goes on to the next.
            AddFan(sliced, ClipAt(rest, plane * spacing, -1), triangle);
            rest = ClipAt(rest, plane * spacing, 1);
        }
        AddFan(sliced, rest, triangle);
    }
    return sliced;
}

}  // namespace Brantel::Bake
