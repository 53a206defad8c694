/*
 * Attaches serialized names, flags and validation rules to the fields of the example models. The
 * rules act when a schema is generated: a root's description leads to the classes of its fields,
 * whose descriptions add their own rules.
 */
#include "json/validation/example_data_models.h"

#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE_ENUM(MyFancyEnum, None, Many, Something, Foo);

DESCRIBE(ReferencedClass) {
    FIELD(DudeName, kJsonKey);
    FIELD(MyDudeness, MinimumValueAttribute(32), MaximumValueAttribute(64));
}

DESCRIBE(SubModel) {
    // Together the two bounds admit one to five elements; an empty list fails.
    FIELD(ManyDudes, ArrayMinItemsAttribute(1), kRequired, ArrayMaxItemsAttribute(5));
}

DESCRIBE(DictionaryContents) {
    FIELD(_myFloat, kRequired);
    // The string is the field's key in JSON, so the schema's property has this name too.
    FIELD(PublicEnumAliasedAndInt, "notEvenAnEnum", kRequired);
    FIELD(AsString, kEnumAsString);
}

DESCRIBE(ExampleDataModel) {
    ATTRIBUTE(ValidatableDataAttribute());
    ATTRIBUTE(FailOnAdditionalPropertiesAttribute());
    FIELD(Title);
    FIELD(Number, MinimumValueAttribute(42), MaximumValueAttribute(50));
    FIELD(CompositeDudeHolder, kRequired);
    FIELD(DudeReference, kKeyOnly);
    // Equal bounds demand exactly two entries.
    FIELD(NamedThings, DictionaryMinItemsAttribute(2), DictionaryMaxItemsAttribute(2));
}

DESCRIBE(ExternalReferenceExampleDataModel) {
    ATTRIBUTE(ValidatableDataAttribute());
    ATTRIBUTE(FailOnAdditionalPropertiesAttribute());
    FIELD(DudeReference, kKeyOnly, kRequired);
    FIELD(ManyStrings);
}

}  // namespace Brantel
