/*
 * Checks which portrait the profile picture widget ends up showing for different kinds of player.
 * Each test builds a canvas with one "picture" object, hands players to its loader widget, lets
 * frames pass and reads back the asset key of the texture on the raw image. The first test runs
 * with no social connection, while the second connects first so that a remote picture is really
 * asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "identity/auth_manager.h"
#include "identity/social/social_provider_connection_helper.h"
#include "meta/progress/leaderboards/screens/score_widget.h"
#include "meta/progress/meta_players.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "tests/support/game/widgets_fixture.h"

namespace Brantel::Vovezur {
namespace {

/// The booted game, with one player's picture on a canvas.
class ProfileImageTest : public Testing::WidgetsFixture {
protected:
    /// The asset of the picture shown once the loads have settled, or "(none)".
    std::string ShownFor(Shared<MetaPlayer> player) {
        // The same widget serves every case of a test, so each call also shows that a new player
        // replaces the picture of the one before.
        const Ref<ProfileImageLoaderWidget> widget = Named("picture").GetComponent<ProfileImageLoaderWidget>();
        widget->SetData(std::move(player), true);
        RunFrames(20);
        const Shared<Texture>& texture = Named("picture/picture").GetComponent<RawImage>()->GetTexture();
        if (!texture) return "(none)";
        const std::string& key = texture->AssetKey();
        // Keeps the part of the key before '#'. Without a '#', find returns npos and substr keeps
        // the whole key.
        return key.substr(0, key.find('#'));
    }

    static Shared<MetaPlayer> Friend(int fakeDataIndex, std::string uid = "", std::string url = "") {
        auto player = MakeShared<FriendMetaPlayer>();
        player->Name = "Friend";
        player->FakeDataIndex = fakeDataIndex;
        player->uid = std::move(uid);
        player->ProfilePictureUrl = std::move(url);
        return player;
    }
};

TEST_F(ProfileImageTest, EachKindOfPlayerWithoutAPictureShowsItsOwnBuiltInPortrait) {
    Show(R"("picture": { "extends": "profile_picture" })");
    auto me = MakeShared<FriendMetaPlayer>();
    me->IsMe = true;
    auto builtIn = MakeShared<DefaultLeaderboardMetaPlayer>();
    builtIn->Name = "Maren";
    builtIn->FakeDataIndex = 4;
    struct Case {
        const char* Name;
        Shared<MetaPlayer> Player;
        const char* Expected;
    };
    // The index counts from zero and the portrait names from one, over a list of six: 8 wraps to
    // 2, which is portrait 3, and -1 wraps to 5, which is portrait 6.
    const std::vector<Case> cases = {
        {"the local player", me, "profile_portrait_me"},
        {"a built-in entry, by its name", builtIn, "maren_profile_image"},
        {"a substitute by the index", Friend(1), "profile_portrait_2"},
        {"the index wraps round the list", Friend(8), "profile_portrait_3"},
        {"a negative index counts from the end", Friend(-1), "profile_portrait_6"},
        // Other players' pictures are fetched only while the local player is connected.
        {"a picture, not connected", Friend(0, "u1", "https://api.brantel.localhost/pictures/u1"),
         "profile_portrait_1"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ShownFor(test.Player), test.Expected) << test.Name;
    }
}

TEST_F(ProfileImageTest, APictureThatCannotBeFetchedGivesWayToTheSubstituteAndSetDataWithoutLoadKeepsThePlayer) {
    // Without the connection the picture would not be fetched and index 2 would give the same
    // portrait 3, so the test would pass without trying the failing fetch. Hence ASSERT rather
    // than EXPECT.
    ASSERT_TRUE(Finish(SocialProviderConnectionHelper::ConnectToSocialProvider(AuthProvider::Facebook)));
    Show(R"("picture": { "extends": "profile_picture" })");
    EXPECT_EQ(ShownFor(Friend(2, "nobody", "https://api.brantel.localhost/pictures/nobody")), "profile_portrait_3");

    const Ref<ProfileImageLoaderWidget> widget = Named("picture").GetComponent<ProfileImageLoaderWidget>();
    const Shared<MetaPlayer> other = Friend(3);
    widget->SetData(other, false);
    EXPECT_EQ(widget->Player(), other);
    EXPECT_FALSE(Named("picture/picture").GetComponent<TextureLoader>()->HasRequest());
}

}  // namespace
}  // namespace Brantel::Vovezur
