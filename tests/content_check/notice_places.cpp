// The notice panel subscribes to the features' sources by their places, and two sources in one place would be heard in
// the order in which the program happened to make their files' statics, which a change of the build can turn round.

#include <vector>

#include <fmt/core.h>

#include "platform/base/diagnostics.h"
#include "tests/content_check/content_rule.h"
#include "ui/notices/dropdown_source.h"

namespace Brantel::Testing {
namespace {

void CheckNoticePlaces(const LoadedContent&) {
    const std::vector<Vovezur::DropdownSource::Declared> sources = Vovezur::DropdownSource::All();
    for (size_t index = 1; index < sources.size(); ++index) {
        if (sources[index].Place != sources[index - 1].Place) continue;
        Diagnostics::Error(fmt::format("notice sources {} and {} share the place {}", sources[index - 1].Name,
                                       sources[index].Name, sources[index].Place));
    }
}

const ContentRule kNoticePlacesRule("notice places", &CheckNoticePlaces);

}  // namespace
}  // namespace Brantel::Testing
