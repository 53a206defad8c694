/*
 * Turns SVG sources into pictures by editing their text: elements are found with string searches
 * and regular expressions, not with an XML parser. DrawSprites and DrawFrames gather Elements
 * together with the text of the shared drawings, then call DrawStrip until none are left.
 * DrawStrip stacks symbols in one document, has RenderSvg draw it in a single run, and cuts the
 * strip apart again by adding up the same SizeOf heights, so both passes must agree on order and
 * size. Within a document the order matters too: palette names are resolved first, gradients are
 * expanded next, and CheckNames sees the final text.
 */
#include "bake/sprite/sprite_sheet.h"

#include <algorithm>
#include <map>
#include <regex>
#include <span>

#include "bake/bake_error.h"
#include "bake/sprite/svg_renderer.h"
#include "bake/text.h"

namespace Brantel::Bake {
namespace {

// The largest side that SizeOf accepts. A strip takes one more symbol while it is below
// kStripHeight, so it can reach 8191 + 4096 = 12287 pixels.
constexpr int kMaxSpriteSize = 4096;
/// Starting the renderer costs more than drawing an icon, so sprites are drawn together, in strips of about this
/// height.
constexpr int kStripHeight = 8192;

using Attributes = std::map<std::string, std::string>;

/// An element that does not nest: the document's root, or a symbol.
struct Element {
    // For a symbol of a sheet these also hold the root's attributes that it does not set itself,
    // and `file`, the path used in error messages.
    Attributes attributes;
    std::string body;

    std::string Get(const std::string& name, const std::string& fallback = "") const {
        const auto found = attributes.find(name);
        return found == attributes.end() ? fallback : found->second;
    }

