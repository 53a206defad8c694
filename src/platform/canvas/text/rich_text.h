#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace Brantel {

/// Text with its tags taken out and turned into a style for each character.
///
/// The tags are `<color=#RRGGBB[AA]>` and `<link=id>`, which nest and have closing forms, and `<br>`. A backslash
/// followed by `n` is a line break too. Anything else in angle brackets is ordinary text.
struct RichText {
    static constexpr int kNoLink = -1;

    struct Style {
        std::optional<Color32> color;
        int link = kNoLink;  ///< Index into `links`.
    };

    static RichText Parse(std::string_view markup);
    /// Takes the text as it stands, for what a player typed.
    static RichText Plain(std::string_view text);
    /// The same into `target`, whose room is kept, so that a text that changes every frame need not allocate.
    static void Parse(std::string_view markup, RichText& target);
    static void Plain(std::string_view text, RichText& target);

    std::string ToUtf8() const;

    std::u16string units;
    std::vector<Style> styles;  ///< Parallel to `units`.
    std::vector<std::string> links;
};

}  // namespace Brantel
