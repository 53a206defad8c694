/*
 * Draws a document by running rsvg-convert as a child process, with files in a temporary folder
 * for its input, its picture and its messages.
 */
#include "bake/sprite/svg_renderer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/bake_error.h"
#include "bake/files.h"

namespace Brantel::Bake {

Image RenderSvg(std::string_view document) {
    const TemporaryFolder folder;
    std::string program = "rsvg-convert";
    std::string input = folder.Path() / "drawing.svg";
    const std::string picture = folder.Path() / "drawing.png";
    const std::string messages = folder.Path() / "messages.txt";
    WriteFile(input, document);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Given no output option, the program writes its PNG to standard output, which is sent to a
    // file here.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, picture.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, messages.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    char* const arguments[] = {program.data(), input.data(), nullptr};
    pid_t process = 0;
    const int failure = posix_spawnp(&process, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw BakeError("cannot run rsvg-convert; install packages.txt");

    int status = 0;
    // The picture is complete only once the process has ended. A status other than 0 covers an
    // error exit as well as a signal, and what the program wrote to standard error becomes the
    // message.
    if (waitpid(process, &status, 0) != process || status != 0) throw BakeError(ReadFile(messages));
    return Image::Decode(ReadFile(picture));
}

}  // namespace Brantel::Bake
