// Feeds arbitrary bytes to the reader of the earlier edition's binary save. It may refuse them, and only with
// `InvalidDataException`; whatever it reads must be a tree that JSON text can hold.

#include <cstdlib>

#include "json/json_api.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "profile/legacy/ostrik_bson_parser.h"

// The fuzzers link the libraries alone; the reader needs nothing else, so it is built into this program.
#include "profile/legacy/ostrik_bson_parser.cpp"

namespace Brantel::Fuzz {

void Run(std::string_view bytes) {
    Shared<JsonDict> tree;
    try {
        tree = Vovezur::Migration::OstrikBsonApi::DeserializeFile(bytes);
    } catch (const InvalidDataException&) {
        return;
    }
    if (!tree) std::abort();
    // Binary values are the one kind that text cannot hold.
    JsonApi::SerializeDom(JsonValue(tree));
}

}  // namespace Brantel::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Brantel::Diagnostics::SetConsoleOutput(false);
    Brantel::Fuzz::Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
