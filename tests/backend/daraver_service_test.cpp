/*
 * Checks which set of gamedata DefaultDaraverService settles on, and how a published set moves
 * from the manifest to a stored pin. The fakes record what the service asked for, so the tests
 * judge both its answers and its calls. A set travels in a fixed order: UpdateManifest learns the
 * published key, StageGamedataUpdate pulls that set, and ApplyGamedataUpdate pins it in the state.
 * The fixture keeps one state store and one pair of fakes per test, so building a second service
 * over them shows what survives outside the first one.
 */
#include <gtest/gtest.h>

#include "backend/daraver/daraver_exceptions.h"
#include "backend/daraver/daraver_service.h"
#include "libs/core/storage/file_storage.h"
#include "tests/support/expect_log.h"
#include "tests/support/pump.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {
namespace {

using namespace Daraver;

// The last field is the variant. UpdateManifest is expected to ask with the default variant or
// with that of a set experiment, so "blue" should not turn up in Asked.
const ClientIdentifier kClient{"runner", "4.2.0", "android", "secret", "blue"};

/// Serves the manifest that the service is said to publish.
class PublishedManifests final : public IClientManifestManager {
public:
    Task<ClientManifest> Load(ClientIdentifier identifier, CancellationToken) override {
        Asked.push_back(identifier);
        return TaskFromResult(Published);
    }
    Task<ClientManifest> Pull(ClientIdentifier identifier, CancellationToken) override {
        Asked.push_back(identifier);
        return TaskFromResult(Published);
    }
    Task<> Clear(CancellationToken) override { return CompletedTask(); }

    // Left untouched, this manifest names no set, which is the case that
    // AManifestWithNoSetLeavesNothingToStage relies on.
    ClientManifest Published;
    // Load and Pull both append here, so a test can look at the latest request without depending
    // on which of the two the service chose.
    std::vector<ClientIdentifier> Asked;
};

/// Sets that are found under any key; it remembers what it was asked to pull and prune.
class KnownSets final : public IGamedataManager, public IGamedataStatic {
public:
    // Loading is not recorded, so the size of Pulled counts explicit pulls alone.
    Task<std::pair<GamedataSet, GamedataObjects>> Load(GamedataIdentifier identifier, ObjectNames,
                                                       CancellationToken) override {
        return TaskFromResult(std::pair{SetOf(identifier), GamedataObjects()});
    }
    Task<GamedataSet> Pull(GamedataIdentifier identifier, CancellationToken) override {
        Pulled.push_back(identifier.Key);
        return TaskFromResult(SetOf(identifier));
    }
    // The body is a coroutine, so the exception is handed to the task instead of leaving the call
    // directly. It is thrown before the key is recorded, so a failed prune leaves Pruned as it
    // was.
    Task<> Prune(GamedataIdentifier identifier, CancellationToken) override {
        if (PruneFails) throw IOException("the store is read-only");
        Pruned.push_back(identifier.Key);
        co_return;
    }
    Task<> Clear(CancellationToken) override { return CompletedTask(); }
    Task<std::string> ReadManifestKey(CancellationToken) override { return TaskFromResult(BuiltInKey); }

    // Echoes the identifier back, so the key of a returned set tells which key the service asked
    // for. Variant becomes the variant that the set claims to carry, which staging compares with
    // the experiment.
    GamedataSet SetOf(const GamedataIdentifier& identifier) const {
        GamedataSet set{.Identifier = identifier};
        set.Manifest.RawVariant = Variant;
        return set;
    }

    std::string BuiltInKey = "packaged";
    std::string Variant;
    bool PruneFails = false;
    std::vector<std::string> Pulled;
    std::vector<std::string> Pruned;
};

class ContentServiceClient : public ::testing::Test {
protected:
    // Each call builds a fresh service over the same state, manifests and sets. What an earlier
    // service wrote to the state is visible to the next, while what it held only in its own fields
    // is not. An empty identifier forces nothing.
    Shared<DefaultDaraverService> MakeService(GamedataIdentifier forced = {}) {
        return MakeShared<DefaultDaraverService>(_log, kClient, _manifests, _sets, nullptr, nullptr, _state,
                                                 DefaultDaraverService::Configuration{std::move(forced)});
    }

