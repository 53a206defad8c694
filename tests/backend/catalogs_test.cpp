/*
 * Checks how internal ids of content turn into CDN addresses, and how the recorded pair of build
 * and content tag decides whether an update is due. The first two tests call these parts directly,
 * the second of them against a backend serving a small catalog; the last boots the game and lets a
 * manifest bring in the tag. The forced catalog tag is shared by the whole process, so whoever
 * sets it has to clear it.
 */
#include "backend/addressables/catalogs.h"

#include <nlohmann/json.hpp>

#include "backend/addressables/cdn.h"
#include "libs/core/build_info/details.h"
#include "libs/core/crypt/digests.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/catalog.h"
#include "platform/assets/files.h"
#include "platform/assets/packaged_files.h"
#include "platform/base/text.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/test_backend.h"
#include "tests/support/pump.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Addressables;
using enum Catalogs::CatalogUpdateStatus;

class ContentCatalogs : public SceneFixture {
protected:
    ~ContentCatalogs() override { CDN::ForceCatalogTag({}); }

    static Catalogs::CatalogUpdateStatus Status(const char* build, const char* tag) {
        return Await(Catalogs::GetCatalogUpdateStatus(build, tag));
    }
};

TEST_F(ContentCatalogs, OnlyWholeInternalIdsBecomeAddresses) {
    // An id that ends at its fourth segment names no content, and one of another scheme is not the
    // CDN's; both come back unchanged.
    EXPECT_EQ(CDN::InternalIdTransformFunc({"brantel://p/i/7"}), "brantel://p/i/7");
    EXPECT_EQ(CDN::InternalIdTransformFunc({"other://p/i/7/r"}), "other://p/i/7/r");
    // A blank tag counts as none, so the 7 of the id keeps its place after "bundle". A real tag
    // takes that place.
    CDN::ForceCatalogTag("  ");
    EXPECT_THAT(CDN::InternalIdTransformFunc({"brantel://p/i/7/a/b"}), testing::EndsWith("/v1.0/p/i/bundle/7/a/b"));
    // The tag must stay one path segment: its slash, question mark and hash are escaped. Dots
    // inside a longer tag may stay, but a tag of ".." alone would climb a folder, so its dots are
    // escaped too.
    for (const auto& [tag, segment] :
         {std::pair{"2.0/../1.0?x#y", "/bundle/2.0%2F..%2F1.0%3Fx%23y/a"}, std::pair{"..", "/bundle/%2E%2E/a"}}) {
        CDN::ForceCatalogTag(tag);
        EXPECT_THAT(CDN::InternalIdTransformFunc({"brantel://p/i/7/a"}), testing::EndsWith(segment)) << tag;
    }
}

TEST_F(ContentCatalogs, TheTagIsRecordedOnlyAfterItsContentHasArrived) {
    const TempFolder server;
    server.Write("cdn/2.0/note.txt", "hello");
    // The ids say 1, yet the files lie under 2.0, because the forced tag replaces the 1 in the
    // address. The doubled braces are fmt's escapes for single ones.
    server.Write(
        "cdn/2.0/catalog.json",
        fmt::format(R"({{"assets":{{"note":{{"kind":"text","file":"brantel://p/i/1/note.txt","sha256":"{}"}}}}}})",
                    Strings::ToHex(Crypt::Sha256("hello"))));
    TestBackend backend(server.Path());
    RemoteCatalogs::Add("brantel://p/i/1/catalog.json");
    RemoteCatalogs::SetInternalIdTransform(CDN::InternalIdTransformFunc);
    CDN::ForceCatalogTag("2.0");

    EXPECT_EQ(Status("77", "1.0"), NewBuild);
    Await(Catalogs::UpdateStoredContentTag({}, "77", "1.0"));
    // The call for the local build must not replace the record of build 77; otherwise the loop
    // below would see NewBuild instead of ContentTag.
    Await(Catalogs::UpdateStoredContentTag({}, "local", "1.0"));
    EXPECT_EQ(Status("local", "1.0"), LocalBuild);

    // Each fault strikes once, so the first round fails at the catalog and the second gets past it
    // and fails at the note. After both, 1.0 is still the recorded tag and the update stays due.
    for (const char* step : {"/catalog/", "/bundle/"}) {
        backend.Switches().Add({.where = step, .status = 500, .times = 1});
        EXPECT_THROW(Await(Catalogs::Update("77", "2.0")), IOException);
        EXPECT_EQ(Status("77", "2.0"), ContentTag);
    }
    Await(Catalogs::Update("77", "2.0"));
    EXPECT_EQ(Status("77", "2.0"), None);
    ASSERT_TRUE(Catalog::Find("note"));
    EXPECT_EQ(Files::Read(Catalog::Find("note")->File), "hello");

    Catalogs::DeleteCache();
    EXPECT_FALSE(Catalog::Find("note"));
    // A record that cannot be parsed counts as no record, and does not throw.
    Files::WriteAtomically(AppFolders::Persistent() / "AddressablesContentVersions.json", "{");
    EXPECT_EQ(Status("77", "2.0"), NewBuild);
}

using ContentCatalogsAtBoot = GameFixture;

TEST_F(ContentCatalogsAtBoot, APublishedBuildBringsInTheTagOfItsManifest) {
    const Shared<Build::Details> build = Build::Details::Instance();
    build->SetBuildIdentifier("77");
    // The build details are shared by the process, so they are put back even when the test stops
    // early.
    const ScopeExit restore([&] {
        build->SetBuildIdentifier("local");
        CDN::ForceCatalogTag({});
    });
    nlohmann::json manifest = nlohmann::json::parse(PackagedFiles().Read("daraver/client/manifest.json"));
    manifest["addressables"].push_back({{"buildIdentifier", "77"}, {"contentTag", "2.0"}});
    Backend().Switches().Add({.where = "GET manifests.", .body = manifest.dump()});
    // Recording has to start before the boot, whose catalog request is looked up afterwards.
    Backend().Switches().StartRecording();

    Boot();
    EXPECT_FALSE(Backend().Switches().Recorded("/vovezur/77/catalog/2.0/catalog.json").empty());
    EXPECT_EQ(Finish(Catalogs::GetCatalogUpdateStatus("77", "2.0")), None);
}

}  // namespace
}  // namespace Brantel::Testing
