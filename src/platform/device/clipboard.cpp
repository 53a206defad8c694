/*
 * Reads and writes the desktop clipboard once SDL's video is up, and otherwise falls back on a
 * string of this process.
 */
#include "platform/device/clipboard.h"

#include <memory>

#include <SDL.h>

namespace Brantel::Clipboard {
namespace {

std::string privateText;

bool HasDesktopClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Read() {
    if (!HasDesktopClipboard()) return privateText;
    // SDL allocates the text, so SDL must free it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Write(const std::string& text) {
    privateText = text;
    if (HasDesktopClipboard()) SDL_SetClipboardText(text.c_str());
}

}  // namespace Brantel::Clipboard
