#pragma once

#include "platform/base/attribute.h"

// Attributes of described fields that say what content must supply: `FIELD(_badge, OptionalReference());`

namespace Brantel {

/// A `Ref` field of a component that may stay unbound. Without this, content must bind it or write null.
class OptionalReference final : public Attribute {};

/// A field that content must write, such as an asset without which the component is of no use.
class RequiredInContent final : public Attribute {};

/// A text field (or a list of them) that holds the key of an asset to be loaded later. The content check looks it up.
class AssetKeyField final : public Attribute {};

/// A text field (or a list of them) that holds the key of a translated text. The content check looks it up.
class TextKeyField final : public Attribute {};

}  // namespace Brantel
