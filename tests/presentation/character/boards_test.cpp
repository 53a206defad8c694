/*
 * Boots the game and takes hoverboards through loading, dressing with upgrades, thumbnails,
 * previews and the menu courier's ride. A loader fetches a board's prefab and upgrade configs and
 * must finish before a board controller can be placed, or before upgrades can be picked by id. The
 * later tests repeat that order through the menu character: load the courier, load the board, show
 * it with its upgrades, prepare, then play the preview. Loading takes frames, so the tests wait on
 * a flag set by a listener or on a state they can poll.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_type.h"
#include "meta/shop/products/product_data.h"
#include "platform/animation/animator.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/transform.h"
#include "presentation/boards/board_controller.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/character/character_animator_constants.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_props_controller.h"
#include "presentation/menu/menu_character.h"
#include "presentation/menu/mesh_preview.h"
#include "presentation/menu/render_images.h"
#include "runner/powers/boards/menu_teleport_effect_controller.h"
#include "runner/powers/boards/run_board_controller.h"
#include "tests/support/game/game_fixture.h"
#include "ui/widgets/effects/render_image.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

TEST(BoardIds, AreLowerCaseAndSkipEveryDefaultUpgrade) {
    // The ids that reach the asset manager are lower case whatever case the board and upgrade
    // names come in.
    EXPECT_EQ(HoverboardLoader::BoardPrefabId("Kite", BoardPurpose::Thumbnail), "board_kite_thumbnail");
    EXPECT_EQ(HoverboardLoader::UpgradeConfigId("Kite", "Deluxe"), "upgrade_kite_deluxe");
    // The match is on the end of the name and is case-sensitive: notdefault is skipped, while
    // Default, with its capital, is kept and would be loaded.
    for (const char* skipped : {"", "default", "notdefault"}) {
        EXPECT_TRUE(HoverboardLoader::SkipsUpgrade(skipped)) << skipped;
    }
    for (const char* kept : {"deluxe", "Default"}) {
        EXPECT_FALSE(HoverboardLoader::SkipsUpgrade(kept)) << kept;
    }
}

/// The booted game, for its asset manager and game data.
class Boards : public GameFixture {
protected:
    void SetUp() override { Boot(); }

    Shared<HoverboardLoader> Load(const char* board, BoardPurpose purpose, std::vector<std::string> upgrades) {
        bool done = false;
        // Both listeners set the same flag, so the wait ends however the load turns out. Callers
        // must ask IsLoaded for the outcome.
        auto loader =
            MakeShared<HoverboardLoader>(board, purpose, std::move(upgrades), Listener<>([&done] { done = true; }),
                                         Listener<>([&done] { done = true; }));
        loader->Load();
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return loader;
    }
};

TEST_F(Boards, TheLoadedUpgradesAreMatchedByTheirWholeId) {
    const Shared<HoverboardLoader> loader = Load("kite", BoardPurpose::Menu, {"deluxe", "", "default"});
    ASSERT_TRUE(loader->IsLoaded());
    // Three upgrade ids were passed in, but default is skipped and so adds no config; what remains
    // is deluxe.
    ASSERT_EQ(loader->BoardUpgradeConfigs().size(), 1u);
    // Case is ignored when selecting among loaded configs, although the whole id has to match.
    EXPECT_EQ(loader->GetLoadedUpgradeConfigs({"DELUXE"})->size(), 1u);
    // Neither the end of a name nor an empty id selects a config.
    EXPECT_TRUE(loader->GetLoadedUpgradeConfigs({"luxe"})->empty());
    EXPECT_TRUE(loader->GetLoadedUpgradeConfigs({""})->empty());

    // After Release the answer is no value at all, which differs from the empty lists above: those
    // mean that the loader has its configs and none matched.
    loader->Release();
    EXPECT_FALSE(loader->GetLoadedUpgradeConfigs({"deluxe"}).has_value());
    EXPECT_EQ(loader->BoardController(), nullptr);
}

TEST_F(Boards, AnUpgradeReplacesTheBaseLookAndTheSameUpgradesKeepTheBoard) {
    const Shared<HoverboardLoader> loader = Load("puffer", BoardPurpose::Run, {"deluxe"});
    // The board is placed under a holder of its own, and InstantiateAt hands it back already
    // dressed with the loader's upgrades.
    const Ref<BoardController> board = loader->InstantiateAt(SceneObject::Create("holder")->GetTransform());
    ASSERT_TRUE(board);
    // The upgrade's look stands in for the base model, so the base is switched off but stays in
    // place, ready to be switched on again.
    EXPECT_FALSE(board->OptionalBaseModel()->IsActiveSelf());
    // The deluxe look, and the trail that only a run board carries.
    ASSERT_EQ(board->CurrentAdditions().size(), 2u);
    EXPECT_TRUE(board->CurrentAdditions()[1]->Name().starts_with("board_deluxe_trail"));
    // The loader's own configs are those the board wears, so nothing needs doing; an empty list
    // differs from them and asks for a refresh.
    EXPECT_FALSE(board->NeedsRefresh(loader->BoardUpgradeConfigs()));
    EXPECT_TRUE(board->NeedsRefresh({}));

    // Initialising again with no upgrades must undo the first dressing: the additions go and the
    // base model returns. Without that, a board used twice would show both looks.
    board->Initialize({});
    EXPECT_TRUE(board->OptionalBaseModel()->IsActiveSelf());
    EXPECT_TRUE(board->CurrentAdditions().empty());
}

TEST_F(Boards, TheRunRideComesFromTheBestRankedUpgradeWithOneElseFromTheBoard) {
    const Shared<HoverboardLoader> loader = Load("puffer", BoardPurpose::Run, {});
    const Ref<RunBoardController> board = loader->BoardController().As<RunBoardController>();
    ASSERT_TRUE(board);
    // Each config with a ride gets a new animation object, so comparing pointers below tells first
    // from second even though their contents are alike.
    const auto config = [](int priority, bool withRide) {
        auto made = MakeShared<BoardUpgradeConfig>();
        made->AnimationPriority = priority;
        if (withRide) made->RunAnimationData = MakeShared<HoverboardAnimationData>();
        return made;
    };
    const Shared<BoardUpgradeConfig> first = config(0, true), second = config(0, true), higher = config(2, true),
                                     rideless = config(5, false);
    struct Case {
        std::vector<Shared<BoardUpgradeConfig>> configs;
        Shared<HoverboardAnimationData> expected;
    };
    // The board's own ride, returned when no upgrade offers one, serves as the expected value of
    // the fallback case.
    const Shared<HoverboardAnimationData> own = board->GetRunAnimationData({});
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Name(), "board_ride_default");
    // The first case gives the highest rank, 5, to a config without a ride and adds a null, and
    // both are passed over. In the second, two configs tie at rank 0 and the earlier wins. In the
    // third, rank 2 wins from the middle of the list.
    for (const Case& c : {Case{{rideless, nullptr}, own}, Case{{first, second}, first->RunAnimationData},
                          Case{{first, higher, second}, higher->RunAnimationData}}) {
        EXPECT_EQ(board->GetRunAnimationData(c.configs), c.expected) << c.configs.size() << " configs";
    }
}

TEST_F(Boards, AFailedPartFailsTheWholeLoad) {
    // The kite board loads in the other tests, so the failure here comes from the upgrade alone,
    // and the loader names the id that could not be found.
    const Shared<HoverboardLoader> loader = Load("kite", BoardPurpose::Menu, {"golden"});
    EXPECT_FALSE(loader->IsLoaded());
    EXPECT_EQ(loader->GetFirstFailed(), "upgrade_kite_golden");
}

TEST_F(Boards, AThumbnailRendererUsedAgainShowsTheNewRewardsBoard) {
    const Ref<SceneObject> widget = SpawnJson(R"({ "components": { "RawImage": {}, "TextureLoader": {},
        "HoverboardThumbnailRenderer": { "loader": ".", "rawImage": "." } } })");
    const Ref<HoverboardThumbnailRenderer> thumbnail = widget->GetComponent<HoverboardThumbnailRenderer>();
    // One reward id carries both parts: the text before the dot is the board and the text after it
    // the upgrade.
    thumbnail->SetData(RewardItemData::Create(RewardType::Hoverboard, "kite.deluxe"));
    EXPECT_EQ(thumbnail->Identifier(), BoardUpgradeIdentifier("kite", "deluxe"));
    // The second reward arrives before any frame has run, so the request for the first may still
    // be open. The identifier must change at once and not wait for a load.
    thumbnail->SetData(RewardItemData::Create(RewardType::Hoverboard, "puffer"));
    EXPECT_EQ(thumbnail->Identifier().Board, "puffer");
    RunFrames(5);
    // This shows that some texture has arrived; which board it pictures is covered by the
    // identifier above.
    EXPECT_TRUE(widget->GetComponent<RawImage>()->MainTexture());
}

TEST_F(Boards, ABoardPictureShowsItsLoadingStateUntilTheBoardIsShownAndKeepsItWhenTheBoardFailsToLoad) {
    const Ref<SceneObject> widget = SpawnJson(R"({ "size": 300, "components": { "RenderImage": {},
        "HoverboardRenderImage": { "renderImage": ".:RenderImage", "boardModelRoot": "modelRoot:Transform",
                                   "boardPurpose": "Thumbnail", "thinkingOverlay": "loading" } },
        "children": { "modelRoot": { "size": 0 }, "loading": { "size": 100, "active": false } } })");
    const Ref<HoverboardRenderImage> board = widget->GetComponent<HoverboardRenderImage>();
    const Ref<RenderImage> picture = widget->GetComponent<RenderImage>();
    const Ref<SceneObject> loading = widget->Find("loading");
    const OffscreenRenderRig rig = MakeBoardRenderRig("TestBoardRig");
    // The camera and models root belong to a rig outside the widget, and are handed over before
    // the first board is asked for.
    board->SetRenderElements(rig.Camera, rig.ModelsRoot);

    board->ShowBoard(BoardUpgradeIdentifier("kite"));
    EXPECT_TRUE(board->IsLoading());
    EXPECT_TRUE(loading->IsActiveSelf());
    EXPECT_TRUE(picture->IsEnabled()) << "the picture stays as it was while the board loads";
    // Shown stays null until the model stands in the scene, which makes it the signal to wait for.
    // The loading flag and overlay must have cleared by the same moment.
    ASSERT_TRUE(RunUntil([&] { return board->Shown() != nullptr; }));
    EXPECT_FALSE(board->IsLoading());
    EXPECT_FALSE(loading->IsActiveSelf());
    // The picture points at the board's own scene object, so a new board needs a new target.
    EXPECT_EQ(picture->Target(), &board->Shown()->GetObject());

    // An upgrade that does not exist fails the whole load: the loading state stays, and nothing else is said.
    picture->SetEnabled(false);
    // The picture was switched off by hand just before, so the check below proves that a failed
    // load does not switch it on.
    board->ShowBoard(BoardUpgradeIdentifier("kite"), {"golden"});
    RunFrames(30);
    // The kite shown a moment ago is gone too: asking for a new board drops the old one even if
    // the new one cannot be loaded.
    EXPECT_EQ(board->Shown(), nullptr);
    EXPECT_TRUE(board->IsLoading());
    EXPECT_TRUE(loading->IsActiveSelf());
    EXPECT_FALSE(picture->IsEnabled());

    // Cleanup is what ends the loading state here, since the failed load left it on.
    board->Cleanup();
    EXPECT_FALSE(board->IsLoading());
    EXPECT_FALSE(picture->IsEnabled());
}

// Makes a bundle of a single reward. The product type is the same for each call, so a different
// answer from the preview has to come from the item inside.
Shared<ProductData> ProductOf(RewardType type, const char* id) {
    auto product = MakeShared<ProductData>();
    product->Id = std::string("test_") + id;
    product->ProductType = ProductType::Bundle;
    product->Items.push_back(RewardItemData::Create(type, id));
    return product;
}

// The not-enough-event-coins popup's preview: a courier or a board stands as a model in the popup's own render
// scene; anything else has no model, and a preview used again does not keep the last product's.
TEST_F(Boards, TheItemPreviewShowsTheProductsCourierOrBoardAndNothingElse) {
    const Ref<SceneObject> widget = SpawnJson(R"({ "extends": "mesh_item_preview" })");
    const Ref<MeshPreviewController> preview = widget->GetComponent<MeshPreviewController>();
    const Ref<SceneObject> board = &preview->BoardWidget()->GetObject();
    const Ref<SceneObject> courier = &preview->CharacterWidget()->GetObject();
    const OffscreenRenderRig rig = MakeBoardRenderRig("TestPreviewRig");
    preview->SetRenderRig(rig.Camera, rig.ModelsRoot);

    // The two Upgrade rows give opposite answers, so the reward type alone does not decide; the
    // item's id matters as well. CanShow is static and is asked before anything is shown.
    for (const auto& [type, id, shown] :
         {std::tuple{RewardType::Hoverboard, "kite", true}, std::tuple{RewardType::Character, "zuzka", true},
          std::tuple{RewardType::Upgrade, "token_multiplier_high", true},
          std::tuple{RewardType::Upgrade, "score_multiplier", false}, std::tuple{RewardType::Currency, "Keys", false},
          std::tuple{RewardType::LootBox, "season_mystery_box", false}}) {
        EXPECT_EQ(MeshPreviewController::CanShow(*ProductOf(type, id)), shown) << id;
    }

    preview->ShowFromRewardItem(*ProductOf(RewardType::Hoverboard, "kite"));
    EXPECT_TRUE(board->IsActiveSelf());
    EXPECT_FALSE(courier->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return preview->BoardWidget()->Image().Shown() != nullptr; }));
    EXPECT_EQ(preview->BoardWidget()->Image().CurrentBoard(), BoardUpgradeIdentifier("kite"));
    // Walks up from the board to the top of its hierarchy, where the parent is null, and notes
    // whether the rig's models root was passed on the way. The board may sit several levels below
    // that root.
    bool inRig = false;
    for (Ref<Transform> at = &preview->BoardWidget()->Image().Shown()->GetTransform(); at; at = at->Parent()) {
        inRig = inRig || at == rig.ModelsRoot;
    }
    EXPECT_TRUE(inRig) << "the board stands in the popup's render scene";

    // Clearing must forget the board as well as hide its widget, or the next product could start
    // from the last one's identifier.
    preview->Clear();
    EXPECT_FALSE(board->IsActiveSelf());
    EXPECT_EQ(preview->BoardWidget()->Image().CurrentBoard(), BoardUpgradeIdentifier::None());

    preview->ShowFromRewardItem(*ProductOf(RewardType::Character, "zuzka"));
    EXPECT_TRUE(courier->IsActiveSelf());
    EXPECT_FALSE(board->IsActiveSelf());
    // The courier is checked without waiting for its model: the widget records whom it was asked
    // for straight away.
    EXPECT_EQ(preview->CharacterWidget()->Image().CurrentCharacter().Character, "zuzka");

    preview->Clear();
    preview->ShowFromRewardItem(*ProductOf(RewardType::Currency, "Keys"));
    EXPECT_FALSE(courier->IsActiveSelf());
    EXPECT_FALSE(board->IsActiveSelf());
    rig.Object->Destroy();
}

/// A menu character, as a screen holds one.
class MenuCourier : public Boards {
protected:
    // GoogleTest calls only the most derived SetUp, so the base has to be called by hand. It comes
    // first because it boots the game that the menu character is spawned into.
    void SetUp() override {
        Boards::SetUp();
        _character = SpawnJson(R"({ "extends": "menu_character" })")->GetComponent<MenuCharacter>();
    }

    // Asks for the animator afresh on each call and dereferences it without a check, so the
    // graphics must have one by then.
    Animator& TheAnimator() { return *_character->CharacterGraphics()->Animator(); }

    Ref<MenuCharacter> _character;
};

// The second request follows the first with no frame between them, so orlo is still outstanding
// when pell is asked for. The dropped request's listener must stay silent, not merely report late.
TEST_F(MenuCourier, OnlyTheLatestRequestIsShownAndHeardOf) {
    std::vector<std::string> heard;
    _character->LoadAndShowCharacter("orlo", "gala", OutfitVisualMode::Menu, true,
                                     Listener<>([&heard] { heard.push_back("orlo"); }));
    _character->LoadAndShowCharacter("pell", "", OutfitVisualMode::Menu, true,
                                     Listener<>([&heard] { heard.push_back("pell"); }));
    // A listener does not run inside the request itself, even for the latest one; callers can
    // finish their own set-up first.
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(RunUntil([&heard] { return !heard.empty(); }));
    // Extra frames give the replaced request a chance to report, so that a late orlo would be
    // caught.
    RunFrames(10);
    EXPECT_EQ(heard, std::vector<std::string>{"pell"});
    EXPECT_EQ(_character->CharacterGraphics()->MainRenderer()->SharedMesh(), Assets::Load<Mesh>("pell_default#body"));
    // With the outfit's own animator, the default pose takes a breath.
    EXPECT_TRUE(TheAnimator().GetBool(CharacterAnimatorConstants::ParamTrigger_EventBreath) ||
                TheAnimator().CurrentState(0).IsName("Breathe"));
}

TEST_F(MenuCourier, ABoardPreviewPlaysTheDeluxeIntroOnTheBoardLayer) {
    bool shown = false;
    _character->LoadAndShowCharacter("zuzka", "default", OutfitVisualMode::Menu, true,
                                     Listener<>([&] { shown = true; }));
    ASSERT_TRUE(RunUntil([&] { return shown; }));
    bool loaded = false;
    // The board is loaded after the courier has been shown, and loading does not show it: that
    // takes the separate call below, which picks among the upgrades loaded here.
    _character->LoadHoverboard("kite", {"deluxe"}, Listener<>([&] { loaded = true; }));
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    _character->ShowHoverboardWithUpgrades({"deluxe"});
    ASSERT_TRUE(_character->BoardController());
    EXPECT_FALSE(_character->MenuHoverboardControllers().empty());
    // Preparing only readies the animator for the board: the model was initialised when it was shown.
    int initialised = 0;
    // Registered after the board was shown, so the count starts at zero and takes in only what
    // Prepare causes.
    _character->OnInitializeComplete.Add(_character.Get(), [&initialised] { ++initialised; });
    _character->PrepareForHoverboardPreview();
    EXPECT_EQ(initialised, 0);
    // The handler refers to a local counter, while the character belongs to the fixture and lives
    // longer than this body. It is removed before the counter goes.
    _character->OnInitializeComplete.RemoveAll(_character.Get());
    _character->PlayHoverboardPreviewAnimation();

    const int layer = TheAnimator().LayerIndex(CharacterAnimatorConstants::Layer_Hoverboard);
    // The board layer is at full weight as soon as the preview is asked to play, before another
    // frame; the intro state is reached within the frames that follow.
    EXPECT_EQ(TheAnimator().LayerWeight(layer), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return TheAnimator().CurrentState(layer).IsName("HoverboardPreviewIntro"); }, 30));
    // The deluxe board weighs its spin three to one: the choice is one of its two listed clips.
    const int chosen = TheAnimator().GetInteger("BoardIntroVariant");
    EXPECT_TRUE(chosen == 0 || chosen == 1);

    // The same upgrades again keep the board that is shown.
    const Ref<BoardController> before = _character->PropsController()->BoardController;
    _character->ShowHoverboardWithUpgrades({"deluxe"});
    // Comparing the references shows that this is the same board and not an equal one built again.
    EXPECT_EQ(_character->PropsController()->BoardController, before);
}

TEST_F(MenuCourier, OnTheZipperTheCourierWarpsAwayWithItsShadowInItsIntroAndComesBackWhole) {
    bool shown = false;
    _character->LoadAndShowCharacter("zuzka", "default", OutfitVisualMode::Menu, true,
                                     Listener<>([&] { shown = true; }));
    ASSERT_TRUE(RunUntil([&] { return shown; }));
    bool loaded = false;
    _character->LoadHoverboard("zipper", {}, Listener<>([&] { loaded = true; }));
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    _character->ShowHoverboardWithUpgrades({});
    const Ref<SceneObject> board = _character->PropsController()->CurrentHoverboard();
    ASSERT_TRUE(board);
    // The effect sits on the board, not on the courier, so it can be looked up only once the board
    // stands on the character.
    const Ref<MenuTeleportEffectController> warp = board->GetComponentInChildren<MenuTeleportEffectController>();
    ASSERT_TRUE(warp);
    // Reads the first material's name at each call, so the same lambda serves before, during and
    // after the warp.
    const auto bodyMaterial = [this] {
        return _character->CharacterGraphics()->MainRenderer()->SharedMaterials().front()->Name();
    };
    // Taken before the preview plays, as the effect replaces the material and this is the name it
    // has to bring back.
    const std::string own = bodyMaterial();
    _character->PrepareForHoverboardPreview();
    _character->PlayHoverboardPreviewAnimation();

    const Transform& model = _character->CharacterGraphics()->GetTransform();
    // At Invisible three changes hold together: the model is squashed to no height, its body wears
    // the glow material and its shadow is off. All three have to be undone by the time the state
    // is back to None.
    ASSERT_TRUE(RunUntil([&] { return warp->State() == TeleportEffectState::Invisible; }, 120));
    EXPECT_NEAR(model.LocalScale().y, 0, 1e-4);
    EXPECT_EQ(bodyMaterial(), "teleport_glow");
    const Ref<SceneObject> shadow = _character->GetObject().Find("shadow");
    EXPECT_FALSE(shadow->IsActiveSelf());
    // Waiting for Appearing before None shows that the courier comes back through the second half
    // of the effect and is not simply reset.
    ASSERT_TRUE(RunUntil([&] { return warp->State() == TeleportEffectState::Appearing; }, 60));
    ASSERT_TRUE(RunUntil([&] { return warp->State() == TeleportEffectState::None; }, 60));
    EXPECT_NEAR(model.LocalScale().y, 1, 1e-4);
    EXPECT_EQ(bodyMaterial(), own);
    EXPECT_TRUE(shadow->IsActiveSelf());
}

TEST_F(MenuCourier, OnTheDeluxeCometTheCourierGoesThroughDiamondsThatStepThroughTheirColours) {
    bool shown = false;
    _character->LoadAndShowCharacter("zuzka", "default", OutfitVisualMode::Menu, true,
                                     Listener<>([&] { shown = true; }));
    ASSERT_TRUE(RunUntil([&] { return shown; }));
    bool loaded = false;
    _character->LoadHoverboard("comet", {"deluxe"}, Listener<>([&] { loaded = true; }));
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    _character->ShowHoverboardWithUpgrades({"deluxe"});
    const Ref<SceneObject> board = _character->PropsController()->CurrentHoverboard();
    ASSERT_TRUE(board);
    const Ref<MenuTeleportEffectController> warp = board->GetComponentInChildren<MenuTeleportEffectController>();
    // The cast gives null for the plain effect, so this makes sure that the deluxe board brings
    // the variant that changes colours.
    ASSERT_TRUE(warp.As<ColorChangingMenuTeleportEffectController>());
    // The loaded asset itself is read below, so the effect writes its offset to the material that
    // everyone loading this name shares, not to a copy.
    const Shared<Material> prism = Assets::Load<Material>("prism_warp_glow");
    const Ref<SceneObject> shadow = _character->GetObject().Find("shadow");
    const Ref<SkinnedMeshRenderer> body = _character->CharacterGraphics()->MainRenderer();

    // The texture moves a quarter further with each preview: 0.25 in the first round, 0.5 in the
    // second. The step is already made when the courier starts to disappear.
    for (const float offset : {0.25f, 0.5f}) {
        _character->PrepareForHoverboardPreview();
        _character->PlayHoverboardPreviewAnimation();
        // Disappearing is awaited before None, because None is also the state that the previous
        // round ended in.
        ASSERT_TRUE(RunUntil([&] { return warp->State() == TeleportEffectState::Disappearing; }, 120));
        // This variant switches the body's renderer off, where the zipper's effect scales the
        // model down and swaps its material.
        EXPECT_FALSE(body->IsEnabled());
        EXPECT_FALSE(shadow->IsActiveSelf());
        EXPECT_FLOAT_EQ(prism->MainTextureOffset().x, offset);
        ASSERT_TRUE(RunUntil([&] { return warp->State() == TeleportEffectState::None; }, 120));
        EXPECT_TRUE(body->IsEnabled());
        EXPECT_TRUE(shadow->IsActiveSelf());
        RunSeconds(2);
    }
    // Put away, the board takes its colours back to the first.
    _character->GetObject().SetActive(false);
    // No frame runs after the character is deactivated, so the reset happens on the spot. It
    // matters because the material is shared and would otherwise carry the last offset into its
    // next use.
    EXPECT_EQ(prism->MainTextureOffset(), Vector2(0, 0));
}

}  // namespace
}  // namespace Brantel::Testing
