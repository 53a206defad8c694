#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/conditionals/client_capping_conditional.h"
#include "platform/assets/asset.h"

namespace Brantel::Ads {

/// The packaged ads configuration that the provider receives: the client capping rules and the retry limit. The game's
/// ads boot step writes values of its game data into the loaded asset before the ad system starts.
class AdConfiguration : public ConfigAsset {
    DESCRIBED(AdConfiguration);

public:
    /// Loaded once from `AdSystemConstants::AdConfigurationResourcesPath`; null, and tried again next time, when it
    /// cannot be loaded.
    static Shared<AdConfiguration> ActiveConfiguration();
    static Shared<AdConfiguration> LoadConfigurationFromResources();
    /// Forgets the loaded one, when the game is taken down.
    static void ResetActiveConfiguration();

    ClientCappingConditionalList& ClientCappingConditionals() { return _clientCappingConditionalList; }
    int MaxAdRequestRetries() const { return _maxAdRequestRetries; }
    void SetMaxAdRequestRetries(int value) { _maxAdRequestRetries = value; }

private:
    ClientCappingConditionalList _clientCappingConditionalList;
    int _maxAdRequestRetries = 10;
};

/// One ad network adapter that a build includes, by id.
class AdAdapter {
    DESCRIBED(AdAdapter);

public:
    static constexpr const char* EmptyDisplayName = "Empty";
    static const AdAdapter& Empty();

    AdAdapter() = default;
    explicit AdAdapter(std::string identifier) : _identifier(std::move(identifier)) {}

    /// The adapter of the packaged list with that id, else `Empty`.
    static AdAdapter FromString(std::string_view identifier);
    /// Throws `InvalidCastException` outside the list.
    static AdAdapter FromIndex(int index);
    /// Its position in the packaged list, or the list's length when it is not there.
    int ToIndex() const;

    const std::string& Id() const { return _identifier; }
    std::string DisplayName() const { return _identifier.empty() ? EmptyDisplayName : _identifier; }
    bool operator==(const AdAdapter& other) const { return _identifier == other._identifier; }

private:
    std::string _identifier;
};

/// The ad network adapters of the build, packaged at `AdSystemConstants::AdAdapterListResourcesPath`.
class AdAdapterList : public ConfigAsset {
    DESCRIBED(AdAdapterList);

public:
    static Shared<AdAdapterList> Instance();
    static void ResetInstance();

    const std::vector<AdAdapter>& Adapters() const { return _adapters; }
    std::vector<AdAdapter>& Adapters() { return _adapters; }
    AdAdapter AdapterWithId(std::string_view id) const;

private:
    std::vector<AdAdapter> _adapters{AdAdapter::Empty()};
};

}  // namespace Brantel::Ads