    // Gives an empty list when the attribute is missing and there is no fallback; callers test for
    // that.
    std::vector<float> Numbers(const std::string& name, const std::string& fallback = "") const {
        std::vector<float> numbers;
        for (const std::string& part : Split(Get(name, fallback), " ,")) {
            // Turns away a unit, as in "12px", which stof would read as 12 without complaint.
            // Split leaves out empty parts, so back() has a character to look at.
            if (!IsDigit(part.back())) throw BakeError(fmt::format("{} must hold numbers", name));
            numbers.push_back(std::stof(part));
        }
        return numbers;
    }
};

std::string WithoutComments(std::string text) {
    // The search goes on from `start`, since after the erase that is where the text behind the
    // comment begins.
    for (size_t start = text.find("<!--"); start != text.npos; start = text.find("<!--", start)) {
        const size_t end = text.find("-->", start);
        if (end == text.npos) throw BakeError("a comment is not closed");
        text.erase(start, end + 3 - start);
    }
    return text;
}

/// Removes the first element called `tag` from `text`.
std::optional<Element> TakeElement(std::string& text, const std::string& tag) {
    static const std::regex kAttribute(R"re(([\w:-]+)="([^"]*)")re");
    // Matching is by text alone: the head ends at the first '>' and the element at the first
    // closing tag after it, which is why an element must not hold another of its own kind. A head
    // without '>' leaves headEnd at npos, the next search then finds nothing, and the same error
    // is thrown.
    const size_t start = text.find('<' + tag);
    if (start == text.npos) return std::nullopt;
    const std::string closing = "</" + tag + '>';
    const size_t headEnd = text.find('>', start);
    const size_t end = text.find(closing, headEnd);
    if (end == text.npos) throw BakeError(fmt::format("a <{}> is not closed", tag));

    Element element{.body = text.substr(headEnd + 1, end - headEnd - 1)};
    const std::string head = text.substr(start, headEnd - start);
    // Only values in double quotes are seen. If a name occurs twice, the later value wins.
    for (std::sregex_iterator match(head.begin(), head.end(), kAttribute), last; match != last; ++match) {
        element.attributes[(*match)[1]] = (*match)[2];
    }
    // Taking the element out lets a caller walk through a text by calling again, and leaves it
    // with whatever lay outside the elements taken.
    text.erase(start, end + closing.size() - start);
    return element;
}

Element ReadRoot(const std::string& path, SourceReader& reader) {
    return Blaming(path, [&] {
        // Comments go first, so that a tag inside one is not mistaken for an element. Text outside
        // the root is dropped.
        std::string text = WithoutComments(reader.Read(path));
        const auto root = TakeElement(text, "svg");
        if (!root) throw BakeError("holds no <svg> element");
        return *root;
    });
}

/// One symbol for each of `each="a b"`, in which `{}` stands for the word; with `each="a:x b:y"`, `{1}` is x or y.
std::vector<Element> Variants(const Element& symbol) {
    // For example, each="red:#f00 blue:#00f" on a symbol with id="dot-{}" and a shape with
    // fill="{1}" gives dot-red filled with #f00 and dot-blue filled with #00f. Attributes are
    // filled in as well as the body, so each variant can get its own id. An `each` without words
    // gives no symbol.
    if (!symbol.attributes.contains("each")) return {symbol};
    std::vector<Element> variants;
    for (const std::string& entry : Split(symbol.Get("each"))) {
        Element& variant = variants.emplace_back(symbol);
        std::vector<std::string> words = Split(entry, ":");
        // Split drops the empty part after a final colon. Putting it back makes "a:" replace {1}
        // with nothing instead of leaving the placeholder in the drawing.
        if (entry.ends_with(':')) words.emplace_back();
        for (size_t i = 0; i < words.size(); ++i) {
            const std::string placeholder = i == 0 ? "{}" : fmt::format("{{{}}}", i);
            variant.body = Replace(variant.body, placeholder, words[i]);
            for (auto& [name, value] : variant.attributes)
                value = Replace(value, placeholder, words[i]);
        }
    }
    return variants;
}

/// Turns the paints `down(...)`, `across(...)` and `radial(...)` into gradients, which are appended.
std::string ExpandGradients(std::string text) {
    // The pattern includes the quotes, so a paint must be the whole value of its attribute.
    static const std::regex kPaint(R"re("(down|across|radial)\(([^)]*)\)")re");
    std::string result;
    std::string gradients;
    auto rest = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), kPaint), last; match != last; ++match) {
        // The position of the match in the text makes the id unique within the document.
        const std::string id = fmt::format("paint{}", match->position());
        const std::string tag = (*match)[1] == "radial" ? "radialGradient" : "linearGradient";
        // A linear gradient runs from left to right by default; x2="0" y2="1" turns it downwards.
        gradients += fmt::format(R"(<{} id="{}" {}>)", tag, id, (*match)[1] == "down" ? R"(x2="0" y2="1")" : "");
        const std::vector<std::string> stops = Split(match->str(2), " ,");
        for (size_t i = 0; i < stops.size(); ++i) {
            // Spreads the stops evenly: three colours land at 0, 0.5 and 1. The maximum keeps a
            // single colour from dividing by zero and puts it at 0.
            const double offset = static_cast<double>(i) / std::max<size_t>(1, stops.size() - 1);
            gradients += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", offset, stops[i]);
        }
        gradients += fmt::format("</{}>", tag);
        // prefix() is the text between the previous match and this one, so the pieces join up
        // without gaps; `rest` marks where the tail begins. With no match at all, the text comes
        // back unchanged.
        result += fmt::format("{}\"url(#{})\"", match->prefix().str(), id);
        rest = (*match)[0].second;
    }
    return result.append(rest, text.cend()) + gradients;
}

