/*
 * Gives the shared no-access widget its collections details: the score multiplier required, read
 * from the collections manager, and the title.
 */
#include "meta/collections/screens/collections_no_access_widget.h"

#include "app/app_managers.h"
#include "meta/collections/collections_manager.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionsNoAccessWidget) {}

namespace {

constexpr auto HeadlineKey = "ui.collections.headline";

CollectionsManager& Collections() {
    return AppManagers::Collections();
}

}  // namespace

// Without access.

float CollectionsNoAccessWidget::GetAccessRequirement() const {
    return static_cast<float>(Collections().GetAccessRequiredMultiplier());
}

std::string CollectionsNoAccessWidget::GetLocalizedTitle() const {
    // Translated before it is raised to capitals, so that the change of case touches the text and
    // not the lookup key.
    return Strings::ToUpper(Translate(HeadlineKey));
}

}  // namespace Brantel::Vovezur
