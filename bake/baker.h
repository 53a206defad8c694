#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Brantel::Bake {

struct BakeOptions {
    std::filesystem::path source;
    /// Belongs to the baker, which removes whatever it did not make.
    std::filesystem::path output;
    /// Leaves out the test content.
    bool shipping = false;
    /// The baker's own program, if a new one should redo everything.
    std::filesystem::path tool;
};

struct BakeReport {
    /// The jobs that were not up to date.
    std::vector<std::string> baked;
    /// One line each. The other jobs' results are kept, but the catalog stays as it was.
    std::vector<std::string> errors;
};

/// Brings the baked folder up to date with the sources.
BakeReport BakeContent(const BakeOptions& options);

}  // namespace Brantel::Bake
