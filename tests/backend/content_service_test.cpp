/*
 * Runs the game data loading as a boot does and tells by an edition number which set the game
 * ended up with: the packaged, the published, a stored or a variant one. Two edited copies of the
 * baked data play the package and the server. Each start creates a new manager, so what one start
 * hands to the next lies in the store under the persistent folder. Faults, offline starts and
 * damaged files then show which set takes over.
 */
#include <nlohmann/json.hpp>

#include "app/app_core.h"
#include "backend/content/daraver_data_manager.h"
#include "backend/daraver/daraver_settings.h"
#include "backend/daraver/validated.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_exceptions.h"
#include "core/gamedata/game_data_manager.h"
#include "identity/auth/auth_contracts.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/test_backend.h"
#include "tests/support/pump.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using Daraver::Validated::CalculateSHA1;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

/// The tests tell the sets apart by one number of the general section.
constexpr int kPackagedEdition = 24;

std::string GeneralOfEdition(int edition) {
    return Json{{"hoursUntilSessionReset", edition}}.dump();
}

/// A copy of the baked client manifest and game data, whose hashes follow its edits.
class Edition {
public:
    explicit Edition(fs::path folder) : _folder(std::move(folder)) {
        create_directories(_folder);
        // The source is whatever folder is packaged at that moment. The fixture's own two editions
        // copy the baked data; one created inside a test copies the fixture's package, edition 24
        // included.
        for (const char* part : {"client", "gamedata"}) {
            fs::copy(AppFolders::Packaged() / "daraver" / part, _folder / part, fs::copy_options::recursive);
        }
    }

    // The text need not be valid JSON. Its hash is recorded either way, so a broken section passes
    // the hash check and fails only where it is read.
    void SetGeneral(const std::string& text) const {
        Files::WriteAtomically(_folder / "gamedata/general.json", text);
        EditSet([&](Json& manifest) { manifest["objects"]["general"]["key"] = CalculateSHA1(text); });
    }

    // The set manifest has to be written first, because Key() hashes the file on disk and the
    // client manifest must name the new hash.
    void EditSet(const std::function<void(Json&)>& edit) const {
        Edit("gamedata/manifest.json", edit);
        Edit("client/manifest.json", [&](Json& manifest) { manifest["gamedata"] = Key(); });
    }

    // Updates no hash by itself; a change to the set manifest belongs in EditSet. Ordered JSON
    // keeps the keys in their order when the file is written back.
    void Edit(const char* file, const std::function<void(Json&)>& edit) const {
        Json document = Json::parse(Files::Read(_folder / file));
        edit(document);
        Files::WriteAtomically(_folder / file, document.dump());
    }

    // The hash of the manifest names the whole set. As the manifest holds the hash of each object,
    // a new general section changes this key as well.
    std::string Key() const { return CalculateSHA1(Files::Read(_folder / "gamedata/manifest.json")); }

private:
    fs::path _folder;
};

class TokenProvider final : public Auth::IAuthIdentityTokenProvider {
public:
    explicit TokenProvider(TestBackend& backend) : _backend(backend) {}

    Task<Auth::AuthIdentityToken> ProvideIdentityToken(CancellationToken) override { return TaskFromResult(_token); }
    Task<Auth::AuthIdentityToken> RefreshIdentityToken(CancellationToken) override {
        _token.Token = _backend.IssueToken("ada");
        return TaskFromResult(_token);
    }

private:
    TestBackend& _backend;
    // The expiry is far off, so nothing but the server's refusal can lead to the refresh that
    // fetches a real token.
    Auth::AuthIdentityToken _token{"refused by the server", DateTime::MaxValue()};
};

class ContentService : public SceneFixture {
protected:
    ContentService() {
        // Both copies get the same edits and thus the same key, so a first start finds nothing new
        // to download.
        _packaged.SetGeneral(GeneralOfEdition(kPackagedEdition));
        _published.SetGeneral(GeneralOfEdition(kPackagedEdition));
        fs::copy(AppFolders::Packaged() / "settings", _package / "settings");
        for (const auto& entry : fs::directory_iterator(AppFolders::Packaged())) {
            const fs::path link = _package / entry.path().filename();
            // Skips "daraver" and "settings", which are already in the folder as copies that
            // differ from or stand apart from the baked ones.
            if (!exists(link)) create_symlink(entry.path(), link);
        }
        // Only after the loop, which still has to list the baked folder.
        AppFolders::SetPackagedFolder(_package.Path());
        Settings::Reset();
    }

    ~ContentService() override {
        AppFolders::SetPackagedFolder({});
        // Tests change the version and the forced reference on the fetched settings; the reset
        // keeps that from the next test.
        Settings::Reset();
    }

