#include "ui/translate.h"

#include "app/app_managers.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

std::string Translate(std::string_view key) {
    return AppManagers::Localization().GetString(key);
}

}  // namespace Brantel::Vovezur
