#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/event.h"

/// Addresses that lead out of the game and into it. Main thread only.
namespace Brantel::ExternalLinks {

/// Only web, mail and store addresses: they come from data, and other schemes could run programs or open files.
bool CanOpen(std::string_view url);
/// Hands the address to the desktop. False, with a warning in the log, if it may not or cannot be opened.
bool Open(std::string_view url);
/// What `Open` last accepted. With no visible window that is all it does.
const std::string& LastOpened();
/// For the application.
void SetOpener(std::function<bool(const std::string& url)> opener);

/// A link into the game comes from anywhere. Ours carry a handful of parameters and a payload of well under a kilobyte,
/// so every reader of a link takes one beyond these bounds as none of ours, as if it had no query.
constexpr std::size_t kLongestLinkBytes = 32 * 1024;
constexpr std::size_t kMostLinkParameters = 64;

/// The address that the game was started with or was last sent; empty for none.
const std::string& LaunchUrl();
Event<std::string>& LinkReceived();
/// Sets the launch address and raises the event.
void Receive(std::string url);

}  // namespace Brantel::ExternalLinks