    /// What the boot does, with a manager that remembers nothing. Gives the edition that the game then has.
    int Start() {
        _manager = MakeShared<DaraverDataManager>(TestBackend::MakeRequester());
        // The order matters: the services address is asked for once a manifest is loaded, and the
        // experiment must be known before its manifest can be chosen.
        Await(_manager->LoadDefaultManifest());
        _manager->SetupABTestingServices(_manager->ServicesUrl(), TestBackend::MakeRequester(),
                                         MakeShared<TokenProvider>(_backend), AppCore::PersistentPath());
        Await(_manager->FetchABTesting());
        Await(_manager->LoadManifestWithExperiment(_manager->GetExperimentData().value()));
        _manager->StartGameDataLoading();
        PumpUntil([&] { return _manager->HasDataOrHasFailed(); });
        // Thrown before the section is read: the game data manager is shared, and after a failure
        // it could still show the edition of an earlier start.
        if (_manager->HasFailed()) _manager->ThrowStoredException();
        return GameDataManager::Instance().General()->HoursUntilSessionReset;
    }

    int StartWithErrors() {
        // Covers this one start only, so a plain Start() runs without the guard.
        const ExpectError any;
        return Start();
    }

    int StartOffline() {
        _backend.SetDown(true);
        // Brings the backend back even when the start throws, as it does with a broken package.
        const ScopeExit restore([&] { _backend.SetDown(false); });
        return StartWithErrors();
    }

    static fs::path Store(const char* path) { return AppFolders::Persistent() / "daraver" / path; }

    static std::vector<fs::path> FilesIn(const fs::path& folder) {
        std::error_code missing;
        // A missing folder gives an empty list. The list is complete before it is returned, so
        // callers can rewrite the files while they loop.
        return {fs::directory_iterator(folder, missing), fs::directory_iterator()};
    }

    // The order of these members counts: the folders exist before the editions copy into them, and
    // the manager goes before the backend, to which its token provider holds a reference.
    TempFolder _package;
    TempFolder _server;
    Edition _packaged{_package / "daraver"};
    Edition _published{_server / "daraver"};
    TestBackend _backend{_server.Path()};
    Shared<DaraverDataManager> _manager;
};

TEST_F(ContentService, LoadsThePackageWithNoBackendAndKeepsTheSecretOutOfTheLog) {
    const LogCapture log;
    EXPECT_EQ(StartOffline(), kPackagedEdition);
    EXPECT_EQ(GameDataManager::Instance().GamedataHash, _packaged.Key());
    EXPECT_EQ(_manager->ServicesUrl(), TestBackend::kApiUrl);
    EXPECT_EQ(_manager->GetMedataData("no such key", "fallback"), "fallback");

    // Only the client manifest is spoilt, and the key of the set stays the same. The error must be
    // logged without the secret, which the capture checks over both starts.
    _published.Edit("client/manifest.json", [](Json& manifest) { manifest.erase("lifecycle"); });
    EXPECT_EQ(StartWithErrors(), kPackagedEdition);
    EXPECT_TRUE(log.Contains("was invalid with"));
    EXPECT_FALSE(log.Contains(Settings::Fetch<Daraver::DefaultDaraverSettings>()->Secret));
}

TEST_F(ContentService, DownloadsOnlyWhatIsNewAndKeepsIt) {
    EXPECT_EQ(Start(), kPackagedEdition);
    EXPECT_THAT(_backend.Switches().Recorded("GET gamedata."), testing::IsEmpty());

    _published.SetGeneral(GeneralOfEdition(2));
    EXPECT_EQ(Start(), 2);
    EXPECT_EQ(_manager->GameDataLoadedKey(), _published.Key());
    // One request for the set manifest and one for general.json; the other objects kept their
    // hashes and are not fetched again.
    EXPECT_EQ(_backend.Switches().Recorded("GET gamedata.").size(), 2u);
    const size_t objectCount = FilesIn(Store("enc/gamedata/objects")).size();

    _published.SetGeneral(GeneralOfEdition(3));
    EXPECT_EQ(Start(), 3);
    // Edition 3 replaces edition 2 in the store: a single manifest is left, and the number of
    // objects has not grown.
    EXPECT_EQ(FilesIn(Store("gamedata/manifest")).size(), 1u);
    EXPECT_EQ(FilesIn(Store("enc/gamedata/objects")).size(), objectCount);
    EXPECT_EQ(StartOffline(), 3);
}

TEST_F(ContentService, OnlyANewAppVersionDropsThePin) {
    _published.SetGeneral(GeneralOfEdition(2));
    ASSERT_EQ(Start(), 2);
    _packaged.SetGeneral(GeneralOfEdition(5));
    // The package now holds 5, but under the same app version the downloaded 2 still wins.
    EXPECT_EQ(StartOffline(), 2);

    Settings::Fetch<Daraver::DefaultDaraverSettings>()->Version = "9.0.0";
    EXPECT_EQ(StartOffline(), 5);
}

