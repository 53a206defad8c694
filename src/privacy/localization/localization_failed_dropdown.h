#pragma once

#include <string>

#include "ui/notices/dropdown.h"

namespace Brantel {
class Culture;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ImageLoader;

/// Says that a language could not be loaded. It is a picture, since the texts of that language are missing.
struct LocalizationFailedDropdownData : DropdownData {
    explicit LocalizationFailedDropdownData(const Culture& failed);

    /// The key of the picture.
    std::string Locale;
};

class LocalizationFailedDropdownVisuals final : public DropdownDataVisuals<LocalizationFailedDropdownData> {
private:
    DESCRIBED(LocalizationFailedDropdownVisuals);

    void OnInitialize(const LocalizationFailedDropdownData& data) override;

    Ref<ImageLoader> _imageLoader;
};

}  // namespace Brantel::Vovezur
