#pragma once

#include <string>

#include "ui/notices/dropdown.h"

namespace Brantel::Vovezur {

class ImageLoader;

/// Says that a language could not be loaded. It is a picture, since the texts of that language are missing.
struct LocalizationFailedDropdownData : DropdownData {
    /// `locale` is the key of the picture: "ru_warning" for Russian.
    explicit LocalizationFailedDropdownData(std::string locale) : Locale(std::move(locale)) {}
    static Shared<LocalizationFailedDropdownData> From(std::string locale) {
        return MakeShared<LocalizationFailedDropdownData>(std::move(locale));
    }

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
