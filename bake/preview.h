#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Brantel::Bake {

struct PreviewOptions {
    std::filesystem::path source;
    std::vector<std::string> files;
    std::filesystem::path image = "preview.png";
    std::string only;
    std::vector<std::string> clips;
    std::vector<std::string> meshes;
    int cellSize = 320;
};

/// Draws a contact sheet of what the files make. Returns a line about each thing shown, in the sheet's order.
std::string Preview(const PreviewOptions& options);

}  // namespace Brantel::Bake
