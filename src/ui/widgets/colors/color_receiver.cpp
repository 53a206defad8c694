/*
 * Puts colours on graphics from schemas, colour records or lists of colour texts. ApplySchema
 * looks an id up under the receiver's own schema class, and ApplyIfOwnType casts the result and
 * hands it to OnApplySchema; the static helpers serve subclasses in doing the colouring.
 * ColorReceiver is separate and sets parsed colours directly.
 */
#include "ui/widgets/colors/color_receiver.h"

#include "core/text/color_helper.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "ui/ui_manager.h"
#include "ui/widgets/effects/gradient_effects.h"
#include "ui/widgets/effects/shape_effects.h"

namespace Brantel::Vovezur {
namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().UI;
}

template <class Target>
void ColorOrHide(const Ref<Target>& target, Color color) {
    if (!target) return;
    // Only an alpha of exactly 0 hides; 0.01 is still set as a colour. Nothing here activates the
    // object again.
    if (color.a == 0) return target->GetObject().SetActive(false);
    target->SetColor(color);
}

}  // namespace

DESCRIBE(ElementColorReceiver) {
    FIELD(_defaultColorSchemaID);
    FIELD(_defaultColorSchemaIndex);
    METHOD(ApplySchema);
}

DESCRIBE(ColorReceiver) {
    FIELD(ColorIndex);
    FIELD(Graphics);
}

void ElementColorReceiver::ApplySchema(std::string_view id) {
    // Stored before the lookup, so ActiveColorSchemaId gives the last id asked for, found or not.
    _activeColorSchemaID = id.empty() ? _defaultColorSchemaID : std::string(id);
    const Shared<UIColorSchema> schema = UIManager::Instance()->Schemas().Get(_activeColorSchemaID, SchemaType());
    if (!schema) return Logger().Warning("Attempt to apply a color schema not valid: " + _activeColorSchemaID);
    ApplyIfOwnType(*schema);
}

// Leaves the active id as it was, since the schema comes without one.
void ElementColorReceiver::TryApplySchema(const UIColorSchema& schema) {
    if (ApplyIfOwnType(schema)) return;
    const TypeInfo* wanted = FindType(SchemaType());
    Logger().WarningFormat("Attempt to convert color schema {0} to {1} failed", Reflect(schema).type->Name(),
                           wanted != nullptr ? wanted->Name() : std::string());
}

void ElementColorReceiver::ApplyColor(Ref<Graphic> graphic, Color color) {
    ColorOrHide(graphic, color);
}

void ElementColorReceiver::ApplyColor(Ref<SquareRepeatImageEffect> effect, Color color) {
    ColorOrHide(effect, color);
}

void ElementColorReceiver::ApplySprite(Ref<Image> image, const Shared<Sprite>& sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

void ElementColorReceiver::ApplyGradients(Ref<GradientImageEffect> effect, Color top, Color bottom) {
    // The effect takes the bottom colour first. Alpha is not checked, so a transparent gradient
    // does not deactivate the object.
    if (effect) effect->ApplyColors(bottom, top);
}

void ElementColorReceiver::ApplyFontStyle(Ref<TextLabel> text, Color color, const Shared<TextStyle>& fontMaterial) {
    ColorOrHide(text, color);
    // Applied even if the colour has just hidden the label.
    if (text && fontMaterial) text->SetStyle(fontMaterial);
}

void ElementColorReceiver::ApplyFontStyle(Ref<TextLabel> text, const LabelFontData& style) {
    ApplyFontStyle(std::move(text), style.TextColor, style.FontMaterial);
}

void ElementColorReceiver::ApplyReceiverData(Ref<ElementColorReceiver> receiver, const ColorData& data) {
    if (!receiver) return Logger().Warning("Color received or colorData is NULL! Schema won't be applied");
    receiver->ApplyColorData(data);
}

// Expect calls this when its cast fails, so NULL in the text means a record of another type.
void ElementColorReceiver::WarnOfWrongData(std::string_view dataName) {
    Logger().WarningFormat(" [{0}] Attempt to apply color data that is NULL", dataName);
}

void ColorReceiver::ApplyColor(std::span<const std::string> colors) const {
    Apply(colors, true);
}

// Overload choice decides the reach: a vector of strings lands here and leaves effects alone, so
// pass a span to colour them too.
void ColorReceiver::ApplyColor(const std::vector<std::string>& colors) const {
    Apply(colors, false);
}

void ColorReceiver::Apply(std::span<const std::string> colors, bool toEffects) const {
    // A negative index, as content may write, would read before the list.
    if (ColorIndex < 0 || ColorIndex >= std::ssize(colors) || colors[ColorIndex].empty()) return;
    const Color color = ColorHelper::ParseHTMLColor(colors[ColorIndex]);
    for (const Ref<Graphic>& graphic : Graphics) {
        // Unlike ColorOrHide, this sets a colour with no alpha and keeps the object active.
        graphic->SetColor(color);
        if (!toEffects) continue;
        // Graphics under one effect each set it again, to the same colour.
        if (const auto effect = graphic->GetComponentInParent<SquareRepeatImageEffect>()) effect->SetColor(color);
    }
}

}  // namespace Brantel::Vovezur
