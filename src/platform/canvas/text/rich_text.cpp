/*
 * Turns marked-up or plain UTF-8 into UTF-16 units, a style for each unit and a list of link ids.
 * A reader walks the markup from the front, acts on a tag or escape where it finds one, and writes
 * the rest under the innermost colour and link still open. Both paths clear the target first and
 * add text through one helper, which keeps units and styles equally long.
 */
#include "platform/canvas/text/rich_text.h"

#include <unicode/unistr.h>

namespace Brantel {
namespace {

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

void Append(RichText& target, std::string_view utf8, const RichText::Style& style) {
    const auto decoded = icu::UnicodeString::fromUTF8(utf8);
    target.units.append(decoded.getBuffer(), decoded.length());
    // Only the units just added take the style. A character outside the basic plane is two units
    // and so gets two equal styles.
    target.styles.resize(target.units.size(), style);
}

void Clear(RichText& target) {
    target.units.clear();
    target.styles.clear();
    target.links.clear();
}

class MarkupReader {
public:
    explicit MarkupReader(RichText& result) : _result(result) { Clear(_result); }

    void Read(std::string_view markup) {
        while (!markup.empty()) {
            size_t length = ReadControl(markup);
            if (length == 0) {
                // Searching from 1 takes a refused `<` or backslash as text, so each pass moves
                // on. In `1 < 2<br>`, `< 2` is written as text and `<br>` is then read as a tag.
                length = std::min(markup.find_first_of("<\\", 1), markup.size());
                Write(markup.substr(0, length));
            }
            markup.remove_prefix(length);
        }
    }

private:
    /// Acts on the tag or escape at the start of `markup` and returns its length, or 0 when there is none.
    size_t ReadControl(std::string_view markup) {
        if (markup.starts_with("\\n")) {
            Write("\n");
            return 2;
        }
        const size_t end = markup.starts_with('<') ? markup.find('>') : std::string_view::npos;
        return end != std::string_view::npos && ApplyTag(markup.substr(1, end - 1)) ? end + 1 : 0;
    }

    bool ApplyTag(std::string_view tag) {
        // Without an `=`, `find` gives npos, which plus 1 wraps to 0, so the value is the whole
        // tag and goes unused.
        const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
        if (tag == "br" || tag == "br/") {
            Write("\n");
        } else if (tag.starts_with("color=")) {
            return PushColor(value);
        } else if (tag.starts_with("link=")) {
            // Taken before the id is added, so the size is the index it will get.
            _links.push_back(static_cast<int>(_result.links.size()));
            _result.links.emplace_back(value);
        } else if (tag == "/color") {
            Pop(_colors);
        } else if (tag == "/link") {
            Pop(_links);
        } else {
            return false;
        }
        return true;
    }

    bool PushColor(std::string_view html) {
        const std::optional<Color> color = Color::ParseHtml(html);
        if (color) {
            _colors.emplace_back(*color);
        }
        return color.has_value();
    }

    // A closing tag with nothing open changes no style but is still left out of the text.
    static void Pop(auto& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
    }

    void Write(std::string_view utf8) {
        RichText::Style style;
        if (!_colors.empty()) {
            style.color = _colors.back();
        }
        if (!_links.empty()) {
            style.link = _links.back();
        }
        Append(_result, utf8, style);
    }

    RichText& _result;
    std::vector<Color32> _colors;
    std::vector<int> _links;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText result;
    Parse(markup, result);
    return result;
}

RichText RichText::Plain(std::string_view text) {
    RichText result;
    Plain(text, result);
    return result;
}

void RichText::Parse(std::string_view markup, RichText& target) {
    // The stacks live for one call, so a tag left open lasts to the end of the text.
    MarkupReader(target).Read(markup);
}

void RichText::Plain(std::string_view text, RichText& target) {
    Clear(target);
    Append(target, text, {});
}

std::string RichText::ToUtf8() const {
    std::string utf8;
    return icu::UnicodeString(units.data(), static_cast<int32_t>(units.size())).toUTF8String(utf8);
}

}  // namespace Brantel
