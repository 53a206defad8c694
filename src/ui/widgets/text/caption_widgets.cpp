/*
 * Fills two small captions: one label gets the build's version once at its start, the other takes
 * whatever text a caller hands it.
 */
#include "ui/widgets/text/caption_widgets.h"

#include "core/localization/localized_texts.h"
#include "libs/core/build_info/game_version.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"

namespace Brantel::Vovezur {

DESCRIBE(GameVersionLabel) {
    FIELD(_versionText, OptionalReference());
}

DESCRIBE(TextDividerWidget) {
    FIELD(_tittleText, "titleText");
}

void GameVersionLabel::OnStart() {
    if (_versionText) _versionText->SetText(std::string(Build::GameVersion));
}

void TextDividerWidget::SetText(std::string_view value) {
    // The lambda owns a copy, as the viewed characters may be gone by the time it is called.
    _tittleText->SetText([text = std::string(value)] { return text; });
}

}  // namespace Brantel::Vovezur
