#pragma once

#include <string>

#include "backend/daraver/http_downloader.h"
#include "libs/core/logging/log.h"

namespace Brantel::Daraver {

/// Knows where the index of a game's reference names lies on the reference host. It reads nothing yet: the index's
/// record (`GamedataReferenceIndex`) and its host are all that is settled of it.
class IGamedataReferenceIndexReader : public Object {};

class GamedataReferenceIndexReader final : public IGamedataReferenceIndexReader {
public:
    struct Configuration {
        /// The settings' default reference host.
        static const Configuration Default;

        std::string Hostname;
    };

    GamedataReferenceIndexReader(Log logger, Shared<IDownloader> downloader, Configuration config)
        : _downloader(std::move(downloader)), _logger(logger), _config(std::move(config)) {}

private:
    Shared<IDownloader> _downloader;
    Log _logger;
    Configuration _config;
};

}  // namespace Brantel::Daraver
