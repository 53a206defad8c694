/*
 * Makes the triangles of one shape command. MakePrimitive finds a maker by the command's name; the
 * makers build the shape before it is laid on its axis, mostly by spinning a profile or extruding
 * an outline, and read sizes and options from the command as they go. Shared steps then taper the
 * shape, lay it, flatten its normals if asked and project the texture. The makers must leave
 * normals that point outwards, because Facing takes the front from them.
 */
#include "bake/model/primitives.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtx/spline.hpp>

#include "bake/bake_error.h"
#include "bake/documents.h"
#include "bake/interpolation.h"
#include "bake/model/lettering.h"
#include "bake/model/solids.h"

namespace Brantel::Bake {
namespace {

constexpr int kDefaultSides = 10;
constexpr float kLeastExtent = 1e-6f;

glm::vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// The turn that lays a shape made along y on the axis that `axis=` names.
glm::mat4 AxisTurn(const Command& command) {
    const std::string axis = command.Word("axis", "y");
    if (axis != "x" && axis != "y" && axis != "z") throw BakeError("axis must be x, y or z");
    return glm::mat4_cast(FromEuler({axis == "z" ? 90 : 0, 0, axis == "x" ? -90 : 0}));
}

/// A size is written in the model's axes, whichever way the shape lies; this is the size before it is laid.
glm::vec3 UprightSize(const Command& command) {
    const Argument& argument = command.Next("a size");
    // The transpose undoes the turn, and abs drops the signs it leaves: `4 1 2` on axis x becomes
    // 1 wide, 4 tall and 2 deep, which AxisTurn later lays back to 4 1 2.
    const glm::vec3 size = glm::abs(glm::transpose(glm::mat3(AxisTurn(command))) * argument.Vector3());
    if (std::min({size.x, size.y, size.z}) < kLeastExtent) argument.Fail("must be above 0");
    return size;
}

/// Spins a profile that is `size.x` wide, and stretches the result to `size.z`.
Triangles Spin(const Command& command, const Outline& profile, glm::vec3 size, Contour contour = Contour::Open) {
    const int sides = command.Count("sides", kDefaultSides, 2);
    // Dropping repeats lets callers list points that fall together when a bevel, a hole or a
    // cone's top is 0.
    Triangles triangles = MakeLathe(WithoutRepeats(profile), contour, sides, command.Positive("arc", 360));
    Transform(triangles, glm::scale(glm::mat4(1), {1, 1, size.z / size.x}));
    return triangles;
}

int Rings(const Command& command, int divisor) {
    // Follows the default of `sides`: 10 sides give a whole sphere 12 / 2 = 6 rings, a cut one 4
    // and each end of a capsule 2.
    return command.Count("rings", std::max(2, (command.Count("sides", kDefaultSides, 2) + 2) / divisor), 1);
}

Triangles Box(const Command& command, SourceReader&) {
    const float round = command.Number("round", 0);
    const int segments = command.Count("segments", round > 0 ? 2 : 1, 1);
    return MakeBox(UprightSize(command), command.Number("bevel", round), segments);
}

Triangles Quad(const Command& command, SourceReader&) {
    return MakeQuad(command.Next("a width and a height").Vector2());
}

Triangles Plane(const Command& command, SourceReader&) {
    Triangles triangles = MakeQuad(command.Next("a width and a length").Vector2());
    Transform(triangles, glm::mat4_cast(FromEuler({90, 0, 0})));
    return triangles;
}

Triangles Disc(const Command& command, SourceReader&) {
    const glm::vec2 size = command.Next("a size").Vector2();
    Triangles triangles = Spin(command, {{size.x / 2, 0}, {0, 0}}, {size.x, 1, size.y});
    Transform(triangles, glm::mat4_cast(FromEuler({-90, 0, 0})));
    return triangles;
}

Triangles Sphere(const Command& command, SourceReader&) {
    const glm::vec3 size = UprightSize(command);
    const Argument* cut = command.Option("cut");
    // `cut` gives the lowest and highest latitude in degrees. The size still means the whole
    // sphere: 2 2 2 with a cut of 0 to 90 leaves a dome 1 tall.
    const glm::vec2 latitudes = cut ? cut->Vector2() : glm::vec2(-90, 90);
    const int rings = Rings(command, cut ? 3 : 2);
    Outline profile;
    for (int i = 0; i <= rings; ++i)
        profile.push_back(OnCircle(glm::mix(latitudes.x, latitudes.y, Fraction(i, rings))));
    Triangles triangles = Spin(command, profile, glm::vec3(1));
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle.corners)
            vertex.normal = vertex.position;
    }
    Transform(triangles, glm::scale(glm::mat4(1), size / 2.0f));
    return triangles;
}

