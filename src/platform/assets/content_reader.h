#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/assets/content_node.h"
#include "platform/base/hold.h"
#include "platform/base/type.h"

namespace Brantel {

/// Reads content into described values. A bad field is logged with its place and left as it was; the rest is read.
class ContentReader {
public:
    using FieldObserver = std::function<void(const FieldInfo& field, const ContentNode& value)>;

    virtual ~ContentReader() = default;

    /// Throws `ContentException` if `node` as a whole is no value of the type.
    void Read(const ContentNode& node, TypedPointer value);
    template <class T>
    T Read(const ContentNode& node) {
        T value{};
        Read(node, {&TypeOf<T>(), &value});
        return value;
    }
    /// Reads the members of a map into the fields of an object, without calling its after-load hook.
    void ReadFields(const ContentNode& map, TypedPointer object, std::initializer_list<std::string_view> skipped = {});

    /// Shows `observer` every field that any reader reads, for as long as the hold lives.
    static Hold Observe(FieldObserver observer);

protected:
    /// The object that a `Ref` to `wanted` means. Outside a template only assets and templates can be named.
    virtual Object* ResolveReference(const ContentNode& node, const TypeInfo& wanted);

    static bool IsWritten(const ContentNode& map, const TypeInfo& type, const FieldInfo& field);

private:
    void ReadNumber(const ContentNode& node, TypedPointer value);
    void ReadEnum(const ContentNode& node, TypedPointer value);
    void ReadList(const ContentNode& node, TypedPointer list);
    void ReadMap(const ContentNode& node, TypedPointer map);
    void ReadShared(const ContentNode& node, TypedPointer handle);
    void ReadReference(const ContentNode& node, TypedPointer handle);
    void ReadObject(const ContentNode& node, TypedPointer object);
    void ReadFieldList(const ContentNode& list, TypedPointer object);
    void ReadField(const ContentNode& node, const FieldInfo& field, void* object);
    void ReadMember(const ContentNode& member, TypedPointer object);
};

/// Runs one step of reading content. A `ContentException` from it is logged as an error, and reading goes on.
void ReportFaults(const std::function<void()>& step);

/// The object as the given class or interface, described or not; null if it is none.
void* CastTo(const TypeInfo& type, Object& object);

/// Gives a type a short form of its own in content. Declare one at namespace scope:
///
///     const ContentForm kPadding(TypeOf<Padding>(), &ReadPadding);
///
/// Without one, a class is written as a map of its fields, or as a list of their values in order.
class ContentForm {
public:
    /// Returns false to leave this node to the ordinary rules. It also serves the type's described subclasses.
    using Function = bool (*)(const ContentNode& node, void* value, ContentReader& reader);

    ContentForm(const TypeInfo& type, Function read);
};

}  // namespace Brantel
