#pragma once

#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;

/// Greets a new season on its first visit.
class NewSeasonHuntPopupSlice final : public ComposedPopupSlice {
public:
    void Accept() { GoBack(); }

private:
    DESCRIBED(NewSeasonHuntPopupSlice);

    void OnPrepare() override;

    Ref<BaseLocalized> _cityText;
    Ref<ImageLoader> _imageLoader;
};

}  // namespace Brantel::Vovezur
