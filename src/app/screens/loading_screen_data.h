#pragma once

#include <span>
#include <string>

namespace Brantel::Vovezur {

/// What the loading screen shows during one scene change.
class LoadingScreenData {
public:
    virtual ~LoadingScreenData() = default;
    /// A sprite's key; empty for none.
    virtual std::string GetImageAssetId() const = 0;
    virtual std::string BackgroundColorSchema() const = 0;
    /// Already translated.
    virtual std::string GetLoadingBarText() const = 0;

    /// One of the keys at random, or the fallback if there are none.
    static std::string GetRandomLocalizationKey(std::span<const std::string> keys, std::string_view fallback);
    static std::string GetRandomLocalization(std::span<const std::string> keys, std::string_view fallback);
};

/// The way back to the main menu.
class DefaultLoadingData final : public LoadingScreenData {
public:
    static constexpr auto DefaultColor = "schema_blue_background";
    static constexpr auto ReturningKey = "ui.loading.returningTo";
    static constexpr auto ReturningImageId = "logo_vovezur_skelvers";

    explicit DefaultLoadingData(std::string colorSchema = DefaultColor) : _colorSchema(std::move(colorSchema)) {}

    std::string GetImageAssetId() const override { return ReturningImageId; }
    std::string BackgroundColorSchema() const override { return _colorSchema; }
    std::string GetLoadingBarText() const override;

private:
    std::string _colorSchema;
};

/// For a change whose caller has nothing to show.
class EmptyLoadingScreenData final : public LoadingScreenData {
public:
    std::string GetImageAssetId() const override { return {}; }
    std::string BackgroundColorSchema() const override { return "blue_background"; }
    std::string GetLoadingBarText() const override;
};

}  // namespace Brantel::Vovezur