TEST_F(ContentService, AFailedDownloadKeepsTheLastSetAndTheNextStartResumes) {
    // In turn: a valid section whose hash does not match, a body cut short, a server error, a set
    // manifest with other contents, and a client manifest that is not JSON.
    const std::vector<Server::Fault> faults = {
        {.where = "general.json", .body = GeneralOfEdition(666)},
        {.where = "general.json", .cut = true},
        {.where = "general.json", .status = 500},
        {.where = "GET gamedata.", .body = R"({"game":"vovezur","version":"1"})"},
        {.where = "GET manifests.", .body = "<html>"},
    };
    int edition = kPackagedEdition;
    for (const Server::Fault& fault : faults) {
        // Each round publishes one edition more. The faulty start stays at the old one and the
        // clean start reaches the new, so the first round goes from 24 to 25 and the fifth ends at
        // 29.
        _published.SetGeneral(GeneralOfEdition(edition + 1));
        _backend.Switches().Add(fault);
        EXPECT_EQ(StartWithErrors(), edition) << fault.where;
        _backend.Switches().Clear();
        EXPECT_EQ(Start(), ++edition) << fault.where;
    }
}

TEST_F(ContentService, AnUnusableSetGivesWayToThePackagedOne) {
    const std::string manifest = Files::Read(_server / "daraver/gamedata/manifest.json");
    const auto editSet = [&](const char* pointer, const Json& value) {
        _published.EditSet([&](Json& set) { set[Json::json_pointer(pointer)] = value; });
    };
    const Json general = Json::parse(manifest)["objects"]["general"];
    // Each spoiler works through EditSet, so the client manifest names the spoilt set by its right
    // key and the set is judged by its contents. The last two try to leave the store, one by an
    // object's key, the other by an object's name with backslashes.
    const std::vector<std::function<void()>> spoilers = {
        [&] { _published.SetGeneral(R"({"hoursUntilSessionReset": )"); },
        [&] { _published.SetGeneral(""); },
        [&] { _published.SetGeneral("null"); },
        [&] { editSet("/objects/Shop", general); },
        [&] { editSet("/objects", Json::object()); },
        [&] { editSet("/objects", nullptr); },
        [&] { editSet("/objects/general/key", "../../escaped"); },
        [&] { editSet("/objects/x\\..\\..\\escaped", general); },
    };
    for (size_t i = 0; i < spoilers.size(); ++i) {
        _server.Write("daraver/gamedata/manifest.json", manifest);
        spoilers[i]();
        EXPECT_EQ(StartWithErrors(), kPackagedEdition) << i;
        // The offline start shows that the refused set was not remembered as the one to use.
        EXPECT_EQ(StartOffline(), kPackagedEdition) << i;
    }
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
        EXPECT_THAT(entry.path().string(), testing::Not(testing::HasSubstr("escaped")));
    }
}

TEST_F(ContentService, RecoversFromEachDamagedStore) {
    _published.SetGeneral(GeneralOfEdition(2));
    for (const char* folder : {"client/manifest", "gamedata/manifest", "enc/gamedata/objects", "configuration"}) {
        // Going online refills the store with edition 2, so each round has just one damaged
        // folder, and the next round proves that the damage was repaired.
        ASSERT_EQ(Start(), 2) << folder;
        for (const fs::path& file : FilesIn(Store(folder))) {
            Files::WriteAtomically(file, std::string(100, '{'));
        }
        EXPECT_EQ(StartOffline(), kPackagedEdition) << folder;
    }
}

// An empty object is reported by its name, and the stored set gives way to the packaged one. One without a name is
// left to the parser, which refuses it as an object that no section reads.
TEST_F(ContentService, OnlyANamedEmptyObjectIsReportedAsEmpty) {
    // The hash of the empty text is correct, so the emptiness itself is what gets reported.
    _published.SetGeneral("");
    {
        const LogCapture log;
        EXPECT_EQ(StartWithErrors(), kPackagedEdition);
        EXPECT_TRUE(log.Contains("Empty Or Null Stream for general"));
    }
    // General is made valid again, which leaves the nameless object as the only thing wrong.
    _published.SetGeneral(GeneralOfEdition(kPackagedEdition));
    _server.Write("daraver/gamedata/blank.json", "");
    _published.EditSet(
        [](Json& set) { set["objects"][""] = Json{{"filename", "blank.json"}, {"key", CalculateSHA1("")}}; });
    const LogCapture log;
    StartWithErrors();
    EXPECT_FALSE(log.Contains("Empty Or Null Stream"));
    EXPECT_TRUE(log.Contains("MissingGameDataAssignerException"));
}

