#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "ui/widgets/colors/color_data.h"
#include "ui/widgets/colors/color_schemas.h"

namespace Brantel {
class Graphic;
class Image;
class Sprite;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class GradientImageEffect;
class SquareRepeatImageEffect;

/// Colours a widget from a schema or from colour data. Derive from `UIElementColorReceiver`.
class ElementColorReceiver : public Component {
public:
    /// An empty id means the default one. An unknown id changes nothing.
    void ApplySchema(std::string_view id = {});
    /// A schema of another class changes nothing.
    void TryApplySchema(const UIColorSchema& schema);
    virtual void ApplyColorData(const ColorData& /*data*/) {}
    virtual void ApplyStateColorData(std::span<const StateColorData* const> /*data*/, SkinState /*state*/) {}

    void SetDefaultColorSchemaId(std::string id) { _defaultColorSchemaID = std::move(id); }
    const std::string& DefaultColorSchemaId() const { return _defaultColorSchemaID; }
    const std::string& ActiveColorSchemaId() const { return _activeColorSchemaID; }
    /// Where the default id stands in its group's list, for the tools; nothing at run time depends on it.
    int ChoiceIndex() const { return _defaultColorSchemaIndex; }
    void SetChoiceIndex(int index) { _defaultColorSchemaIndex = index; }

protected:
    // All of these pass over a null target. A colour with no alpha deactivates the graphic's object, for good.

    static void ApplyColor(Ref<Graphic> graphic, Color color);
    static void ApplyColor(Ref<SquareRepeatImageEffect> effect, Color color);
    template <class T>
    static void ApplyColors(const std::vector<Ref<T>>& graphics, Color color) {
        for (const Ref<T>& graphic : graphics) {
            ApplyColor(Ref<Graphic>(graphic), color);
        }
    }
    static void ApplySprite(Ref<Image> image, const Shared<Sprite>& sprite);
    static void ApplyGradients(Ref<GradientImageEffect> effect, Color top, Color bottom);
    static void ApplyFontStyle(Ref<TextLabel> text, Color color, const Shared<TextStyle>& fontMaterial);
    static void ApplyFontStyle(Ref<TextLabel> text, const LabelFontData& style);
    static void ApplyReceiverData(Ref<ElementColorReceiver> receiver, const ColorData& data);

    /// The data as the record that a receiver needs; null, with a warning, if it is another.
    template <class Data>
    static const Data* Expect(const ColorData& data, std::string_view dataName) {
        const auto* typed = dynamic_cast<const Data*>(&data);
        if (typed == nullptr) WarnOfWrongData(dataName);
        return typed;
    }

private:
    DESCRIBED(ElementColorReceiver);

    static void WarnOfWrongData(std::string_view dataName);
    virtual const std::type_info& SchemaType() const = 0;
    virtual bool ApplyIfOwnType(const UIColorSchema& schema) = 0;

    std::string _defaultColorSchemaID;
    int _defaultColorSchemaIndex = 0;
    std::string _activeColorSchemaID;
};

/// The base of a receiver for schemas of class `T`.
template <class T>
class UIElementColorReceiver : public ElementColorReceiver {
protected:
    virtual void OnApplySchema(const T& /*schema*/) {}

private:
    const std::type_info& SchemaType() const final { return typeid(T); }

    bool ApplyIfOwnType(const UIColorSchema& schema) final {
        const auto* typed = dynamic_cast<const T*>(&schema);
        if (typed != nullptr) OnApplySchema(*typed);
        return typed != nullptr;
    }
};

/// The base of a receiver that takes colour data only.
using DefaultUIElementColorReceiver = UIElementColorReceiver<UIColorSchema>;

/// Gives graphics one colour out of a list of colour texts, as game data holds them.
struct ColorReceiver {
    /// An index outside the list, or an empty text, changes nothing; a text that is no colour gives white. A
    /// square-repeat effect on a graphic or above it takes the colour too.
    void ApplyColor(std::span<const std::string> colors) const;
    /// The same for the graphics alone.
    void ApplyColor(const std::vector<std::string>& colors) const;

    int ColorIndex = 0;
    std::vector<Ref<Graphic>> Graphics;

private:
    void Apply(std::span<const std::string> colors, bool toEffects) const;
};

}  // namespace Brantel::Vovezur
