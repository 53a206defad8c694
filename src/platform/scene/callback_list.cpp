/*
 * Turns calls written in content into bound targets, methods and arguments, and runs them when the
 * list is raised. Reading goes from `ReadCalls` through `Bind`, which splits the text, finds the
 * target, picks the method from the target's own type and only then reads the argument, since the
 * method's parameter decides its type. `InvokeCalls` later runs the stored calls in order and
 * checks each target afresh.
 */
#include "platform/scene/callback_list.h"

#include <fmt/core.h>

#include "platform/assets/content_reader.h"
#include "platform/base/describe.h"
#include "platform/base/maths.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

/// "[object:]Class.Method[(argument)]" taken apart.
struct CallText {
    /// "object:Class", as a reference is written.
    std::string target;
    std::string method;
    std::optional<ContentNode> argument;
};

/// JSON, or else a bare text such as the name of an enum member.
ContentNode ParseArgument(const ContentNode& call, std::string_view text) {
    try {
        return ContentNode::Parse(text, call.Location());
    } catch (const ContentException&) {
        return call.MakeText(std::string(text));
    }
}

// Splits at the first '(' and then at the last dot before it, so dots and brackets inside the
// argument do no harm. "panel:SceneObject.SetActive(false)" gives "panel:SceneObject", "SetActive"
// and "false". A target without a colon gets one in front, so "PauseSlice.Resume" refers to
// ":PauseSlice". Blank brackets count as no argument.
CallText ParseCall(const ContentNode& node) {
    const std::string_view text = node.AsText();
    const std::string_view head = text.substr(0, text.find('('));
    const size_t dot = head.rfind('.');
    const bool hasArgument = head.size() < text.size();
    if (dot == std::string_view::npos || (hasArgument && !text.ends_with(')'))) {
        node.Fail(fmt::format("\"{}\" is not of the form [object:]Class.Method[(argument)]", text));
    }
    CallText call{std::string(head.substr(0, dot)), std::string(head.substr(dot + 1)), std::nullopt};
    if (!Strings::Contains(call.target, ":")) call.target.insert(0, ":");
    if (hasArgument) {
        const std::string_view argument = Strings::Trim(text.substr(head.size() + 1, text.size() - head.size() - 2));
        if (!argument.empty()) call.argument = ParseArgument(node, argument);
    }
    return call;
}

// An argument in content takes the first overload with a parameter, whatever its type. Without
// one, an overload whose parameter is exactly the event's value type wins over one with no
// parameter, in whichever order they are listed.
const MethodInfo& ChooseMethod(const ContentNode& node, const CallText& call, const TypeInfo& type,
                               const TypeInfo* valueType) {
    const MethodInfo* withoutParameter = nullptr;
    for (const MethodInfo& method : type.Methods()) {
        if (method.name != call.method) continue;
        if (method.argumentType && (call.argument || method.argumentType == valueType)) return method;
        if (!method.argumentType && !withoutParameter) withoutParameter = &method;
    }
    if (withoutParameter && !call.argument) return *withoutParameter;
    const char* problem = !type.FindMethod(call.method) ? "is no described method"
                          : call.argument               ? "takes no argument"
                                                        : "needs an argument";
    node.Fail(fmt::format("{}.{} {}", type.Name(), call.method, problem));
}

BoundCall Bind(const ContentNode& node, const TypeInfo* valueType, ContentReader& reader) {
    const CallText text = ParseCall(node);
    BoundCall call;
    call.Target = reader.Read<Ref<Object>>(node.MakeText(text.target));
    call.Method = &ChooseMethod(node, text, *Reflect(*call.Target).type, valueType);
    if (text.argument) {
        const TypeInfo& type = *call.Method->argumentType;
        call.Argument = type.Create();
        reader.Read(*text.argument, call.Argument.Pointer());
        if (type.Kind() == TypeKind::Ref) call.ArgumentTarget = type.GetRef(call.Argument.Address());
    }
    return call;
}

bool ReadCalls(const ContentNode& node, void* value, ContentReader& reader) {
    BoundCalls& list = *static_cast<BoundCalls*>(value);
    std::vector<BoundCall> calls;
    for (const ContentNode& item : node.OneOrMany()) {
        // A call is added only once `Bind` has returned, so one that fails leaves no half-filled
        // entry.
        if (!item.IsNull()) ReportFaults([&] { calls.push_back(Bind(item, list.ValueType(), reader)); });
    }
    list.SetCalls(std::move(calls));
    return true;
}

const ContentForm kForm(TypeOf<BoundCalls>(), &ReadCalls);

}  // namespace

// A call is copied whole; its fields are described so that they are remapped.
DESCRIBE(BoundCall) {
    FIELD(Target);
    FIELD(ArgumentTarget);
}

DESCRIBE(BoundCalls) {
    FIELD(_calls);
}

DESCRIBE(CallbackList<>) {}
DESCRIBE(CallbackList<bool>) {}
DESCRIBE(CallbackList<int>) {}
DESCRIBE(CallbackList<float>) {}
DESCRIBE(CallbackList<std::string>) {}
DESCRIBE(CallbackList<Vector2>) {}

void BoundCalls::InvokeCalls(const void* value) const {
    // Goes by index and works on a copy of the call, since the method may change this very list
    // and so move or free its entries.
    for (size_t index = 0; index < _calls.size(); ++index) {
        BoundCall call = _calls[index];
        if (!call.Target) continue;
        if (call.Argument && call.Argument.type->Kind() == TypeKind::Ref) {
            // `Argument` still holds the reference read from content, while `ArgumentTarget` is
            // the one remapped in a clone. A fresh value takes the latter and leaves the stored
            // one as it was.
            call.Argument = call.Argument.type->Create();
            call.Argument.type->SetRef(call.Argument.Address(), call.ArgumentTarget.Get());
        }
        call.Method->Invoke(Reflect(*call.Target).address, call.Argument ? call.Argument.Address() : value);
    }
}

}  // namespace Brantel
