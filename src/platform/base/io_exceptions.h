#pragma once

#include "platform/base/exception.h"

namespace Brantel {

/// Files, and data read from them, that are missing or damaged.
// clang-format off
class InvalidDataException : public Exception { public: using Exception::Exception; };
class CryptographicException : public Exception { public: using Exception::Exception; };
class IOException : public Exception { public: using Exception::Exception; };
class FileNotFoundException : public IOException { public: using IOException::IOException; };
class DirectoryNotFoundException : public IOException { public: using IOException::IOException; };
// clang-format on

}  // namespace Brantel