Triangles Capsule(const Command& command, SourceReader&) {
    const glm::vec3 size = UprightSize(command);
    // The caps are no taller than half the height: 2 4 2 gets round caps centred at y = -1 and 1,
    // while 2 1 2 gets flattened ones that meet at y = 0 with no straight part.
    const glm::vec2 radii(size.x / 2, std::min(size.x, size.y) / 2);
    const int rings = Rings(command, 5);
    Outline profile;
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i <= rings; ++i) {
            const float latitude = 90 * Fraction(i, rings) - (side < 0 ? 90 : 0);
            profile.push_back(OnCircle(latitude) * radii + glm::vec2(0, side * (size.y / 2 - radii.y)));
        }
    }
    return Spin(command, profile, size);
}

Triangles Cylinder(const Command& command, SourceReader&) {
    const bool isOpen = command.Flag("open");
    const glm::vec3 size = UprightSize(command);
    const glm::vec2 half = glm::vec2(size) / 2.0f;
    // `top` and `hole` are shares of the bottom radius; a cone is a cylinder whose top defaults to
    // 0.
    const float top = half.x * command.Number("top", command.name == "cone" ? 0 : 1);
    const float hole = half.x * command.Number("hole", 0);
    if (isOpen) return Spin(command, {{half.x, -half.y}, {top, half.y}}, size);

    const float bevel = std::min({command.Number("bevel", 0), half.x, half.y});
    const float topBevel = std::min(bevel, top);
    const Outline profile{{hole, -half.y},          {half.x - bevel, -half.y}, {half.x, bevel - half.y},
                          {top, half.y - topBevel}, {top - topBevel, half.y},  {std::min(hole, top), half.y}};
    // With a hole, the closing edge from top to bottom becomes the inner wall; without one the
    // profile starts and ends on the axis.
    return Spin(command, profile, size, hole > 0 ? Contour::Closed : Contour::Open);
}

Triangles Torus(const Command& command, SourceReader&) {
    const glm::vec3 size = UprightSize(command);
    const float thickness = command.Positive("thick", size.y);
    const int rings = command.Count("rings", 6, 3);
    Outline profile;
    for (int i = 0; i < rings; ++i) {
        const glm::vec2 section = OnCircle(360 * Fraction(i, rings)) * glm::vec2(thickness, size.y);
        // Half of the section lies on either side of its centre: 4 1 4 with a thickness of 1 gives
        // a ring centred at radius 1.5 and reaching out to 2.
        profile.push_back((section + glm::vec2(size.x - thickness, 0)) / 2.0f);
    }
    return Spin(command, profile, size, Contour::Round);
}

Triangles Lathe(const Command& command, SourceReader&) {
    const Contour contour = command.Flag("closed") ? Contour::Closed : Contour::Open;
    return Spin(command, command.Next("a profile").Points2(), glm::vec3(1), contour);
}

Outline Wound(const Command& command, const Outline& points, float sign) {
    Outline outline = WithoutRepeats(points);
    if (outline.size() < 3) throw BakeError("an outline needs three or more points");
    // A recipe may list the points either way round; a sign of 1 makes them counter-clockwise, as
    // a solid, and -1 clockwise, as a hole.
    if (SignedArea(outline) * sign < 0) std::ranges::reverse(outline);
    const float round = command.Number("round", 0);
    return round > 0 ? RoundCorners(outline, round, command.Count("segments", 2, 1)) : outline;
}

Triangles Extrude(const Command& command, SourceReader&) {
    std::vector<Outline> outlines{Wound(command, command.Next("an outline").Points2(), 1)};
    if (const Argument* hole = command.Option("hole")) outlines.push_back(Wound(command, hole->Points2(), -1));
    return MakeExtrusion(outlines, command.Number("depth", 1), command.Number("bevel", 0));
}

Triangles Wedge(const Command& command, SourceReader&) {
    const glm::vec3 half = UprightSize(command) / 2.0f;
    // Drawn from the side with z to the right, low at -z and full height at +z; the depth of the
    // extrusion becomes the width once it is turned.
    const Outline side = Wound(command, {{-half.z, -half.y}, {half.z, -half.y}, {half.z, half.y}}, 1);
    Triangles triangles = MakeExtrusion({side}, 2 * half.x, command.Number("bevel", 0));
    Transform(triangles, glm::mat4_cast(FromEuler({0, -90, 0})));
    return triangles;
}

Triangles Star(const Command& command, SourceReader&) {
    const glm::vec3 size = UprightSize(command);
    const int corners = 2 * command.Count("points", 5, 2);
    const float inner = command.Positive("inner", 0.52f);
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        // Starts at the top and alternates between outer and inner corners. The outer ones lie on
        // the ellipse that the size spans, so a five-pointed star of width 4 reaches about 3.8
        // across.
        outline.push_back(OnCircle(90 + 360 * Fraction(i, corners)) * glm::vec2(size) * (i % 2 ? inner : 1) / 2.0f);
    }
    return MakeExtrusion({Wound(command, outline, 1)}, size.z, command.Number("bevel", 0));
}

