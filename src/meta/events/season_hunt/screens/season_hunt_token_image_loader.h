#pragma once

#include "core/assets/image_loaders.h"

namespace Brantel::Vovezur {

/// Loads the running season's token picture, or the default one.
class SeasonHuntTokenImageLoader final : public ImageLoader {
public:
    void LoadToken();

private:
    DESCRIBED(SeasonHuntTokenImageLoader);
};

}  // namespace Brantel::Vovezur
