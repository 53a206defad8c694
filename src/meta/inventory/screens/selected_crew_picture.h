#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class ImageLoader;

/// The picture of the chosen courier in its outfit, or of the chosen board with its first upgrade that is on, drawn
/// when the game was built. The main menu's crew buttons wear it, so that the menu shows what the next run takes.
class SelectedCrewPicture final : public Component {
public:
    enum class Kind { Character, Board };

    /// The picture that stands for the choice now.
    std::string PictureId() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(SelectedCrewPicture);

    void Refresh();

    Kind _kind = Kind::Character;
    Ref<ImageLoader> _imageLoader;
};

}  // namespace Brantel::Vovezur
