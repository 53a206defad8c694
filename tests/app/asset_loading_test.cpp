/*
 * Checks how loaders share the requests of the asset manager, and in which order they hear of the
 * result. Watch makes a loader or a group write a name into heard on its callbacks; Settle runs
 * the frames, then hands that list over and empties it, so an expectation covers only what came
 * since the last Settle. Small text assets come from inline catalog entries, while the download
 * tests use a requester that leaves a call open until the test answers it.
 */
#include <gmock/gmock.h>
#include <filesystem>
#include "app/assets/asset_manager.h"
#include "app/scenes/bootstrap_preload_asset.h"
#include "core/assets/image_loaders.h"
#include "libs/http/http_requester.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/catalog.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/bitmap.h"
#include "tests/support/game/app_fixture.h"
#include "tests/support/pump.h"

namespace Brantel::Vovezur {
namespace {

using ::testing::ElementsAre;
using TextLoader = AbstractAssetLoader<TextAsset>;

class AssetLoading : public Testing::AppFixture {
protected:
    static constexpr int kSettleFrames = 20;

    AssetLoading() {
        for (const char* key : {"a", "b", "c"}) {
            // The text equals the key, so a test can tell by the text which asset a loader ended
            // up with. Ids such as "gone" stay out of the catalog, and asking for them fails.
            Catalog::AddInline(key, "text", key);
        }
    }

    /// Notes a success as "name" and a failure as "name!".
    template <class T>
    void Watch(AbstractAssetLoader<T>& loader, std::string name) {
        loader.OnRequestSuccess.Add([this, name] { heard.push_back(name); });
        loader.OnRequestError.Add([this, name] { heard.push_back(name + "!"); });
    }

    void Watch(AbstractAssetLoaderGroup& group) {
        group.OnRequestsSuccess.Add([this] { heard.emplace_back("all"); });
        group.OnRequestsError.Add([this] { heard.emplace_back("all!"); });
        group.OnRequestSingleError.Add([this](Ref<AssetRequest> failed) { heard.push_back(failed->AssetId() + "!"); });
    }

    /// What was heard since the last call, once everything has settled.
    std::vector<std::string> Settle() {
        RunFrames(kSettleFrames);
        return std::exchange(heard, {});
    }

    static RequestStatus StatusOf(std::string_view id) {
        return AssetManager::Instance().GetRequest<TextAsset>(id)->Status();
    }

