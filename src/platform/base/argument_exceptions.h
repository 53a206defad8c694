#pragma once

#include "platform/base/exception.h"

namespace Brantel {

/// Bad arguments and indexes: a caller asked for what is not there.
// clang-format off
class ArgumentException : public Exception { public: using Exception::Exception; };
class ArgumentNullException : public ArgumentException { public: using ArgumentException::ArgumentException; };
class ArgumentOutOfRangeException : public ArgumentException { public: using ArgumentException::ArgumentException; };
class IndexOutOfRangeException : public Exception { public: using Exception::Exception; };
class KeyNotFoundException : public Exception { public: using Exception::Exception; };
// clang-format on

}  // namespace Brantel
