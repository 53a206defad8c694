/*
 * Traces text in a font as closed outlines, centered on the origin and scaled to a given capital
 * height. Each letter is traced in font units with its curves cut into straight pieces, then moved
 * along by the widths of those before it. Scaling comes last, as the middle is known only once all
 * letters are placed.
 */
#include "bake/model/lettering.h"

#include <algorithm>
#include <span>

#include <stb_truetype.h>

#include "bake/bake_error.h"
#include "bake/files.h"
#include "bake/interpolation.h"

namespace Brantel::Bake {
namespace {

glm::vec2 PointOnCurve(Outline controls, float t) {
    // Blends neighbours until one point is left: (0,0), (1,2), (2,0) at 0.5 become (0.5,1),
    // (1.5,1) and then (1,1).
    for (; controls.size() > 1; controls.pop_back()) {
        for (size_t i = 0; i + 1 < controls.size(); ++i)
            controls[i] = glm::mix(controls[i], controls[i + 1], t);
    }
    return controls.front();
}

std::vector<Outline> TraceLetter(const stbtt_fontinfo& font, char letter, int segments) {
    stbtt_vertex* steps = nullptr;
    const int count = stbtt_GetCodepointShape(&font, letter, &steps);
    std::vector<Outline> outlines;
    for (const stbtt_vertex& step : std::span(steps, count)) {
        if (step.type == STBTT_vmove) outlines.emplace_back();
        Outline& outline = outlines.back();
        if (step.type == STBTT_vcurve || step.type == STBTT_vcubic) {
            // A curve starts at the last point of the outline.
            Outline controls{outline.back(), {step.cx, step.cy}};
            if (step.type == STBTT_vcubic) controls.emplace_back(step.cx1, step.cy1);
            controls.emplace_back(step.x, step.y);
            // Adds only the points between, as the start is there already and the end follows
            // below.
            for (int i = 1; i < segments; ++i)
                outline.push_back(PointOnCurve(controls, Fraction(i, segments)));
        }
        outline.emplace_back(step.x, step.y);
    }
    stbtt_FreeShape(&font, steps);

    // Font formats differ in which way round their outlines run.
    float area = 0;
    for (const Outline& outline : outlines)
        area += SignedArea(outline);
    // Outer outlines outweigh their holes, so the sum shows the direction of the letter. All are
    // reversed together, which keeps holes opposite to what surrounds them.
    if (area < 0) std::ranges::for_each(outlines, std::ranges::reverse);
    return outlines;
}

}  // namespace

std::vector<Outline> TraceText(const std::string& fontFile, const std::string& text, float height, int segments) {
    // Must outlive `font`, which reads from these bytes.
    const std::string bytes = ReadFile(fontFile);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    stbtt_fontinfo font;
    int capitalHeight = 0;
    if (!stbtt_InitFont(&font, data, stbtt_GetFontOffsetForIndex(data, 0)) ||
        !stbtt_GetCodepointBox(&font, 'H', nullptr, nullptr, nullptr, &capitalHeight)) {
        throw BakeError(fmt::format("cannot read the font {}", fontFile));
    }

    std::vector<Outline> outlines;
    int pen = 0;
    for (const char letter : text) {
        // Also catches the bytes of UTF-8 sequences, whether `char` is signed or not.
        if (letter < ' ' || letter > '~') throw BakeError("only ASCII text can be modelled");
        for (Outline& outline : TraceLetter(font, letter, segments)) {
            for (glm::vec2& point : outline)
                point.x += static_cast<float>(pen);
            outlines.push_back(WithoutRepeats(outline));
        }
        int advance = 0;
        stbtt_GetCodepointHMetrics(&font, letter, &advance, nullptr);
        pen += advance;
    }
    // Fewer than three points enclose no area.
    std::erase_if(outlines, [](const Outline& outline) { return outline.size() < 3; });

    const glm::vec2 center = glm::vec2(pen, capitalHeight) / 2.0f;
    for (Outline& outline : outlines) {
        // With a capital height of 1400 and a `height` of 0.7, capitals reach from -0.35 to 0.35.
        for (glm::vec2& point : outline)
            point = (point - center) * height / static_cast<float>(capitalHeight);
    }
    return outlines;
}

}  // namespace Brantel::Bake
