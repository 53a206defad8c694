#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/listener.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/tooltips/tooltip_types.h"

namespace Brantel::Vovezur {

/// Gives a tooltip's text, and is asked again when the language changes.
using TooltipLocale = std::function<std::string()>;

/// The text of a key, with its holes filled if there are arguments.
TooltipLocale TooltipLocalesRaw(std::string key, std::vector<std::string> arguments = {});

/// What a tooltip is shown with.
struct TooltipData {
    virtual ~TooltipData() = default;

    /// The tooltip goes when the slice of this name hides.
    std::string ContextName;
    std::string Id;
    /// A sprite's key, or empty.
    std::string Icon;
};

struct GenericTooltipData : TooltipData {
    virtual std::string GetLocalizedText() const { return LocalizedText ? LocalizedText() : std::string(); }

    TooltipLocale LocalizedText;
    TooltipArrowAnchor Anchor = TooltipArrowAnchor::TopLeft;
    TooltipLocation Location = TooltipLocation::Other;
    /// Where a tap on the bubble leads.
    ShortcutLocation Shortcut = ShortcutLocation::None;
    std::string ShortcutData;
};

struct GenericDoubleTooltipData : GenericTooltipData {
    std::string GetLocalizedSubText() const { return SubLocalizedText ? SubLocalizedText() : std::string(); }

    TooltipLocale SubLocalizedText;
};

struct GenericTimerTooltipData : GenericTooltipData {
    bool ShowTimer = false;
    DateTime EndTime;
};

struct GenericRawTextTooltipData : GenericTooltipData {
    std::string GetLocalizedText() const override { return RawText; }

    std::string RawText;
};

struct GenericCallbackTooltipData : TooltipData {
    Listener<> Callback;
};

}  // namespace Brantel::Vovezur
