/*
 * Lets addresses out of the game through a replaceable opener, and takes in links sent to it.
 * `Open` filters by `CanOpen`, records the address and then calls the opener; `Receive` stores the
 * link and then tells the listeners.
 */
#include "platform/device/external_links.h"

#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "platform/device/url.h"
#include "platform/scene/frame_loop.h"

namespace Brantel::ExternalLinks {
namespace {

std::function<bool(const std::string&)> currentOpener;
std::string lastOpened;
std::string launchUrl;

// Clears the addresses and the link listeners but keeps the opener, which `SetOpener` alone
// changes.
const ResetStep kReset([] {
    lastOpened.clear();
    launchUrl.clear();
    LinkReceived().Clear();
});

}  // namespace

bool CanOpen(std::string_view url) {
    const std::optional<Url> parsed = Url::TryParse(url);
    if (!parsed) return false;
    if (parsed->scheme == "http" || parsed->scheme == "https") return !parsed->Host().empty();
    return parsed->scheme == "mailto" || parsed->scheme == "market";
}

bool Open(std::string_view url) {
    // The warnings leave the address out, since its query may identify the player.
    if (!CanOpen(url)) {
        Diagnostics::Warning("Refused to open an address that is no web, mail or store address");
        return false;
    }
    lastOpened = Strings::Replace(Url::Parse(url).ToString(), " ", "%20");
    // With no opener set, recording the address counts as success. It is recorded before the
    // opener runs, so it stays even if that fails.
    if (!currentOpener || currentOpener(lastOpened)) return true;
    Diagnostics::Warning("The desktop could not open an address");
    return false;
}

const std::string& LastOpened() {
    return lastOpened;
}

void SetOpener(std::function<bool(const std::string&)> opener) {
    currentOpener = std::move(opener);
}

const std::string& LaunchUrl() {
    return launchUrl;
}

Event<std::string>& LinkReceived() {
    static Event<std::string> event;
    return event;
}

void Receive(std::string url) {
    // Stored before the event, so that a listener that asks `LaunchUrl` already sees the new link.
    launchUrl = url;
    LinkReceived().Invoke(url);
}

}  // namespace Brantel::ExternalLinks
