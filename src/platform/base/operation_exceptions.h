#pragma once

#include "platform/base/exception.h"

namespace Brantel {

/// An object was used in a way or a state that it does not allow.
// clang-format off
class NullReferenceException : public Exception { public: using Exception::Exception; };
class InvalidOperationException : public Exception { public: using Exception::Exception; };
class ObjectDisposedException : public InvalidOperationException { public: using InvalidOperationException::InvalidOperationException; };
class NotSupportedException : public Exception { public: using Exception::Exception; };
class NotImplementedException : public Exception { public: using Exception::Exception; };
// clang-format on

}  // namespace Brantel
