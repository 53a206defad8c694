#pragma once

#include "platform/base/attribute.h"

namespace Brantel {

/// On a class: a root of the game data, for which a schema is made.
class ValidatableDataAttribute final : public Attribute {};

/// On a class: its schema refuses keys that it does not declare.
class FailOnAdditionalPropertiesAttribute final : public Attribute {};

}  // namespace Brantel
