/*
 * Describes the small value types of the base layer for the description system. Dates, time spans
 * and ids have one text form each, made of a function to text and one back; vectors, rectangles,
 * bounds and colours are described field by field, and the two enums by a list of their values.
 */
#include "platform/base/color.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/base/guid.h"
#include "platform/base/maths.h"

namespace Brantel {

DESCRIBE(DateTime) {
    // The two functions are a pair: a date survives the round trip only while `TryParse` accepts
    // what `ToString` writes.
    type.TextForm([](DateTime date) { return date.ToString(); },
                  [](std::string_view text) { return DateTime::TryParse(text); });
}

DESCRIBE(TimeSpan) {
    type.TextForm([](TimeSpan span) { return span.ToString(); },
                  [](std::string_view text) { return TimeSpan::TryParse(text); });
}

DESCRIBE(Guid) {
    type.TextForm([](const Guid& id) { return id.ToString(); },
                  [](std::string_view text) { return Guid::TryParse(text); });
}

DESCRIBE(Vector2) {
    FIELD(x);
    FIELD(y);
}

DESCRIBE(Vector3) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
}

DESCRIBE(Vector4) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
    FIELD(w);
}

DESCRIBE(Quaternion) {
    FIELD(x);
    FIELD(y);
    FIELD(z);
    FIELD(w);
}

DESCRIBE(Rect) {
    FIELD(x);
    FIELD(y);
    FIELD(width);
    FIELD(height);
}

DESCRIBE(Bounds) {
    FIELD(min);
    FIELD(max);
}

DESCRIBE(Color) {
    FIELD(r);
    FIELD(g);
    FIELD(b);
    FIELD(a);
}

DESCRIBE(Color32) {
    FIELD(r);
    FIELD(g);
    FIELD(b);
    FIELD(a);
}

DESCRIBE_ENUM(DateTimeKind, Unspecified, Utc, Local);
DESCRIBE_ENUM(Weekday, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

}  // namespace Brantel
