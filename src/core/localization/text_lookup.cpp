#include "core/localization/text_lookup.h"

#include "platform/base/operation_exceptions.h"

namespace Brantel::Vovezur {

namespace {

// Set while the program's statics are made, before anything looks a text up.
TextLookup::CurrentFunction current = nullptr;
TextLookup::ExistsFunction exists = nullptr;

}  // namespace

TextLookup::Source::Source(CurrentFunction currentLookup, ExistsFunction lookupExists) {
    current = currentLookup;
    exists = lookupExists;
}

TextLookup& TextLookup::Current() {
    if (current == nullptr) throw InvalidOperationException("TextLookup: no source of texts is declared");
    return current();
}

bool TextLookup::Exists() {
    return exists != nullptr && exists();
}

}  // namespace Brantel::Vovezur
