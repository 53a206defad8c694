#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class SeasonHuntTokenImageLoader;

/// One tip of the season's info popup: what it is about, and how it works.
class SeasonInfoWidget : public Component {
public:
    virtual void SetData(const std::string& headerKey, const std::string& descriptionKey);

protected:
    Ref<BaseLocalized> _headerText;
    Ref<BaseLocalized> _descriptionText;

private:
    DESCRIBED(SeasonInfoWidget);
};

/// The hunt's own tip, beside the running season's token.
class SeasonHuntInfoWidget final : public SeasonInfoWidget {
public:
    void SetData(const std::string& headerKey, const std::string& descriptionKey) override;

private:
    DESCRIBED(SeasonHuntInfoWidget);

    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
};

}  // namespace Brantel::Vovezur
