#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/http_message.h"

namespace Brantel::Server {

/// A client manifest and its game-data set, laid out as the baker does. The plain one is the content's "daraver"
/// folder, and an experiment's variant is "daraver/variants/<variant>". The files are read anew for each request.
struct Publication {
    /// The plain one first, if there is one, then the variants by name.
    static std::vector<Publication> All(const std::filesystem::path& contentFolder);

    std::string ClientManifest() const;
    std::string GamedataManifest() const;
    /// The SHA-1 of the game-data manifest.
    std::string GamedataKey() const;

    /// Empty for the plain one.
    std::string variant;
    std::filesystem::path folder;
};

/// The file `name` that lies directly in `folder`; 404 if there is none, or if the name leads anywhere else.
HttpResponse FileReply(const std::filesystem::path& folder, const std::string& name);
/// Whether a text from a request names an entry of a folder and nothing else.
bool IsPlainName(std::string_view name);

}  // namespace Brantel::Server