TEST_F(ContentService, ABrokenPackageFailsTheLoadWithItsReason) {
    // The start is offline with nothing stored, so no other set can step in, and the stored
    // exception reaches the caller.
    _packaged.EditSet([](Json& set) { set["objects"].erase("general"); });
    EXPECT_THROW(StartOffline(), MissingGameDataEntryException);
}

TEST_F(ContentService, AnExperimentBringsItsVariantAndIsRememberedOffline) {
    // The first experiment asks for an audience that the player does not match, so the second is
    // assigned. The space in its variant also has to survive the way into an address and back to a
    // folder.
    _server.Write("daraver/experiments.json", R"([{"id": "others", "variants": ["red"], "audience": {"planet": "mars"}},
                                                  {"id": "summer", "variants": ["light blue"]}])");
    EXPECT_EQ(Start(), kPackagedEdition) << "a variant with no manifest of its own gets the plain one";
    EXPECT_EQ(_manager->GetExperimentDataAsString(), "summer/light blue");

    Edition(_server / "daraver/variants/light blue").SetGeneral(GeneralOfEdition(7));
    EXPECT_EQ(Start(), 7);
    EXPECT_EQ(StartOffline(), 7);
    EXPECT_EQ(_manager->GetExperimentDataAsString(), "summer/light blue");

    remove(_server / "daraver/experiments.json");
    // The server now answers with no experiment, and that replaces the remembered one; the
    // published set is still edition 24.
    EXPECT_EQ(Start(), kPackagedEdition);
    EXPECT_EQ(_manager->GetExperimentDataAsString(), "default/default");
}

TEST_F(ContentService, AForcedSetBeatsAnOverrideWhichBeatsThePublishedOne) {
    _published.SetGeneral(GeneralOfEdition(2));
    const Edition tryout(_server / "daraver/variants/tryout");
    tryout.SetGeneral(GeneralOfEdition(3));
    // Written into the store by hand. Its reference is resolved through one request to the
    // backend, which leads to the key of the tryout set.
    Files::WriteAtomically(Store("configuration/override"), Json{{"reference", "tryout/" + AppCore::Version()}}.dump());
    EXPECT_EQ(Start(), 3);
    EXPECT_EQ(_manager->GameDataLoadedKey(), tryout.Key());
    EXPECT_EQ(_backend.Switches().Recorded("GET references.").size(), 1u);

    Settings::Fetch<Daraver::DefaultDaraverSettings>()->ForcedGamedataReference = _packaged.Key();
    // The override is still in place, so 24 instead of 3 shows that the forced key goes first.
    EXPECT_EQ(Start(), kPackagedEdition);
}

TEST_F(ContentService, ComingOnlineFetchesTheSetForTheNextStart) {
    _published.SetGeneral(GeneralOfEdition(2));
    StartOffline();
    const LogCapture log;
    _manager->OnNetworkChanged(true);
    // The signal flips with no pumping in between, so a second online report follows directly on
    // the first.
    _manager->OnNetworkChanged(false);
    _manager->OnNetworkChanged(true);
    PumpUntil([&] { return log.Contains("Client Manifest retrieved successfully"); });
    EXPECT_FALSE(_manager->HasFailed());
    // The fetched set must not change the running game, which stays at 24; the next start finds
    // edition 2 in the store.
    EXPECT_EQ(GameDataManager::Instance().General()->HoursUntilSessionReset, kPackagedEdition);
    EXPECT_EQ(StartOffline(), 2);
}

TEST_F(ContentService, TheServerGivesOutOnlyWhatIsPublished) {
    const std::string manifests =
        "https://manifests.brantel.localhost/v1.0/vovezur/" + AppCore::Version() + "/android/";
    const std::string set = "https://gamedata.brantel.localhost/v1.0/vovezur/" + _published.Key();
    EXPECT_EQ(TestBackend::Send("GET", manifests + "guess/manifest.json").status, 403);
    EXPECT_EQ(TestBackend::Send("GET", set + "/general.json").status, 200);
    // Decoded, the path would lead out of the set to the client manifest, a file that does exist
    // on the server.
    EXPECT_EQ(TestBackend::Send("GET", set + "/..%2Fclient%2Fmanifest.json").status, 404);
    EXPECT_EQ(
        TestBackend::Send("GET", "https://assets.brantel.localhost/v1.0/p/i/bundle/..%2Fdaraver%2Fclient/manifest.json")
            .status,
        404);
    // Each request is wrong in one way: the first has metrics but no token, the second a token but
    // no metrics.
    EXPECT_EQ(TestBackend::Send("POST", "/v1.0/abtesting/match", R"({"metrics":{}})").status, 401);
    EXPECT_EQ(TestBackend::Send("POST", "/v1.0/abtesting/match", "{}", _backend.IssueToken("ada")).status, 400);
}

}  // namespace
}  // namespace Brantel::Testing