    std::vector<std::string> heard;
};

TEST_F(AssetLoading, ClientsShareOneLoadUntilTheLastLeaves) {
    TextLoader first, second;
    auto late = std::make_unique<TextLoader>();
    Watch(first, "first");
    Watch(second, "second");
    Watch(*late, "late");

    first.Request("a");
    second.Request("A");
    // The two ids differ only in case and lead to one request, whose clients are told in reverse
    // order: the last to join hears first.
    EXPECT_THAT(Settle(), ElementsAre("second", "first"));
    EXPECT_FALSE(first.IsFallback());
    EXPECT_TRUE(second.IsFallback()) << "the held request's id is the lower-cased one";

    // The load is done already, but Request does not call back from within; the newcomer hears in
    // a later frame, and the other two hear nothing again.
    late->Request("a");
    EXPECT_TRUE(heard.empty());
    EXPECT_THAT(Settle(), ElementsAre("late"));

    // With first gone and second moved on, late alone keeps "a" loaded; destroying it counts as
    // leaving, and only then does the request go back to Idle.
    first.ClearRequest();
    second.Request("b");
    Settle();
    EXPECT_EQ(late->GetAsset()->Text(), "a");
    late.reset();
    Settle();
    EXPECT_EQ(StatusOf("a"), RequestStatus::Idle);
}

TEST_F(AssetLoading, AClientJoiningBeforeTheReportOfALoadIsToldAsALateOneAndWithTheOthers) {
    TextLoader first, other, late;
    Watch(first, "first");
    Watch(other, "other");
    Watch(late, "late");
    // Both loads end in one frame, and the report of "c" follows that of "a" in one pass.
    first.Request("a");
    other.Request("c");
    // This runs when "c" is loaded but not yet reported. Joining now makes late hear twice: once
    // in the report that other gets as well, and once as a client of a load that was already done.
    first.OnRequestSuccess.Add([&] {
        ASSERT_EQ(StatusOf("c"), RequestStatus::Completed);
        late.Request("c");
    });
    EXPECT_THAT(Settle(), ElementsAre("first", "late", "other", "late"));
}

TEST_F(AssetLoading, ACallbackMayReleaseOthersAndBringInNewcomers) {
    TextLoader first, second, third, newcomer;
    for (auto [loader, name] : {std::pair{&first, "first"}, {&second, "second"}, {&third, "third"}}) {
        Watch(*loader, name);
        loader->Request("a");
    }
    Watch(newcomer, "newcomer");
    // third joined last and hears first. It drops itself and second, so second is passed over, but
    // first still holds the request and the asset stays loaded. newcomer hears after first and
    // brings second back, which hears last.
    third.OnRequestSuccess.Add([&] {
        third.ClearRequest();
        second.ClearRequest();
        newcomer.Request("a");
    });
    newcomer.OnRequestSuccess.Add([&] { second.Request("a"); });

    EXPECT_THAT(Settle(), ElementsAre("third", "first", "newcomer", "second"));
}

TEST_F(AssetLoading, AFailureFollowsTheFallbacksAndIsRetriedOnlyAfterAllHaveLeft) {
    TextLoader loader, withFallback;
    AbstractAssetLoader<Sprite> wrongType;
    Watch(loader, "loader");
    Watch(wrongType, "wrongType");
    // The two entries form a chain: "gone" fails, "lost" fails, "b" loads. The capital in "Gone"
    // shows that the lookup ignores case.
    withFallback.RegisterAssetFallback("Gone", "lost");
    withFallback.RegisterAssetFallback("lost", "b");
    loader.Request("gone");
    wrongType.Request("a");
    withFallback.Request("gone");
    EXPECT_THAT(Settle(), ElementsAre("loader!", "wrongType!"));
    EXPECT_EQ(withFallback.GetAsset()->Text(), "b");
    EXPECT_TRUE(withFallback.IsFallback() && withFallback.HasAssetId("GONE"));

    // The entry exists from here on, yet loader still holds the failed request, so another start
    // only repeats the failure. A fresh load needs the last client to leave first.
    Catalog::AddInline("gone", "text", "back");
    loader.TryStartRequest();
    EXPECT_THAT(Settle(), ElementsAre("loader!"));
    loader.ClearRequest();
    Settle();
    loader.Request("gone");
    EXPECT_THAT(Settle(), ElementsAre("loader"));
}

TEST_F(AssetLoading, AGroupReportsOnceAndOnlyAfterItsFallbacks) {
    AbstractAssetLoaderGroup group;
    Watch(group);
    for (const char* id : {"gone", "a"}) {
        group.Register<TextAsset>(id);
    }
    // A failure covered by a fallback is not reported by itself: one "all" is heard and no
    // "gone!", and the group files "c" under the id that was registered.
    group.RegisterFallback<TextAsset>("gone", "c");
    group.Load();
    EXPECT_THAT(Settle(), ElementsAre("all"));
    EXPECT_EQ(group.GetAsset<TextAsset>("gone")->Text(), "c");

    group.ReleaseAll();
    for (const char* id : {"x", "a", "y"}) {
        group.Register<TextAsset>(id);
    }
    group.Load();
    // Single failures come first and the group's verdict once, after the last; GetFirstFailed
    // names the one heard first, not the one registered first.
    EXPECT_THAT(Settle(), ElementsAre("y!", "x!", "all!"));
    EXPECT_EQ(group.GetFirstFailed(), "y");
    EXPECT_EQ(StatusOf("c"), RequestStatus::Idle);
}

// A scene's preload step: one with nothing to load neither starts its group nor says it is done, and one that is
// destroyed while its boot waits cancels that wait, lets its asset go and hears nothing later.
TEST_F(AssetLoading, APreloadStepTellsOfLoadsItStartedAndOfNoneOnceDestroyed) {
    int done = 0;
    const auto empty = MakeShared<BootstrapPreloadAsset>(/*lazy=*/false, "scene", Listener<>([&done] { ++done; }));
    empty->AddRequest<TextAsset>("");
    EXPECT_EQ(empty->Name(), "PreloadAsset(0) - Required");
    Testing::Await(empty->Execute(BootstrapContext()));
    Settle();
    EXPECT_EQ(done, 0);

    const auto lazy = MakeShared<BootstrapPreloadAsset>(/*lazy=*/true, "scene", Listener<>([&done] { ++done; }));
    lazy->AddRequest<TextAsset>("a");
    Testing::Await(lazy->Execute(BootstrapContext()));
    EXPECT_EQ(done, 0) << "a lazy step lets the boot on before its assets are in";
    Settle();
    EXPECT_EQ(done, 1);

    const auto required = MakeShared<BootstrapPreloadAsset>(/*lazy=*/false, "scene", Listener<>([&done] { ++done; }));
    required->AddRequest<TextAsset>("b");
    // Not awaited here, so the step is destroyed while its load is still pending. The second
    // Destroy checks that a repeated call changes nothing, and done stays at 1 from the lazy step.
    const Task<> wait = required->Execute(BootstrapContext());
    required->Destroy();
    required->Destroy();
    Settle();
    EXPECT_THROW(Testing::Await(wait), OperationCanceledException);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(StatusOf("b"), RequestStatus::Idle);
}

TEST_F(AssetLoading, AnImageIsHiddenWhileItLoadsAndFallsBackToItsDefault) {
    const Ref<SceneObject> object = SpawnJson(R"({ "solid": "#ff0000", "components": { "ImageLoader": {} } })");
    const Ref<Image> image = object->GetComponent<Image>();
    const Ref<ImageLoader> loader = object->GetComponent<ImageLoader>();
    // Loading hides the image through its alpha, so the tint is kept here to check that the loader
    // restores it.
    const Color tint = image->GetColor();

    loader->Request("icon_coin");
    EXPECT_EQ(image->Alpha(), 0);
    Settle();
    EXPECT_EQ(image->GetSprite()->Name(), "icon_coin");
    EXPECT_EQ(image->GetColor(), tint);

    object->SetActive(false);
    loader->Request("gone", Assets::Load<Sprite>("icon_key"));
    object->SetActive(true);
    Settle();
    EXPECT_EQ(image->GetSprite()->Name(), "icon_key");
    EXPECT_EQ(image->GetColor(), tint);
}

// The grey copy goes with the picture: out of sight while it loads and after a failure or a clear, and with the same
// sprite in its own tint once it came, while the picture itself keeps its loader's ways.
TEST_F(AssetLoading, AGreyCopyShowsTheSamePictureOnlyOnceItCame) {
    const Ref<SceneObject> object = SpawnJson(R"({ "solid": "#ff0000",
        "components": { "GreyedOutImageLoader": { "greyoutImage": "grey:Image" } },
        "children": { "grey": { "solid": "#808080" } } })");
    const Ref<Image> image = object->GetComponent<Image>();
    const Ref<Image> grey = object->Find("grey")->GetComponent<Image>();
    const Ref<GreyedOutImageLoader> loader = object->GetComponent<GreyedOutImageLoader>();
    const Color tint = image->GetColor();
    const Color greyTint = grey->GetColor();
    // A grey tint that was transparent to begin with would make the checks for hiding pass without
    // proving anything.
    ASSERT_GT(greyTint.a, 0);

    loader->Request("icon_coin");
    EXPECT_EQ(image->Alpha(), 0);
    EXPECT_EQ(grey->GetColor().a, 0) << "hidden while it loads";
    Settle();
    ASSERT_TRUE(grey->GetSprite());
    EXPECT_EQ(grey->GetSprite(), image->GetSprite());
    EXPECT_EQ(grey->GetSprite()->Name(), "icon_coin");
    EXPECT_EQ(image->GetColor(), tint);
    EXPECT_EQ(grey->GetColor(), greyTint);

    loader->Request("gone");
    Settle();
    EXPECT_EQ(grey->GetColor(), Color::Clear()) << "a failure clears the copy";
    EXPECT_EQ(image->Alpha(), 0) << "with no default the picture keeps its loading tint";

    loader->Request("icon_coin");
    Settle();
    EXPECT_EQ(grey->GetColor(), greyTint) << "the captured tint comes back";
    loader->ShowDefault(Assets::Load<Sprite>("icon_key"));
    EXPECT_EQ(image->GetSprite()->Name(), "icon_key");
    EXPECT_EQ(image->GetColor(), tint);
    EXPECT_EQ(grey->GetColor(), Color::Clear()) << "a clear stops the request, which clears the copy";
}

/// Answers only when told to.
struct HeldRequester : IHttpRequester {
    Task<HttpResponse> Request(HttpRequest /*request*/, CancellationToken /*token*/) override {
        // Each call adds an unfinished completion source, so requests holds the calls in order of
        // arrival and its size tells how many were sent.
        return requests.emplace_back().GetTask();
    }

