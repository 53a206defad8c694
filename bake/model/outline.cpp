/*
 * Prepares flat outlines for solids: it cleans and rounds them, shrinks or grows them, fills them
 * with triangles and gives their edges normals. The winding carries the meaning throughout: a
 * counter-clockwise outline is solid, a clockwise one is a hole, and the right of an edge is
 * outside. Triangulate splices each hole into its outline through a slit and then cuts off ears
 * until too few points are left. Zero-length edges have no direction, so repeated points must be
 * dropped before normals or insets are asked for.
 */
#include "bake/model/outline.h"

#include <algorithm>
#include <limits>

#include "bake/bake_error.h"

namespace Brantel::Bake {
namespace {

constexpr float kSamePoint = 1e-5f;
/// Corners sharper than 62 degrees stay creased.
constexpr float kSmoothCosine = 0.47f;
/// Limits how far a sharp corner shoots out when it is inset.
constexpr float kLeastMitreDivisor = 0.5f;

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive where `point` lies left of the line from `a` to `b`.
float Side(glm::vec2 a, glm::vec2 b, glm::vec2 point) {
    return Cross(b - a, point - a);
}

glm::vec2 RightOf(glm::vec2 direction) {
    return glm::normalize(glm::vec2(direction.y, -direction.x));
}

glm::vec2 Before(const Outline& outline, size_t i) {
    return outline[(i + outline.size() - 1) % outline.size()];
}

glm::vec2 After(const Outline& outline, size_t i) {
    return outline[(i + 1) % outline.size()];
}

bool Encloses(const Outline& outline, glm::vec2 point) {
    bool isInside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = After(outline, i);
        // Counts the edges that a ray towards +x meets; an odd count means inside. Treating a
        // corner at the ray's own height as below it avoids counting one crossing twice, and skips
        // level edges.
        if ((a.y > point.y) != (b.y > point.y) && (Side(a, b, point) > 0) == (b.y > a.y)) isInside = !isInside;
    }
    return isInside;
}

bool Cuts(const Outline& outline, glm::vec2 from, glm::vec2 to) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = After(outline, i);
        // Strict signs mean that touching is no crossing, so a slit may start and end at corners
        // of the outlines it is tested against.
        if (Side(a, b, from) * Side(a, b, to) < 0 && Side(from, to, a) * Side(from, to, b) < 0) return true;
    }
    return false;
}

/// Whether the way from corner `i` to `point` starts inside the outline.
bool OpensTowards(const Outline& outline, size_t i, glm::vec2 point) {
    const bool isLeftOfIncoming = Side(Before(outline, i), outline[i], point) > 0;
    const bool isLeftOfOutgoing = Side(outline[i], After(outline, i), point) > 0;
    const bool isConvex = Side(Before(outline, i), outline[i], After(outline, i)) > 0;
    // At a convex corner the inside lies left of both edges; at a reflex one, left of either is
    // enough.
    return isConvex ? isLeftOfIncoming && isLeftOfOutgoing : isLeftOfIncoming || isLeftOfOutgoing;
}

/// Makes a hole part of its outline, through the shortest slit that crosses nothing.
void JoinHole(Outline& outline, Outline hole, const std::vector<Outline>& obstacles) {
    float shortest = std::numeric_limits<float>::max();
    size_t outer = 0;
    size_t inner = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        for (size_t j = 0; j < hole.size(); ++j) {
            const float length = glm::distance(outline[i], hole[j]);
            const auto isInTheWay = [&](const Outline& other) { return Cuts(other, outline[i], hole[j]); };
            if (length >= shortest || !OpensTowards(outline, i, hole[j])) continue;
            if (isInTheWay(outline) || std::ranges::any_of(obstacles, isInTheWay)) continue;
            shortest = length;
            outer = i;
            inner = j;
        }
    }
    // The slit is walked in and out again, so its two ends appear twice: outline A B C with hole p
    // q r, joined from B to q, becomes A B q r p q B C.
    std::ranges::rotate(hole, hole.begin() + inner);
    hole.push_back(hole.front());
    hole.push_back(outline[outer]);
    outline.insert(outline.begin() + outer + 1, hole.begin(), hole.end());
}

bool IsEar(const Outline& outline, size_t i) {
    const glm::vec2 a = Before(outline, i);
    const glm::vec2 b = outline[i];
    const glm::vec2 c = After(outline, i);
    // Straight corners count as ears, so that they are used up too. Points equal to a corner are
    // ignored because a slit repeats its ends.
    return Side(a, b, c) >= 0 && std::ranges::none_of(outline, [&](glm::vec2 p) {
               return p != a && p != b && p != c && Side(a, b, p) >= 0 && Side(b, c, p) >= 0 && Side(c, a, p) >= 0;
           });
}

