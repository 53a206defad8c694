#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace Brantel {

/// RGBA pixels in memory, bottom row first, with straight alpha. Plain data that any thread may own.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Reads PNG, JPEG or BMP. Throws InvalidDataException, saying why, for anything else.
    static Bitmap Decode(std::string_view bytes);

    std::string EncodePng() const;
    /// Creates the file's folder if need be. Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Throws outside the picture.
    Color32& At(int x, int y);
    const Color32& At(int x, int y) const;
};

}  // namespace Brantel
