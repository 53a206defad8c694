#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/format.h"
#include "platform/scene/component.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class TextLookup;

/// Keeps the label on its object in the current language while it is enabled. It shows the text of its key, or else
/// what a function gives. With neither, it leaves the label alone.
class BaseLocalized : public Component {
public:
    /// The label that content binds, or else the one on its object once the component has been enabled; may be null.
    Ref<TextLabel> GetTextObject();

    /// The function runs now and after every change of language, so what it captures must outlive the component.
    void SetText(std::function<std::string()> text);
    /// Goes back to a key.
    void SetKey(std::string key);
    /// Shows a finished text, until the next refresh of a key or function; finds the label on its object first, if
    /// none is known yet.
    void SetTextDirectly(std::string_view text);
    /// Shows a text already in the current language, as a refresh does.
    void SetLocalizedText(std::string_view text);
    /// Drops the function. The key's text returns with the next refresh.
    void Clean() {
        _text = nullptr;
        _isSetAtRuntime = false;
    }
    void UpdateText();

protected:
    virtual void Present(TextLabel& label, std::string_view text) const = 0;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(BaseLocalized);

    std::string _key;
    Ref<TextLabel> _textField;
    std::function<std::string()> _text;
    /// From `SetText` to `Clean`: the text comes from the function, and with none, nothing new is shown.
    bool _isSetAtRuntime = false;
    bool _showsFunctionText = false;
    Ref<TextLookup> _lookup;
};

/// Shows texts exactly as they are.
class UILocalized final : public BaseLocalized {
private:
    void Present(TextLabel& label, std::string_view text) const override;
};

/// What the template key "text" adds to a label. A backslash and an "n" break the line.
class RichTextLocalized final : public BaseLocalized {
public:
    /// A backslash and an "n", as translators write a line break.
    static constexpr std::string_view EscapedBreakLine = "\\n";
    static constexpr std::string_view UnescapedBreakLine = "\n";

    void SetColor(Color color);

private:
    void Present(TextLabel& label, std::string_view text) const override;
};

/// Shows a number in the current language's format, also while it is disabled.
class NumberLocalized final : public Component {
public:
    /// Stands for the label's own colour.
    static constexpr Color DefaultColor{0.99f, 0.99f, 0.99f};

    /// A format has a "{0}" for the number.
    void SetValue(FormatArg value, std::string format = {});
    void SetFormat(std::string format);
    void SetColor(Color color);

protected:
    void OnCreated() override;

private:
    DESCRIBED(NumberLocalized);

    void UpdateText();

    Ref<TextLabel> _textField;
    std::optional<FormatArg> _value;
    std::string _format;
    Color _color = DefaultColor;
};

/// Marks a label that is meant to be the same in every language. Every label that a template gives a `literal`, and no
/// `NumberLocalized`, gets one as it loads.
class UIUnlocalized final : public Component {};

}  // namespace Brantel::Vovezur