    void Answer(int index, std::string body, int status = 200) {
        requests.at(index).TrySetResult(HttpResponse{status, "", {}, std::move(body)});
    }

    std::vector<TaskCompletionSource<HttpResponse>> requests;
};

class Downloads : public AssetLoading {
protected:
    static constexpr auto kUrl = "https://pictures.localhost/x";

    // http has its initializer at its declaration, so it exists before this body runs, even though
    // it stands below.
    Downloads() { Finish(AssetManager::Instance().Initialize(http)); }

    const Shared<HeldRequester> http = MakeShared<HeldRequester>();
};

TEST_F(Downloads, RunTwoAtATimeAndAcceptOnlyRealPictures) {
    std::array<AbstractAssetLoader<Sprite>, 4> loaders;
    for (int i = 0; i < 4; ++i) {
        Watch(loaders[i], std::to_string(i));
        loaders[i].RequestExternal(std::to_string(i), kUrl);
    }
    Settle();
    // Four were asked for and two were sent; the calls 2 and 3 answered below exist only because
    // the first two have ended.
    ASSERT_EQ(http->requests.size(), 2u);
    http->Answer(0, Bitmap(3, 3).EncodePng());
    http->Answer(1, Bitmap(2, 9).EncodePng());
    EXPECT_THAT(Settle(), ElementsAre("0", "1!"));
    // A good picture with status 404 fails, and so does text with status 200: both the status and
    // the content count.
    http->Answer(2, Bitmap(3, 3).EncodePng(), 404);
    http->Answer(3, "no picture");
    EXPECT_THAT(Settle(), ElementsAre("2!", "3!"));
}

TEST_F(Downloads, AreCachedInsideTheCacheFolderForOneSession) {
    // The id holds parent steps with both kinds of slash; one entry in the cache folder shows that
    // the file did not follow them.
    const std::string id = R"(..\..\../escape)";
    const auto cache = AppFolders::Cache() / "temp_session_files";
    TextLoader loader;
    loader.RequestExternal(id, kUrl);
    Settle();
    http->Answer(0, "hello");
    Settle();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache), {}), 1);

    // Leaving first makes the next request a new load instead of a share in the old one; the count
    // of one call then shows that it was served from the cache.
    loader.ClearRequest();
    Settle();
    loader.RequestExternal(id, kUrl);
    Settle();
    EXPECT_EQ(loader.GetAsset()->Text(), "hello");
    EXPECT_EQ(http->requests.size(), 1u);

    // A second Initialize stands for a new session and empties the folder.
    Finish(AssetManager::Instance().Initialize(http));
    EXPECT_TRUE(std::filesystem::is_empty(cache));
}

}  // namespace

}  // namespace Brantel::Vovezur
