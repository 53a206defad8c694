#pragma once

#include <string>
#include <vector>

#include "platform/base/described.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

// Models that show the validation attributes at work; see their descriptions in the .cpp.

namespace Brantel {

enum class MyFancyEnum { None, Many, Something, Foo };

/// A record that others refer to by its key.
struct ReferencedClass {
    std::string DudeName;
    float MyDudeness = 0;
};

/// Holds the keyed records.
struct SubModel {
    std::vector<Shared<ReferencedClass>> ManyDudes;
};

/// Shows private fields, keys of their own and both forms of an enum.
class DictionaryContents {
public:
    MyFancyEnum PublicEnumAliasedAndInt = MyFancyEnum::None;
    MyFancyEnum AsString = MyFancyEnum::None;

private:
    DESCRIBED(DictionaryContents);

    float _myFloat = 0;
};

/// A root whose references stay within its own document.
struct ExampleDataModel {
    std::string Title;
    int Number = 0;
    Shared<SubModel> CompositeDudeHolder;
    Shared<ReferencedClass> DudeReference;
    OrderedMap<MyFancyEnum, DictionaryContents> NamedThings;
};

/// A root that refers to a record of another document.
struct ExternalReferenceExampleDataModel {
    Shared<ReferencedClass> DudeReference;
    std::vector<std::string> ManyStrings;
};

}  // namespace Brantel
