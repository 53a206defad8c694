#include "json/json_file_serializer.h"

#include "json/json_reflection_parser.h"

namespace Brantel {

JsonFileSerializer::JsonFileSerializer(GetFileTextDelegate getFileText, WriteFileTextDelegate writeFileText)
    : _getFileText(std::move(getFileText)), _writeFileText(std::move(writeFileText)) {}

void JsonFileSerializer::SerializeToMultipleFiles(TypedPointer object, const std::string& filename,
                                                  JsonContext* context) const {
    JsonContext fallback;
    JsonContext& run = context ? *context : fallback;
    SerializeToFile(JsonBorrow(object), filename, run);
    for (; !run.JsonFileReferences.empty(); run.JsonFileReferences.pop_front()) {
        const SubtreeFileReference& next = run.JsonFileReferences.front();
        SerializeToFile(next.Field.GetValue(next.SubObject), next.Filename, run);
    }
}

TypedValue JsonFileSerializer::DeserializeFromMultipleFiles(const TypeInfo& type, const std::string& filename,
                                                            JsonContext* context) const {
    JsonContext fallback;
    JsonContext& run = context ? *context : fallback;
    // One level around all the files: reading a file opens none of its own, so without it the references by key
    // would stay unresolved and no after-load hook would ever run; and a level per file would fail a reference to a
    // record that a later file holds.
    run.BeginDeserialize();
    TypedValue object = DeserializeFromFile(type, filename, run);
    for (; !run.JsonFileReferences.empty(); run.JsonFileReferences.pop_front()) {
        const SubtreeFileReference& next = run.JsonFileReferences.front();
        JsonReflectionParser::RecursiveReadValue(next.Field.GetValue(next.SubObject),
                                                 JsonDict::Deserialize(TextOf(next.Filename)), run);
    }
    run.EndDeserialize();
    return object;
}

void JsonFileSerializer::SerializeToFile(const TypedValue& object, const std::string& filename,
                                         JsonContext& context) const {
    const Shared<JsonDict> json = JsonReflectionParser::ReflectionSerialize(object, context);
    _writeFileText(filename, json ? json->Serialize() : JsonDict().Serialize());
}

TypedValue JsonFileSerializer::DeserializeFromFile(const TypeInfo& type, const std::string& filename,
                                                   JsonContext& context) const {
    return JsonReflectionParser::ReflectionDeserialize(type, *JsonDict::Deserialize(TextOf(filename)), context);
}

std::string JsonFileSerializer::TextOf(const std::string& filename) const {
    return _getFileText(filename).value_or("");
}

}  // namespace Brantel
