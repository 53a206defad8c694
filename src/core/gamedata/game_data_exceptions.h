#pragma once

#include "platform/base/errors.h"

namespace Brantel::Vovezur {

/// A game-data set holds an object of an unknown name, which is the message.
class MissingGameDataAssignerException : public Exception {
public:
    using Exception::Exception;
};

class GameDataParsingException : public Exception {
public:
    using Exception::Exception;
};

class EmptyGameDataEntryException : public Exception {
public:
    using Exception::Exception;
};

/// A game-data set lacks a section that the game reads.
class MissingGameDataEntryException : public Exception {
public:
    using Exception::Exception;
};

}  // namespace Brantel::Vovezur
