#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/type.h"

namespace Brantel {

class JsonContext;

/// Spreads an object over several JSON files: each field marked with `SerializeFileAttribute` gets one of its own. What
/// a file name means is the callbacks' business. A missing file reads as "{}".
class JsonFileSerializer {
public:
    using GetFileTextDelegate = std::function<std::optional<std::string>(const std::string& filename)>;
    using WriteFileTextDelegate = std::function<void(const std::string& filename, const std::string& text)>;

    JsonFileSerializer(GetFileTextDelegate getFileText, WriteFileTextDelegate writeFileText);

    /// The object's own file first, then the others, breadth first.
    void SerializeToMultipleFiles(TypedPointer object, const std::string& filename,
                                  JsonContext* context = nullptr) const;
    TypedValue DeserializeFromMultipleFiles(const TypeInfo& type, const std::string& filename,
                                            JsonContext* context = nullptr) const;

    /// One file. Fields that have files of their own are noted in the context.
    void SerializeToFile(const TypedValue& object, const std::string& filename, JsonContext& context) const;
    TypedValue DeserializeFromFile(const TypeInfo& type, const std::string& filename, JsonContext& context) const;

private:
    std::string TextOf(const std::string& filename) const;

    GetFileTextDelegate _getFileText;
    WriteFileTextDelegate _writeFileText;
};

}  // namespace Brantel
