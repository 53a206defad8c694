#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "platform/assets/addressable_content.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::CrossPromo {

/// Where one creative's media comes from, and how to put it into the renderer's player `T`. `PreparePlayer` ends in
/// exactly one of its two callbacks, at once or in a later frame; success means only that the source is in the
/// player, whose own loading follows.
template <class T>
class RendererData : public Object {
public:
    void PreparePlayer(T& player, std::function<void()> onPrepared, std::function<void(std::string)> onError) {
        _onPrepared = std::move(onPrepared);
        _onError = std::move(onError);
        PrepareInternal(player);
    }
    /// Lets go of what the record holds. The renderer calls it before it takes the next record.
    virtual void Destroy() {}

protected:
    virtual void PrepareInternal(T& player) = 0;

    void OnPlayerPrepared() const {
        if (_onPrepared) _onPrepared();
    }
    void OnPrepareError(const std::string& message) const {
        if (_onError) _onError(message);
    }

private:
    std::function<void()> _onPrepared;
    std::function<void(std::string)> _onError;
};

/// Media that is an asset of the content catalogs, loaded over the next frames and released with the record.
template <class T, class TAsset>
class RendererDataAddressable : public RendererData<T> {
public:
    explicit RendererDataAddressable(std::string assetId = {}) : AssetId(std::move(assetId)) {}

    void Destroy() override {
        RendererData<T>::Destroy();
        if (_handle.IsValid()) _handle.Release();
    }

    std::string AssetId;

protected:
    void PrepareInternal(T& player) override { Load(Ref<T>(&player)); }
    virtual void OnAddressablePrepared(T& player, Shared<TAsset> asset) = 0;

private:
    // The record ends its load when it is destroyed, and the player may go first: it is held weakly.
    Task<> Load(Ref<T> player) {
        std::string failure;
        try {
            _handle = AddressableContent::Load<TAsset>(AssetId);
            const Shared<TAsset> asset = co_await _handle.GetTask();
            if (_handle.IsValid() && _handle.IsDone() && _handle.Status() == ContentStatus::Succeeded && asset) {
                if (!player) co_return;
                OnAddressablePrepared(*player, asset);
                co_return;
            }
            if (const std::exception_ptr error = _handle.OperationException()) {
                failure = "Addressable load exception: " + MessageOf(error) + " for asset: " + AssetId;
            } else {
                failure = "Could not load addressable id " + AssetId;
            }
        } catch (const std::exception& error) {
            failure = std::string("Addressable exception: ") + error.what() + " for asset: " + AssetId;
        }
        this->OnPrepareError(failure);
    }

    static std::string MessageOf(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
            return thrown.what();
        } catch (...) {
            return {};
        }
    }

    ContentHandle<Shared<TAsset>> _handle;
};

}  // namespace Brantel::CrossPromo
