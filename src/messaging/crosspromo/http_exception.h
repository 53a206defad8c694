#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/shared.h"

namespace Brantel::CrossPromo {

/// A status other than success from the match service or a download.
class HttpException : public Exception {
public:
    HttpException(int errorCode, std::string message) : Exception(std::move(message)), ErrorCode(errorCode) {}

    int ErrorCode;
};

class MissingMediaException : public FileNotFoundException {
public:
    explicit MissingMediaException(std::string fileName)
        : FileNotFoundException("Embedded creative media not found"), FileName(std::move(fileName)) {}

    std::string FileName;
};

}  // namespace Brantel::CrossPromo