/// The renderer would paint a misspelt colour black and drop a misspelt reference without a word.
void CheckNames(const std::string& document, const Palette& palette) {
    // Only values that start with '#' are checked. `color` also matches the end of stop-color, so
    // the stops written by ExpandGradients are covered.
    static const std::regex kColor(R"re((?:fill|stroke|color)="(#[^"]*)")re");
    static const std::regex kReference(R"re((?:href="|url\()#([\w-]+))re");
    const std::sregex_iterator last;
    for (std::sregex_iterator match(document.begin(), document.end(), kColor); match != last; ++match) {
        const std::string color = (*match)[1];
        if (std::string_view rest = color; !palette.Take(rest)) throw BakeError("unknown colour " + color);
    }
    for (std::sregex_iterator match(document.begin(), document.end(), kReference); match != last; ++match) {
        // The quotes make the id match as a whole: paint1 is not satisfied by paint12.
        if (document.find(fmt::format("id=\"{}\"", match->str(1))) == document.npos) {
            throw BakeError("no element has the id " + match->str(1));
        }
    }
}

glm::ivec2 SizeOf(const Element& symbol) {
    // `size` comes first, then width and height, then the last two numbers of the viewBox. One
    // number makes a square, because front and back are then the same: size="32" is 32 by 32.
    // Fractions are cut off after the range check, so 24.5 becomes 24.
    std::vector<float> size = symbol.Numbers("size", symbol.Get("width") + ' ' + symbol.Get("height"));
    if (const auto view = symbol.Numbers("viewBox"); size.empty() && view.size() == 4) size = {view[2], view[3]};
    if (size.empty() || std::ranges::min(size) < 1 || std::ranges::max(size) > kMaxSpriteSize) {
        throw BakeError(fmt::format("{} needs a size from 1 to {}", symbol.Get("id"), kMaxSpriteSize));
    }
    return {size.front(), size.back()};
}

std::optional<std::array<int, 4>> BorderOf(const Element& symbol) {
    const std::vector<float> numbers = symbol.Numbers("border");
    if (numbers.empty()) return std::nullopt;
    std::array<int, 4> border{};
    // Fewer than four numbers are repeated in turn: "8 4" gives left 8, bottom 4, right 8, top 4,
    // and "8" gives 8 on each side.
    for (size_t side = 0; side < border.size(); ++side)
        border[side] = static_cast<int>(numbers[side % numbers.size()]);
    const glm::ivec2 size = SizeOf(symbol);
    // Opposite sides may meet but not overlap. The limit is the declared size of the symbol,
    // whatever Outlined does to the picture.
    if (border[0] + border[2] > size.x || border[1] + border[3] > size.y) throw BakeError("the border is too wide");
    return border;
}

Sprite Finish(const Element& symbol, Image image, const Palette& palette) {
    // Without an `outline` attribute the width is 0 and the picture stays as drawn;
    // `outline-color` and `drop` are then not read.
    if (const float width = symbol.Numbers("outline", "0").at(0); width > 0) {
        const std::string name = symbol.Get("outline-color", "#ink");
        std::string_view rest = name;
        const auto color = palette.Take(rest);
        if (!color) throw BakeError("unknown colour " + name);
        image = image.Outlined(width, static_cast<int>(symbol.Numbers("drop", "0").at(0)), ToBytes(*color));
    }
    // Comes after the outline, which changes the pixels that are clear.
    image.Bleed();
    return {symbol.Get("id"), std::move(image), BorderOf(symbol)};
}

/// Draws symbols from the front of `symbols` until the strip is full, and moves past them.
void DrawStrip(std::span<const Element>& symbols, const std::string& shared, const Palette& palette,
               std::vector<Sprite>& sprites) {
    std::string body;
    glm::ivec2 extent(0);
    size_t count = 0;
    // The height is tested before a symbol is added, so a non-empty span loses at least one symbol
    // per call, and the callers' loops come to an end. Frames 360 pixels high go 23 to a strip:
    // after 22 it stands at 7920, still below 8192.
    for (; count < symbols.size() && extent.y < kStripHeight; ++count) {
        const Element& symbol = symbols[count];
        const glm::ivec2 size = SizeOf(symbol);
        const std::string view = symbol.Get("viewBox", fmt::format("0 0 {} {}", size.x, size.y));
        // Each symbol gets a nested <svg> with its own viewBox, placed below the ones before it. A
        // 32x32 symbol followed by a 64x48 one puts the second at y = 32 and makes the strip
        // 64x80.
        body += fmt::format(R"(<svg y="{}" width="{}" height="{}" viewBox="{}">{}</svg>)", extent.y, size.x, size.y,
                            view, symbol.body);
        extent = {std::max(extent.x, size.x), extent.y + size.y};
    }
    // Shared drawings sit in <defs>, so they show only where a symbol refers to them. They pass
    // through Resolve and ExpandGradients along with the symbols and may use the same colours and
    // paints.
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
        R"(stroke-linecap="round" stroke-linejoin="round">{}</svg>)",
        extent.x, extent.y, ExpandGradients(palette.Resolve(fmt::format("<defs>{}</defs>{}", shared, body))));
    CheckNames(document, palette);

    const Image strip = RenderSvg(document);
    int top = 0;
    for (const Element& symbol : symbols.first(count)) {
        const glm::ivec2 size = SizeOf(symbol);
        Image image(size.x, size.y);
        // Moves the strip up by the heights already cut, so that this symbol's rows fall on the
        // new image.
        image.Draw(strip, {0, -top});
        top += size.y;
        const std::string where = fmt::format("{}: {}", symbol.Get("file"), symbol.Get("id"));
        sprites.push_back(Blaming(where, [&] { return Finish(symbol, std::move(image), palette); }));
    }
    // The caller's span moves on only here, once the strip is finished.
    symbols = symbols.subspan(count);
}

}  // namespace

std::vector<Sprite> DrawSprites(const SourceFile& file, SourceReader& reader) {
    std::string shared;
    for (const SourceFile& defs : reader.Tree().FilesOfKind(SourceKind::SharedDrawing)) {
        shared += ReadRoot(defs.path, reader).body;
    }

    Element root = ReadRoot(file.path, reader);
    root.attributes["file"] = file.path;
    std::vector<Element> symbols;
    if (file.kind == SourceKind::Sheet) {
        // Each round removes a symbol from the root's body. What is left afterwards, such as
        // gradients or shapes the symbols refer to, joins the shared definitions below.
        while (auto symbol = TakeElement(root.body, "symbol")) {
            // insert keeps keys that are already there, so the root supplies defaults and a
            // symbol's own attributes win. It comes before Variants, so placeholders in inherited
            // attributes are filled too.
            symbol->attributes.insert(root.attributes.begin(), root.attributes.end());
            std::ranges::move(Variants(*symbol), std::back_inserter(symbols));
        }
        shared += root.body;
    } else {
        root.attributes["id"] = file.key;
        symbols.push_back(root);
    }

    std::vector<Sprite> sprites;
    // There is no step in the loop header because DrawStrip shortens `rest`. The span points into
    // `symbols`, which must not change from here on.
    for (std::span<const Element> rest = symbols; !rest.empty();)
        DrawStrip(rest, shared, reader.Tree().Colors(), sprites);
    return sprites;
}

std::vector<Image> DrawFrames(const SourceFile& file, SourceReader& reader, int count, const FrameBody& frameBody) {
    std::string shared;
    for (const SourceFile& defs : reader.Tree().FilesOfKind(SourceKind::SharedDrawing)) {
        shared += ReadRoot(defs.path, reader).body;
    }
    Element root = ReadRoot(file.path, reader);
    root.attributes["file"] = file.path;
    std::vector<Element> frames;
    for (int index = 0; index < count; ++index) {
        // Each frame starts as a copy of the root and so has the same size and outline as the
        // others; EncodeTheora depends on equal sizes.
        Element& frame = frames.emplace_back(root);
        frame.attributes["id"] = fmt::format("frame {}", index);
        // The callback gets the untouched body each time, not that of the frame before. The
        // pictures come back in the order of `index`.
        frame.body = frameBody(root.body, index);
    }
    std::vector<Sprite> sprites;
    for (std::span<const Element> rest = frames; !rest.empty();)
        DrawStrip(rest, shared, reader.Tree().Colors(), sprites);
    std::vector<Image> images;
    for (Sprite& sprite : sprites)
        images.push_back(std::move(sprite.image));
    return images;
}

}  // namespace Brantel::Bake
