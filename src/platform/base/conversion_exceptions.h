#pragma once

#include "platform/base/exception.h"

namespace Brantel {

/// A value that does not convert or does not fit.
// clang-format off
class InvalidCastException : public Exception { public: using Exception::Exception; };
class FormatException : public Exception { public: using Exception::Exception; };
class OverflowException : public Exception { public: using Exception::Exception; };
class DivideByZeroException : public Exception { public: using Exception::Exception; };
// clang-format on

}  // namespace Brantel
