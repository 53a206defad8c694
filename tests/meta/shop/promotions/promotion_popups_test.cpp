/*
 * Checks how a promotion popup fills an Image from an address: by download from the test backend,
 * at once from the media cache, or not at all when the address is refused or fails, or the popup
 * is hidden. The tests call SetSpriteBasedOnUrl and compare the image's sprite with the one it had
 * before. Downloads finish in later frames, so a test either pumps until the sprite changes or
 * waits through LetAnAnswerArrive.
 */
#include <gmock/gmock.h>

#include "app/app_core.h"
#include "app/services/app_network.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "libs/core/logging/log_channel.h"
#include "libs/http/http_requester.h"
#include "messaging/crosspromo/cross_promo_constants.h"
#include "meta/shop/promotions/screens/promotion_popups.h"
#include "platform/assets/files.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "tests/support/game/test_backend.h"
#include "tests/support/pump.h"

namespace Brantel::Vovezur {
namespace {

using Testing::LogCapture;
using Testing::PumpFrames;
using Testing::PumpUntil;
using Testing::TestBackend;

const std::string kPoster = std::string(TestBackend::kApiUrl) + "/v1.0/crosspromo/media/xp_orchard_poster.png";
const std::string kMissing = std::string(TestBackend::kApiUrl) + "/v1.0/crosspromo/media/no_such_poster.png";

class PromotionPopupPicture : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The channel writes only errors unless the settings say otherwise.
        _level = ui.Level();
        // The refusal messages counted in the cache test must reach the log. The channel belongs
        // to a global instance and outlives the fixture, so TearDown puts the level back.
        ui.SetLevel(LogLevel::All);
        popup = Spawn<MultipleBundlesPromotionPopup>("popup");
        image = Spawn<Image>("picture");
        image->SetSprite(placeholder);
    }

    void TearDown() override {
        ui.SetLevel(_level);
        EconomyFixture::TearDown();
    }

    /// Waits for the answer to a request like the popup's, and then a few frames for anything that follows it.
    static void LetAnAnswerArrive(const std::string& url) {
        // A failed download changes nothing that could be waited for, so a second request for the
        // same address, sent after the popup's, serves as the clock.
        Testing::Await(AppCore::Network().HttpRequester()->Request(HttpRequest{"GET", url, {}, {}}));
        PumpFrames(5);
    }

    ILogChannel& ui = AppLegacyLoggers::Instance().UI.Channel();
    LogLevel _level = LogLevel::Error;
    // Tests compare this sprite by pointer. Its texture is 2 pixels wide, so a width above 2 also
    // shows that another picture came.
    Shared<Sprite> placeholder = MakeShared<Sprite>(MakeShared<Texture>(2, 2));
    Ref<MultipleBundlesPromotionPopup> popup;
    Ref<Image> image;
};

TEST_F(PromotionPopupPicture, ShowsTheDownloadedPictureWholeAndKeepsTheOldOneWhenTheDownloadFails) {
    popup->SetSpriteBasedOnUrl(image, kMissing);
    LetAnAnswerArrive(kMissing);
    EXPECT_EQ(image->GetSprite(), placeholder);

    // An empty address between two real ones must not keep the next one from loading.
    popup->SetSpriteBasedOnUrl(image, "");
    popup->SetSpriteBasedOnUrl(image, kPoster);
    PumpUntil([&] { return image->GetSprite() != placeholder; });
    const Sprite& shown = *image->GetSprite();
    EXPECT_GT(shown.SourceTexture()->Width(), 2);
    EXPECT_EQ(shown.PixelRect().width, float(shown.SourceTexture()->Width())) << "the whole picture";
    EXPECT_EQ(shown.PixelRect().height, float(shown.SourceTexture()->Height()));
}

TEST_F(PromotionPopupPicture, ReadsOnlyTheWebOrTheMediaCacheAndACachedPictureAtOnce) {
    const std::filesystem::path cache = CrossPromo::CrossPromoConstants::CacheRootPath();
    // The sizes differ, 6 by 3 and 5 by 5, so the width checked at the end tells which file was
    // read. The second file lies one folder above the cache.
    Files::WriteAtomically(cache / "poster.png", Bitmap(6, 3).EncodePng());
    Files::WriteAtomically(cache.parent_path() / "secret.png", Bitmap(5, 5).EncodePng());

    const LogCapture log;
    // Both spellings lead to the same file outside the cache. The first starts with the cache's
    // own path and leaves it through "..", so a comparison of leading text alone would let it in.
    // Each call must log its refusal, two in all.
    popup->SetSpriteBasedOnUrl(image, (cache / ".." / "secret.png").string());
    popup->SetSpriteBasedOnUrl(image, (cache.parent_path() / "secret.png").string());
    EXPECT_EQ(image->GetSprite(), placeholder);
    EXPECT_EQ(std::ranges::count_if(log.Messages(),
                                    [](const std::string& said) { return said.find("no web address") != said.npos; }),
              2)
        << testing::PrintToString(log.Messages());

    popup->SetSpriteBasedOnUrl(image, (cache / "poster.png").string());
    ASSERT_NE(image->GetSprite(), placeholder) << "a cached file is read before the call returns";
    EXPECT_EQ(image->GetSprite()->SourceTexture()->Width(), 6);
}

TEST_F(PromotionPopupPicture, AnAnswerForAnAddressReplacedOrAPopupHiddenIsIgnored) {
    // No frame runs between the two calls, so the failure may come before or after the poster. The
    // image must end with the poster either way.
    popup->SetSpriteBasedOnUrl(image, kMissing);
    popup->SetSpriteBasedOnUrl(image, kPoster);
    PumpUntil([&] { return image->GetSprite() != placeholder; });
    const Shared<Sprite> poster = image->GetSprite();
    LetAnAnswerArrive(kMissing);
    EXPECT_EQ(image->GetSprite(), poster) << "the replaced address's failure is not this image's";

    const Ref<Image> other = Spawn<Image>("other");
    other->SetSprite(placeholder);
    // Two images wait under one popup, one for a picture and one for a failure, so hiding must end
    // the interest in both answers.
    popup->SetSpriteBasedOnUrl(other, kPoster);
    popup->SetSpriteBasedOnUrl(image, kMissing);
    popup->Hide();
    // Both answers are waited for, since otherwise unchanged sprites might only mean that the
    // downloads were still on their way.
    LetAnAnswerArrive(kPoster);
    LetAnAnswerArrive(kMissing);
    EXPECT_EQ(other->GetSprite(), placeholder);
    EXPECT_EQ(image->GetSprite(), poster);
}

}  // namespace
}  // namespace Brantel::Vovezur