Triangles Text(const Command& command, SourceReader& reader) {
    const std::string font = FindTypeface(command.Word("typeface", "typeface_display"), reader);
    std::vector<Outline> outlines = TraceText(font, command.Next("a text").value.Text(), command.Positive("height", 1),
                                              command.Count("segments", 2, 1));
    for (Outline& outline : outlines)
        outline = Inset(outline, -command.Number("bold", 0));
    return MakeExtrusion(outlines, command.Number("depth", 0), command.Number("bevel", 0));
}

Triangles Tube(const Command& command, SourceReader&) {
    const std::vector<glm::vec3> points = command.Next("a path").Points3();
    const int segments = command.Count("segments", 1, 1);
    // The curve looks one point past each end of a span, so the path's own ends stand in for the
    // missing neighbours.
    const auto at = [&](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
    std::vector<glm::vec3> path;
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        // A span leaves out its end, which the next one or the final push adds: three points with
        // 4 segments give 2 * 4 + 1 = 9.
        for (int step = 0; step < segments; ++step) {
            path.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), Fraction(step, segments)));
        }
    }
    path.push_back(points.back());
    return MakeTube(path, command.Numbers("radius", {0.5f}), command.Count("sides", 6, 3));
}

constexpr std::pair<std::string_view, Triangles (*)(const Command&, SourceReader&)> kPrimitives[] = {
    {"box", Box},         {"quad", Quad},         {"plane", Plane},   {"disc", Disc},   {"sphere", Sphere},
    {"capsule", Capsule}, {"cylinder", Cylinder}, {"cone", Cylinder}, {"torus", Torus}, {"lathe", Lathe},
    {"extrude", Extrude}, {"wedge", Wedge},       {"star", Star},     {"text", Text},   {"tube", Tube},
};

/// Scales x and z by height, from 1 at the bottom to `top`.
void Taper(Triangles& triangles, glm::vec2 top) {
    const auto [low, high] = Bounds(triangles);
    const float height = std::max(high.y - low.y, kLeastExtent);
    const glm::vec3 slope = glm::vec3(top.x - 1, 0, top.y - 1) / height;
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle.corners) {
            // A taper of 0.5 over a height of 2 has a slope of -0.25, which scales the top to 0.5.
            // The floor keeps a taper to 0 from dividing the normals by 0.
            const glm::vec3 scale = glm::max(1.0f + slope * (vertex.position.y - low.y), 1e-3f);
            vertex.normal /= scale;
            // The slanted wall tilts the normal up or down; this needs the old position, so the
            // position changes last.
            vertex.normal.y -= glm::dot(vertex.normal, slope * vertex.position);
            vertex.position *= scale;
        }
    }
}

/// Stretches a texture over the shape as seen from the front, or from above if it is level.
void ProjectTexture(Triangles& triangles) {
    const auto [low, high] = Bounds(triangles);
    const glm::vec3 size = glm::max(high - low, kLeastExtent);
    const int up = size.y < size.z * 1e-3f ? 2 : 1;
    for (Triangle& triangle : triangles) {
        for (Vertex& vertex : triangle.corners) {
            const glm::vec3 share = (vertex.position - low) / size;
            vertex.uv = {share.x, share[up]};
        }
    }
}

void Facet(Triangles& triangles) {
    for (Triangle& triangle : triangles) {
        // Read before the loop overwrites the normals that it depends on.
        const glm::vec3 facing = triangle.Facing();
        for (Vertex& vertex : triangle.corners)
            vertex.normal = facing;
    }
}

}  // namespace

Triangles MakePrimitive(const Command& command, SourceReader& reader) {
    const auto primitive = std::ranges::find_if(kPrimitives, [&](const auto& it) { return it.first == command.name; });
    if (primitive == std::end(kPrimitives)) throw BakeError(fmt::format("unknown command {}", command.name));

    const bool isFaceted = command.Flag("flat");
    Triangles triangles = primitive->second(command, reader);
    // Order matters: the taper works along y, so it comes before the shape is laid; faceting needs
    // the final faces, and the texture the final box.
    if (const Argument* taper = command.Option("taper")) Taper(triangles, taper->Vector2());
    Transform(triangles, AxisTurn(command));
    if (isFaceted) Facet(triangles);
    ProjectTexture(triangles);
    return triangles;
}

std::pair<glm::vec3, glm::vec3> Bounds(const Triangles& triangles) {
    // Without this, an empty set would return bounds turned inside out.
    if (triangles.empty()) return {};
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high = -low;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle.corners) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    return {low, high};
}

}  // namespace Brantel::Bake
