/*
 * Reads the command line and runs either a bake, which is the default, or the `preview`
 * subcommand. The options are parsed into two structs that also hold the defaults, and the chosen
 * runner turns its outcome into the exit code. Errors go to stderr, results to stdout.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "bake/baker.h"
#include "bake/preview.h"

namespace Brantel::Bake {
namespace {

int RunBake(const BakeOptions& options) {
    const BakeReport report = BakeContent(options);
    // A report may hold both errors and baked sources, so both are printed; a single error is
    // enough for a failing exit code.
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    if (!report.baked.empty()) fmt::print("Baked {} sources.\n", report.baked.size());
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunPreview(const PreviewOptions& options) {
    try {
        fmt::print("{}", Preview(options));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace Brantel::Bake

int main(int argc, char** argv) {
    using namespace Brantel::Bake;
    // On Linux this path leads to the running executable itself.
    BakeOptions bake{.source = "content", .tool = "/proc/self/exe"};
    PreviewOptions preview;

    CLI::App app("Turns the content sources into the files that the game reads.");
    app.add_option("--source", bake.source, "The content folder");
    app.add_option("--output", bake.output, "The folder to bake into");
    app.add_flag("--shipping", bake.shipping, "Leave out the test content");

    CLI::App* previewCommand = app.add_subcommand("preview", "Draw a contact sheet of models, sprites or sounds");
    previewCommand->add_option("files", preview.files, "Recipes or SVG files, by path or by name")->required();
    previewCommand->add_option("-o,--image", preview.image, "The PNG file to write")->capture_default_str();
    previewCommand->add_option("--only", preview.only, "Show only what has this in its name");
    previewCommand->add_option("--clips", preview.clips, "Add rows of poses for these clips, or for 'all'");
    previewCommand->add_option("--meshes", preview.meshes, "Show only these meshes");
    previewCommand->add_option("--size", preview.cellSize, "Pixels for each view")->check(CLI::Range(32, 1024));
    CLI11_PARSE(app, argc, argv);

    // `--source` belongs to the app, not to the subcommand, so its value is copied over once
    // parsing is done.
    preview.source = bake.source;
    if (*previewCommand) return RunPreview(preview);
    // Checked by hand, since `required()` on the option would demand a folder for previews too.
    if (bake.output.empty()) return app.exit(CLI::RequiredError("--output"));
    return RunBake(bake);
}
