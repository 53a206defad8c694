/*
 * Tests catalogs fetched at run time that replace packaged entries, with a server held in memory.
 * Launch stands for a start of the app, and calling it again shows what outlasts a restart. An
 * update is checked for, applied and then read back through Notice, which tells by its text
 * whether the packaged or the fetched file is served.
 */
#include "platform/assets/remote_catalogs.h"

#include <gmock/gmock.h>

#include "platform/assets/addressable_content.h"
#include "platform/assets/catalog.h"
#include "platform/device/http_client.h"
#include "platform/scene/frame_loop.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The digest belongs to the bytes that Store serves for the notice. Change one without the other
// and the update fails, as it does in the second test.
constexpr const char* kCatalog = R"({ "assets": { "notice": { "kind": "text", "file": "store://notice",
    "sha256": "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" } } })";

// Answers from Files with a task that is complete already; a test changes Files to change what the
// server offers.
struct Store : HttpClient {
    std::map<std::string, std::string> Files{{"https://catalog/main", kCatalog}, {"https://bundle/notice", "abc"}};

    Task<HttpResponse> Send(HttpRequest request, CancellationToken) override {
        HttpResponse response;
        response.status = Files.contains(request.url) ? 200 : 404;
        // Read on success alone, since operator[] would add an empty file for an unknown address
        // and the next request would find it.
        if (response.IsSuccess()) response.body = Files[request.url];
        return TaskFromResult(response);
    }
};

class RemoteCatalogsTest : public SceneFixture {
protected:
    RemoteCatalogsTest() { Launch(); }

    void Launch() {
        // Drops the running state but leaves the files on disk, so an earlier update can be found
        // again. The packaged entry, the catalog, the client and the transform are then set up
        // before Initialize uses them.
        FrameLoop::Reset();
        Catalog::AddInline("notice", "text", "packaged");
        RemoteCatalogs::Add("store://main");
        RemoteCatalogs::SetHttpClient(store);
        RemoteCatalogs::SetInternalIdTransform([](const ResourceLocation& location) {
            const std::string host = location.Type == ResourceType::Catalog ? "https://catalog" : "https://bundle";
            // Keeps the id from its last slash on: one that ends in "/main" becomes "/main" on the
            // catalog host.
            return host + location.InternalId.substr(location.InternalId.rfind('/'));
        });
        AddressableContent::Initialize();
        RunFrames();
    }

    // Runs frames until the handle is done, as its work moves on with them, and gives it back to
    // be read in the same expression.
    ContentHandle<std::vector<std::string>> Finish(ContentHandle<std::vector<std::string>> handle) {
        EXPECT_TRUE(RunUntil([&] { return handle.IsDone(); }));
        return handle;
    }

    static std::string Notice() {
        // An asset loaded earlier would be handed out again with its old text, so unused ones are
        // dropped first.
        Assets::UnloadUnused();
        return Assets::Load<TextAsset>("notice")->Text();
    }

    // Initialised before the constructor's body runs, so Launch can use it there although it is
    // declared last.
    const std::shared_ptr<Store> store = std::make_shared<Store>();
};

TEST_F(RemoteCatalogsTest, AnUpdateServesUntilItsFilesAreCleared) {
    const std::vector<std::string> changed = Finish(RemoteCatalogs::CheckForUpdates()).Result();
    EXPECT_THAT(Finish(RemoteCatalogs::Update(changed)).Result(), ElementsAre("store://main"));
    EXPECT_EQ(Notice(), "abc");

    Launch();
    // The update was fetched moments ago, well within seven days, so it has to stay.
    RemoteCatalogs::ClearExpiredBundles(TimeSpan::FromDays(7));
    EXPECT_EQ(Notice(), "abc");
    EXPECT_THAT(Finish(RemoteCatalogs::CheckForUpdates()).Result(), IsEmpty());

    RemoteCatalogs::ClearBundleCache();
    EXPECT_EQ(Notice(), "packaged");
    Launch();
    EXPECT_EQ(Notice(), "packaged");
    // With the cache cleared, the same catalogs count as changed once more and could be fetched
    // anew.
    EXPECT_EQ(Finish(RemoteCatalogs::CheckForUpdates()).Result(), changed);
}

TEST_F(RemoteCatalogsTest, AFailedUpdateChangesNothing) {
    // Three failures in turn: a file whose bytes do not match the digest, a catalog whose sha256
    // is no digest at all, and a server that answers 404 to everything.
    store->Files["https://bundle/notice"] = "tampered";
    EXPECT_EQ(Finish(RemoteCatalogs::Update({"store://main"})).Status(), ContentStatus::Failed);
    store->Files["https://catalog/main"] = R"({ "assets": { "x": { "kind": "text", "sha256": "../../x" } } })";
    EXPECT_EQ(Finish(RemoteCatalogs::Update({"store://main"})).Status(), ContentStatus::Failed);
    store->Files.clear();
    EXPECT_EQ(Finish(RemoteCatalogs::CheckForUpdates()).Status(), ContentStatus::Failed);

    EXPECT_EQ(Notice(), "packaged");
    // Not even the folder for cached catalogs may be left behind, or a later launch could pick up
    // half an update.
    EXPECT_FALSE(std::filesystem::exists(RemoteCatalogs::CatalogCacheFolder()));
}

}  // namespace
}  // namespace Brantel::Testing
