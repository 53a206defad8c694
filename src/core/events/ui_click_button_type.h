#pragma once

namespace Brantel::Vovezur {

/// What a tracked click on a control meant.
enum class UiClickButtonType {
    None,
    Close,
    Accept,
    Purchase,
    Settings,
    Reject,
    Place,
    Inspect,
    Rescan,
    CharacterSwap,
    Open,
    Claim,
    Backgrounds,
    ARToggledOn,
    ARToggledOff,
};

}  // namespace Brantel::Vovezur
