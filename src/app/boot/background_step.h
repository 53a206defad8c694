#pragma once

#include "app/boot/boot_step.h"

namespace Brantel::Vovezur {

/// A step that only starts work, and finishes at once. The step that later waits for the result asks it whether the
/// work has failed, so that the boot does not wait for ever.
class BootstrapBackgroundStep : public LoggedBootstrapExecuteable {
public:
    void ThrowIfFailed() const;

protected:
    virtual Task<> DoWork() = 0;

private:
    Task<> DoExecute() final;

    Task<> _work;
};

/// Finishes once the asset manager has started, and fails if it could not: a start that failed never sets
/// `Initialized`, and a plain wait for it would hold the boot for ever.
Task<> WaitForAssetManager();

/// A step that cannot go on without the texts, the fonts and the catalogs.
class BootstrapAssetsWaitStep : public LoggedBootstrapExecuteable {
public:
    /// `contentLoad` is the step that loads them.
    explicit BootstrapAssetsWaitStep(Shared<BootstrapBackgroundStep> contentLoad)
        : _contentLoad(std::move(contentLoad)) {}

protected:
    /// Fails as soon as one of them has.
    Task<> WaitForLocalizationAndAssets();

private:
    Shared<BootstrapBackgroundStep> _contentLoad;
};

}  // namespace Brantel::Vovezur
