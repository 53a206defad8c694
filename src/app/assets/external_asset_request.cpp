/*
 * Loads texts and pictures from a web address, with a file store in front of it. `GetResult` gets
 * the bytes from the store or the network, then turns them into the requested type; pictures are
 * decoded on a worker. An unsuccessful response, an unsupported type or an unusable picture gives
 * null, while a cancellation is thrown. `OnUnload` cancels whatever is still under way.
 */
#include "app/assets/external_asset_request.h"

#include <cctype>

#include <fmt/core.h>

#include "libs/core/storage/storage.h"
#include "libs/http/http_requester.h"
#include "platform/base/workers.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace Brantel::Vovezur {
namespace {

// In pixels: a picture of 2 by 100 is refused, one of 3 by 3 is taken.
constexpr int kSmallestPictureSide = 3;

}  // namespace

ExternalAssetRequest::ExternalAssetRequest(AssetType type, std::string assetId, std::string url,
                                           AssetRequestServices services, const Shared<IHttpRequester>& httpRequester,
                                           IStorage& tempStorage)
    : AssetRequest(type, std::move(assetId), std::move(services)),
      _url(std::move(url)),
      _httpRequester(httpRequester),
      _tempStorage(tempStorage) {}

Task<Shared<Asset>> ExternalAssetRequest::GetResult() {
    // Taken before the first wait, since `OnUnload` replaces the source: this token still belongs
    // to the load that was cancelled.
    const CancellationToken token = _cancellationToken.Token();
    co_await Yield();
    token.ThrowIfCancellationRequested();
    std::optional<std::string> bytes = co_await ReadBytes();
    token.ThrowIfCancellationRequested();
    if (!bytes) co_return nullptr;

    const std::type_index type = GetAssetType().Id;
    if (type == typeid(TextAsset)) co_return MakeShared<TextAsset>(std::move(*bytes));
    // Any other type gives null, though its bytes have been fetched and stored by then.
    if (type != typeid(Texture) && type != typeid(Sprite)) co_return nullptr;
    const Shared<Texture> texture = co_await GetTextureFromBytes(std::move(*bytes));
    if (texture && type == typeid(Sprite)) co_return MakeShared<Sprite>(texture);
    co_return texture;
}

std::string ExternalAssetRequest::StorageKeyOf(std::string_view assetId) {
    // Ids come from the backend, such as a player's id and a suffix: each one gets a file name of its own, and none
    // can name a folder.
    std::string key;
    for (const char c : assetId) {
        // `isalnum` is undefined for negative values, which a plain `char` can hold for bytes
        // above 127.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '_' || c == '-') {
            key += c;
        } else {
            // "ab/1" becomes "ab%2F1". A percent sign is itself escaped, to "%25", so two
            // different ids can't end up with the same name.
            key += fmt::format("%{:02X}", byte);
        }
    }
    // A lone "%" can't come from any other id, because an escape always has two digits after it.
    return key.empty() ? "%" : key;
}

void ExternalAssetRequest::OnUnload() {
    // The new source is in place before the old one is cancelled, so a later load starts with a
    // token that isn't cancelled.
    std::exchange(_cancellationToken, {}).Cancel();
}

Task<std::optional<std::string>> ExternalAssetRequest::ReadBytes() {
    const CancellationToken token = _cancellationToken.Token();
    const std::string key = StorageKeyOf(AssetId());
    // A stored file wins, and the address isn't asked at all.
    if (_tempStorage.Exists(key)) co_return co_await _tempStorage.Read(key, token);

    HttpRequest request;
    request.url = _url;
    request.headers = {{"Connection", "keep-alive"}, {"Keep-Alive", "600"}, {"Cache-Control", "no-cache"}};
    HttpResponse response = co_await _httpRequester->Request(std::move(request), token);
    if (!response.IsSuccess()) co_return std::nullopt;
    // Stored before the body is moved out in the return below.
    co_await _tempStorage.WriteTransactional(key, response.body, token);
    co_return std::move(response.body);
}

Task<Shared<Texture>> ExternalAssetRequest::GetTextureFromBytes(std::string bytes) {
    try {
        // The lambda takes over the bytes, so they live as long as the worker needs them.
        const Bitmap bitmap = co_await Workers::Run([bytes = std::move(bytes)] { return Bitmap::Decode(bytes); });
        if (std::min(bitmap.width, bitmap.height) >= kSmallestPictureSide) co_return MakeShared<Texture>(bitmap);
    } catch (const InvalidDataException&) {
        Logger().Warning("Invalid Texture Format in bytes - " + AssetId());
    }
    co_return nullptr;
}

}  // namespace Brantel::Vovezur
