#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"

namespace Brantel::Daraver {

inline constexpr const char* kDefaultVariant = "default";

/// Who the client is to the content service.
struct ClientIdentifier {
    static constexpr const char* DefaultVariant = kDefaultVariant;

    bool IsVariant() const { return Variant != kDefaultVariant; }
    ClientIdentifier WithVariant(std::string variant) const {
        return {Game, Version, Platform, Secret, std::move(variant)};
    }
    ClientIdentifier WithoutVariant() const { return WithVariant(kDefaultVariant); }
    /// Without the secret.
    std::string ToString() const;
    bool operator==(const ClientIdentifier&) const = default;

    std::string Game;
    std::string Version;
    std::string Platform;
    std::string Secret;
    std::string Variant = kDefaultVariant;
};

/// An A/B-test assignment. The default one stands for none.
struct ClientExperiment {
    static constexpr const char* DefaultExperiment = "default";
    static constexpr const char* DefaultVariant = kDefaultVariant;
    /// The same as one made without arguments.
    static const ClientExperiment Default;

    bool IsVariant() const { return Variant != kDefaultVariant; }
    std::string ToString() const { return Experiment + '/' + Variant; }
    bool operator==(const ClientExperiment&) const = default;

    std::string Experiment = DefaultExperiment;
    std::string Variant = kDefaultVariant;
};

inline const ClientExperiment ClientExperiment::Default{};

/// Spelled as the service writes them.
enum class ManifestLifecycle { unknown, planned, testing, development, qa, production, deprecated, canceled, retired };

struct AddressablesVersion {
    std::string BuildIdentifier;
    std::string ContentTag;
};

/// What the content service says applies to one build of the game.
struct ClientManifest {
    bool IsValid() const;
    /// Empty if the manifest names none for that build.
    std::string GetAddressablesContentTag(std::string_view buildIdentifier) const;

    std::string Game;
    std::string Secret;
    std::string Version;
    std::string Platform;
    ManifestLifecycle Lifecycle = ManifestLifecycle::unknown;
    /// The key of the current game-data set.
    std::string Gamedata;
    std::vector<AddressablesVersion> Addressables;
    /// Base URLs by name.
    OrderedMap<std::string, std::string> Services;
    OrderedMap<std::string, std::string> Metadata;
};

/// The set that the last applied update chose for later loads.
struct PinnedGamedata {
    /// The app version that pinned it.
    std::string Version;
    std::string Key;
    std::optional<ClientExperiment> Experiment;
};

}  // namespace Brantel::Daraver
