/*
 * Keeps the program's one list of launch extensions, which owns them once registered.
 */
#include "app/launch_extensions.h"

namespace Brantel::Vovezur::LaunchExtensions {
namespace {

// Built on the first call, so static objects of other files can register whatever their order of
// initialisation.
std::vector<std::unique_ptr<LaunchExtension>>& Registered() {
    static std::vector<std::unique_ptr<LaunchExtension>> extensions;
    return extensions;
}

}  // namespace

void Register(std::unique_ptr<LaunchExtension> extension) {
    Registered().push_back(std::move(extension));
}

const std::vector<std::unique_ptr<LaunchExtension>>& All() {
    return Registered();
}

}  // namespace Brantel::Vovezur::LaunchExtensions