void ClipEars(Outline outline, std::vector<std::array<glm::vec2, 3>>& triangles) {
    while (outline.size() >= 3) {
        size_t ear = 0;
        while (ear < outline.size() && !IsEar(outline, ear))
            ++ear;
        ear %= outline.size();  // An outline that crosses itself may have no ear; it still has to shrink.
        if (Side(Before(outline, ear), outline[ear], After(outline, ear)) > 0) {
            triangles.push_back({Before(outline, ear), outline[ear], After(outline, ear)});
        }
        outline.erase(outline.begin() + ear);
    }
}

glm::vec2 CornerNormal(glm::vec2 edge, glm::vec2 neighbor, Contour contour) {
    if (contour != Contour::Round && glm::dot(RightOf(edge), RightOf(neighbor)) < kSmoothCosine) return RightOf(edge);
    // Summing the unscaled edges weights them by length: 3 0 beside 1 1 gives 4 1, whose normal
    // leans 14 degrees from the first edge's, where an even split would lean 22.5.
    return RightOf(edge + neighbor);
}

}  // namespace

float SignedArea(const Outline& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], After(outline, i)) / 2;
    return area;
}

Outline WithoutRepeats(Outline outline) {
    const auto coincide = [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < kSamePoint; };
    outline.erase(std::unique(outline.begin(), outline.end(), coincide), outline.end());
    if (outline.size() > 1 && coincide(outline.front(), outline.back())) outline.pop_back();
    return outline;
}

Outline RoundCorners(const Outline& outline, float radius, int segments) {
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 corner = outline[i];
        const auto towards = [&](glm::vec2 other) {
            // Stops at the middle of the edge at the latest, so that neighbouring arcs meet but do
            // not overlap: on an edge of 1, a radius of 0.8 acts as 0.5.
            return glm::mix(corner, other, std::min(0.5f, radius / glm::distance(corner, other)));
        };
        const glm::vec2 start = towards(Before(outline, i));
        const glm::vec2 end = towards(After(outline, i));
        for (int step = 0; step <= segments; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(segments);
            rounded.push_back(glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t));
        }
    }
    return WithoutRepeats(rounded);
}

Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = RightOf(outline[i] - Before(outline, i));
        const glm::vec2 b = RightOf(After(outline, i) - outline[i]);
        // Where the edges meet at a right angle the divisor is 1 and the corner moves by
        // `distance` against both normals; a negative distance moves it the other way. Turns past
        // 120 degrees hit the limit.
        inset.push_back(outline[i] - (a + b) * distance / std::max(kLeastMitreDivisor, 1 + glm::dot(a, b)));
    }
    return inset;
}

std::vector<std::array<glm::vec2, 3>> Triangulate(const std::vector<Outline>& outlines) {
    std::vector<std::array<glm::vec2, 3>> triangles;
    for (const Outline& outline : outlines) {
        if (SignedArea(outline) <= 0) continue;
        std::vector<Outline> holes = outlines;
        // A hole is assigned by its first point alone, so it must lie wholly inside or wholly
        // outside an outline.
        std::erase_if(holes, [&](const Outline& it) { return SignedArea(it) >= 0 || !Encloses(outline, it.front()); });
        Outline joined = outline;
        for (const Outline& hole : holes)
            JoinHole(joined, hole, holes);
        ClipEars(joined, triangles);
    }
    return triangles;
}

std::vector<std::array<glm::vec2, 2>> EdgeNormals(const Outline& points, Contour contour) {
    const bool isClosed = contour != Contour::Open;
    if (points.size() < 2) throw BakeError("the outline needs more points");
    const size_t count = isClosed ? points.size() : points.size() - 1;
    const auto edge = [&](size_t i) { return After(points, i % count) - points[i % count]; };
    std::vector<std::array<glm::vec2, 2>> normals;
    for (size_t i = 0; i < count; ++i) {
        // The ends of an open row have no neighbour, so there the edge stands in for it and the
        // normal stays square to it.
        normals.push_back({CornerNormal(edge(i), edge(isClosed || i > 0 ? i + count - 1 : i), contour),
                           CornerNormal(edge(i), edge(isClosed || i + 1 < count ? i + 1 : i), contour)});
    }
    return normals;
}

}  // namespace Brantel::Bake
