/*
 * Reads the command line, prepares the application from it and runs the game until it ends. `main`
 * parses into `Arguments` and hands them to `Play`, which applies the settings, creates the
 * application, starts the first scene and enters the main loop. Launch extensions take part at
 * three points: they declare options of their own, may change the scene and window mode before the
 * application exists, and may decide the exit status after the loop.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/launch_extensions.h"
#include "app/start_game.h"
#include "platform/assets/app_folders.h"
#include "platform/device/application.h"
#include "platform/device/external_links.h"
#include "platform/device/network.h"
#include "platform/device/screen_size_text.h"

namespace Brantel::Vovezur {
namespace {

struct Arguments {
    std::string dataFolder;
    std::string size;
    std::string scene{kBootScene};
    std::string launchUrl;
    bool offline = false;
};

void DeclareOptions(CLI::App& parser, Arguments& arguments) {
    parser.add_option("--data-dir", arguments.dataFolder, "Keep saves and caches here, not in the XDG folders")
        ->type_name("FOLDER");
    parser.add_option("--size", arguments.size, "The window's size; 540x960 if the desktop has room")->type_name("WxH");
    parser.add_flag("--offline", arguments.offline, "Play as if there were no network");
    parser.add_option("--scene", arguments.scene, "Open this scene in place of the game")->type_name("KEY");
    parser.add_option("link", arguments.launchUrl, "A link into the game")->type_name("URL");
    for (const auto& extension : LaunchExtensions::All())
        extension->DeclareOptions(parser);
}

/// Gives what the program returns.
int Play(Arguments arguments) {
    ApplicationOptions options{.title = std::string(kGameTitle), .beforeWindow = StartBeforeWindow};
    // Without `--size` the field stays untouched, so the default of `ApplicationOptions` stands.
    if (!arguments.size.empty()) options.size = ParseScreenSize(arguments.size);
    for (const auto& extension : LaunchExtensions::All()) {
        // An extension's scene overrides `--scene`; if several name one, the last wins.
        if (const std::optional<std::string> scene = extension->FirstScene()) arguments.scene = *scene;
        if (extension->Headless()) options.mode = WindowMode::Offscreen;
    }
    AppFolders::SetDataFolder(arguments.dataFolder);
    Network::SetOffline(arguments.offline);

    Application application(options);
    if (!arguments.launchUrl.empty()) ExternalLinks::Receive(arguments.launchUrl);
    StartGame(application, arguments.scene);
    application.Run();
    for (const auto& extension : LaunchExtensions::All()) {
        // Here the first extension with a status wins, even if that status is 0.
        if (const std::optional<int> status = extension->ExitStatus()) return *status;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Brantel::Vovezur

int main(int argc, char** argv) {
    using namespace Brantel::Vovezur;

    Arguments arguments;
    CLI::App parser{std::string(kGameTitle)};
    // The parser holds references to these fields and fills them while parsing, so `arguments` is
    // moved only after that.
    DeclareOptions(parser, arguments);
    // The macro itself returns from `main` on a bad argument or `--help`, with the parser's exit
    // code, so `Play` is not reached.
    CLI11_PARSE(parser, argc, argv);
    try {
        return Play(std::move(arguments));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} cannot start. {}\n", kGameTitle, error.what());
        return EXIT_FAILURE;
    }
}
