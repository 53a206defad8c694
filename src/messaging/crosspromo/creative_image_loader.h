#pragma once

#include <optional>
#include <string>

#include "platform/base/cancellation.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "platform/scene/component.h"

namespace Brantel {
class Texture;
}  // namespace Brantel

namespace Brantel::CrossPromo::Loaders {

/// The image renderer's player: turns a texture or an address into a ready texture. A texture or a file on the device
/// is ready before `Prepare` returns; a web address is downloaded, and decoded on a worker, over later frames. Each
/// `Prepare` cancels the download before it, which then ends in "Texture download was canceled.".
///
/// It has no description, and so no name in content: the game's sprite loader has the same short name. The image
/// renderer adds it to its own object when it first needs it.
class ImageLoader final : public Component {
public:
    void Prepare();

    const Shared<Texture>& Texture() const { return _texture; }
    /// Forgets the address.
    void SetTexture(Shared<Brantel::Texture> texture);
    const std::string& Url() const { return _url; }
    /// A web address or a file on the device; forgets the texture.
    void SetUrl(std::string url);

    Event<ImageLoader&> PrepareCompleted;
    Event<std::string> ErrorReceived;

protected:
    void OnDestroyed() override;

private:
    Task<> DownloadTextureFromUrl(CancellationTokenSource source);
    void CancelDownload();

    std::optional<CancellationTokenSource> _download;
    Shared<Brantel::Texture> _texture;
    std::string _url;
};

}  // namespace Brantel::CrossPromo::Loaders