    CurrentGamedataKey KeyOf(DefaultDaraverService& service) { return Await(service.ReadCurrentGamedataKey({})); }

    // Stores a record directly, without going through a service, so that a test can prepare the
    // state before the service under test exists.
    void Write(const char* key, const auto& record) { Await(_state->Write(key, record, {})); }

    Log _log{LogChannels::Engine("daraver", LogLevel::Error | LogLevel::Warning)};
    TempFolder _folder;
    Shared<PublishedManifests> _manifests = MakeShared<PublishedManifests>();
    Shared<KnownSets> _sets = MakeShared<KnownSets>();
    // Must stay below _folder: the initializer uses its path, and members are destroyed in reverse
    // order, so the state manager goes before the folder does.
    Shared<DefaultStateManager> _state =
        MakeShared<DefaultStateManager>(Log(), MakeShared<FileStorage>((_folder / "configuration").string()));
};

// Each row stores up to two records, builds a service and reads the key. The rows pile up the
// sources, so the last one has a forced key, an override and a valid pin at once, and "qa" must
// win over "beta" and "staged".
TEST_F(ContentServiceClient, TheKeyIsForcedThenOverriddenThenPinnedForThisVersionThenBuiltIn) {
    struct Case {
        const char* what;
        std::optional<GamedataReference> override;
        std::optional<PinnedGamedata> pinned;
        std::string forced;
        std::string key;
        GamedataOrigin origin;
    };
    // A pin counts only for the client version that wrote it. This one carries the version of
    // kClient, 4.2.0, while the row with 4.1.0 must fall through to the built-in key.
    const PinnedGamedata pinnedHere{kClient.Version, "staged", ClientExperiment{"speed", "fast"}};
    const std::vector<Case> cases = {
        {"nothing stored", {}, {}, "", "packaged", GamedataOrigin::Static},
        {"pinned here", {}, pinnedHere, "", "staged", GamedataOrigin::Pinned},
        {"pinned by another version", {}, PinnedGamedata{"4.1.0", "old"}, "", "packaged", GamedataOrigin::Static},
        {"pinned with no key", {}, PinnedGamedata{kClient.Version, ""}, "", "packaged", GamedataOrigin::Static},
        {"an empty override", GamedataReference{}, pinnedHere, "", "staged", GamedataOrigin::Pinned},
        {"an override", GamedataReference{.Reference = "beta"}, pinnedHere, "", "beta", GamedataOrigin::Override},
        {"forced", GamedataReference{.Reference = "beta"}, pinnedHere, "qa", "qa", GamedataOrigin::Forced},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The rows share one folder, so a record left by the previous row would otherwise decide
        // the key of this one.
        Await(_state->Clear({}));
        if (test.override) Write(DefaultDaraverService::ConfigKeyOverride, *test.override);
        if (test.pinned) Write(DefaultDaraverService::ConfigKeyPinned, *test.pinned);
        const Shared<DefaultDaraverService> service =
            MakeService(test.forced.empty() ? GamedataIdentifier() : GamedataIdentifier{kClient.Game, test.forced});
        const CurrentGamedataKey current = KeyOf(*service);
        EXPECT_EQ(current.Key, test.key);
        EXPECT_EQ(current.Origin, test.origin);
        // Only a pin brings an experiment with it. A row that expects the Pinned origin must
        // therefore store a pin that has one, because it is dereferenced here.
        const ClientExperiment expected =
            test.origin == GamedataOrigin::Pinned ? *test.pinned->Experiment : ClientExperiment();
        EXPECT_EQ(current.Experiment, expected);
    }
}

// Two ways to end without a key, told apart by their messages: the manager does not implement
// IGamedataStatic at all, or it does and its key is empty.
TEST_F(ContentServiceClient, WithNothingStoredAManagerWithoutABuiltInKeyLeavesNoSet) {
    /// Knows the sets of the store alone.
    class StoreOnly final : public IGamedataManager {
    public:
        Task<std::pair<GamedataSet, GamedataObjects>> Load(GamedataIdentifier, ObjectNames,
                                                           CancellationToken) override {
            return TaskFromResult(std::pair<GamedataSet, GamedataObjects>());
        }
        Task<GamedataSet> Pull(GamedataIdentifier, CancellationToken) override { return TaskFromResult(GamedataSet()); }
        Task<> Prune(GamedataIdentifier, CancellationToken) override { return CompletedTask(); }
        Task<> Clear(CancellationToken) override { return CompletedTask(); }
    };
    DefaultDaraverService service(_log, kClient, _manifests, MakeShared<StoreOnly>(), nullptr, nullptr, _state, {});
    for (const auto& [builtIn, message] :
         {std::pair{false, "No static manifest key available"}, std::pair{true, "No gamedata key available"}}) {
        // Matters only to the second pass, where MakeService uses _sets. The service of the first
        // pass holds a StoreOnly and does not touch them.
        _sets->BuiltInKey = "";
        try {
            if (builtIn) {
                KeyOf(*MakeService());
            } else {
                Await(service.ReadCurrentGamedataKey({}));
            }
            // Reached only when the read returned a key instead of throwing.
            ADD_FAILURE() << message;
        } catch (const UnavailableException& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST_F(ContentServiceClient, AnUpdateIsStagedOnceAppliedOnceAndLoadedFromThePin) {
    const Shared<DefaultDaraverService> service = MakeService();
    _manifests->Published.Gamedata = "published";
    // Nothing is pinned yet and the service runs on the built-in "packaged", so a manifest that
    // names "published" calls for an update.
    const auto [manifest, needsUpdate] = Await(service->UpdateManifest({}));
    EXPECT_TRUE(needsUpdate);
    EXPECT_EQ(_manifests->Asked.back().Variant, kDefaultVariant);  // The constructor drops the given variant.

    EXPECT_EQ(Await(service->StageGamedataUpdate({})).Identifier.Key, "published");
    // The inner handler checks the text and then rethrows, because EXPECT_THROW has to see the
    // exception itself to check its type.
    EXPECT_THROW(
        {
            try {
                Await(service->StageGamedataUpdate({}));
            } catch (const DaraverException& error) {
                EXPECT_STREQ(error.what(), "Update is already staged");
                throw;
            }
        },
        DaraverException);
    // Still a single entry: the refused second staging did not pull the set again.
    EXPECT_EQ(_sets->Pulled, std::vector<std::string>{"published"});

    Await(service->ApplyGamedataUpdate({}));
    EXPECT_EQ(_sets->Pruned, std::vector<std::string>{"published"});
    // The first apply used up the staged update, so there is nothing left to apply.
    EXPECT_THROW(Await(service->ApplyGamedataUpdate({})), DaraverException);

    // A new service has no memory of the staging, so the Pinned origin proves that the apply wrote
    // its pin to the state.
    const LoadedGamedata loaded = Await(MakeService()->LoadGamedataWithMetaInformation(std::nullopt, {}));
    EXPECT_EQ(loaded.Origin, GamedataOrigin::Pinned);
    EXPECT_EQ(loaded.Set.Identifier.Key, "published");
    EXPECT_EQ(_sets->Pulled.size(), 1u);  // A pinned set was pulled when it was staged.
}

// Pruning is housekeeping: when it throws, the apply logs the error and still completes, so the
// new pin must be in the state afterwards.
TEST_F(ContentServiceClient, AFailedPruneIsLoggedAndTheApplyStillPins) {
    const Shared<DefaultDaraverService> service = MakeService();
    _manifests->Published.Gamedata = "published";
    Await(service->UpdateManifest({}));
    Await(service->StageGamedataUpdate({}));
    _sets->PruneFails = true;
    {
        // The capture and the expected error cover the apply alone; both end with this block,
        // before the pin is read back.
        const LogCapture log;
        const ExpectError readOnly("the store is read-only");
        Await(service->ApplyGamedataUpdate({}));
        EXPECT_TRUE(log.Contains("failed pruning gamedata while apply update for: runner/published"));
    }
    EXPECT_EQ(KeyOf(*MakeService()).Origin, GamedataOrigin::Pinned);
}

// The manifest itself still counts as an update, but its set key is empty, so staging throws
// before it pulls anything.
TEST_F(ContentServiceClient, AManifestWithNoSetLeavesNothingToStage) {
    const Shared<DefaultDaraverService> service = MakeService();
    const auto [manifest, needsUpdate] = Await(service->UpdateManifest({}));
    EXPECT_TRUE(needsUpdate);
    EXPECT_THROW(Await(service->StageGamedataUpdate({})), DaraverException);
    EXPECT_TRUE(_sets->Pulled.empty());
}

// The manifest publishes the same "beta" that the override imposes, and an update is reported all
// the same. Unlike a pinned set, which was pulled at staging, an overridden one is pulled as part
// of LoadGamedata.
TEST_F(ContentServiceClient, AnImposedSetAlwaysNeedsAnUpdateAndIsPulledBeforeItLoads) {
    Write(DefaultDaraverService::ConfigKeyOverride, GamedataReference{.Reference = "beta"});
    const Shared<DefaultDaraverService> service = MakeService();
    _manifests->Published.Gamedata = "beta";
    EXPECT_TRUE(Await(service->UpdateManifest({})).second);
    Await(service->LoadGamedata({}));
    EXPECT_EQ(_sets->Pulled, std::vector<std::string>{"beta"});
    EXPECT_EQ(service->GamedataLoaded().Key, "beta");
}

// The client asks for variant "fast" in both rows. If the staged set says "fast", the pin keeps
// it; if the set says "slow", the pin falls back to the default variant. The experiment name
// "speed" is kept either way.
TEST_F(ContentServiceClient, AStagedExperimentKeepsItsVariantOnlyWhenTheSetHasIt) {
    for (const auto& [setVariant, stagedVariant] : {std::pair{"fast", "fast"}, std::pair{"slow", kDefaultVariant}}) {
        SCOPED_TRACE(setVariant);
        // The first row leaves a pin behind, which the second must not start from.
        Await(_state->Clear({}));
        const Shared<DefaultDaraverService> service = MakeService();
        // Has to come before UpdateManifest, since the request for the manifest already carries
        // the variant of the experiment.
        Await(service->SetExperiment(ClientExperiment{"speed", "fast"}, {}));
        _sets->Variant = setVariant;
        _manifests->Published.Gamedata = "published";
        Await(service->UpdateManifest({}));
        EXPECT_EQ(_manifests->Asked.back().Variant, "fast");
        Await(service->StageGamedataUpdate({}));
        Await(service->ApplyGamedataUpdate({}));
        EXPECT_EQ(KeyOf(*MakeService()).Experiment, (ClientExperiment{"speed", stagedVariant}));
    }
}

// The loaded set and the experiment are dropped under all three policies listed here; only the
// forced key depends on the policy.
TEST_F(ContentServiceClient, AClearDropsTheForcedSetOnlyUnderTheOverridesPolicy) {
    for (const auto& [policy, forcedStays] :
         {std::pair{ClearPolicy::Default, true}, std::pair{ClearPolicy::Overrides, false},
          std::pair{ClearPolicy::All, false}}) {
        SCOPED_TRACE(static_cast<int>(policy));
        const Shared<DefaultDaraverService> service = MakeService({kClient.Game, "qa"});
        Await(service->SetExperiment(ClientExperiment{"speed", "fast"}, {}));
        // Loads a set first, so that the empty GamedataLoaded after the clear is a change and not
        // the starting value.
        Await(service->LoadGamedata({}));
        Await(service->Clear(policy, {}));
        EXPECT_TRUE(service->GamedataLoaded().IsEmpty());
        // The state holds neither an override nor a pin, so once the forced key is gone the
        // built-in one is next in line.
        EXPECT_EQ(KeyOf(*service).Origin, forcedStays ? GamedataOrigin::Forced : GamedataOrigin::Static);
        Await(service->UpdateManifest({}));
        EXPECT_EQ(_manifests->Asked.back().Variant, kDefaultVariant);
    }
}

}  // namespace
}  // namespace Brantel::Testing
