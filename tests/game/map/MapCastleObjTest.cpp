#include "content/bundles/Bundles.h"
#include "content/sound/SoundManager.h"
#include "core/constants/ColorConstants.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceBadge.h"
#include "game/map/CastleSlot.h"
#include "game/map/MapCastleObj.h"
#include "game/map/MapCellVO.h"
#include "game/war/ThroneTitleIco.h"
#include "tests/game/map/MapObjFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OutsideTexts.h"

namespace {

using maptest::HexLayerFixture;
using maptest::ICE;
using maptest::On;
constexpr int32_t SKIN = 5;

class MapCastleObjTest : public HexLayerFixture {
protected:
    void SetUp() override
    {
        HexLayerFixture::SetUp();
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        city->City.from_world_id = 1;
        for (const char* path : { "Map/map_city/1-6", "Map/map_city/6-18", "Map/map_city/19-30", "Map/map_city/31-40", "Effects/Safety/map_safety" })
            engine::Resources::Register<engine::Texture>(path, Texture(path));
        castle = MapCache::Instance().Spawn("Castle", 1)->GetComponent<MapCastleObj>();
    }
    void TearDown() override
    {
        if (sounds)
            engine::SceneObject::DestroyImmediate(sounds->ObjectPtr());
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        HexLayerFixture::TearDown();
    }
    std::shared_ptr<engine::Texture2D> Texture(const std::string& path)
    {
        auto t = std::make_shared<engine::Texture2D>(4, 4);
        t->SetName(path);
        engine::Resources::Register<engine::Texture2D>(path, t);
        return t;
    }
    // A castle of the player's kingdom; in view unless told otherwise.
    std::shared_ptr<ZRClient::MapCellVO> Cell(int32_t level, std::vector<int32_t> states = {}, bool inView = true)
    {
        // Another kingdom's cells are out of view.
        auto r = std::make_shared<ZRClient::MapCellVO>(40, 50, inView ? 1 : 2);
        r->obj_type = static_cast<int32_t>(MapTypeConstants::CITY);
        r->type = inView ? ICE : 1;
        r->level = level;
        r->playerId = 99;
        r->playerName("Rival");
        r->from_world_id = 1;
        if (!states.empty())
            r->states = std::move(states);
        return r;
    }
    static std::string Entries(const std::vector<engine::Weak<engine::SceneObject>>& list)
    {
        std::string out;
        for (const auto& e : list)
            if (e.Get()->ActiveSelf())
                out += e.Get()->Name() + " ";
        return out;
    }
    // The castle pieces drawn and the texture folder they draw with.
    std::string Pieces() const
    {
        std::string out;
        for (const auto& weak : castle->castle.Get()->rendererList)
            if (auto r = weak.Get(); r->Enabled())
                out += r->Object()->Name() + "@" + (r->Material()->MainTexture() ? r->Material()->MainTexture()->Name() : "none") + " ";
        return out;
    }
    std::shared_ptr<engine::Material> SkinMaterial() const { return castle->skin.Get()->Material(); }

    std::shared_ptr<MapCastleObj> castle;
    std::shared_ptr<SoundManager> sounds;
};

TEST_F(MapCastleObjTest, TheLevelPicksPiecesAnimationsTitlePlaceAndBadge)
{
    struct Case {
        int32_t level, skin;
        const char* pieces;
        const char* flags;
        engine::Vector3 title;
        const char* badge;
        int32_t height;
        engine::Vector3 badgeAt, groupAt;
    };
    const Case cases[] = {
        { 30, 0, "wall3@Map/map_city/19-30 keep6@Map/map_city/19-30 ", "19-30 ", { 4.5f, 0, 154.2f }, "ico_maplevelbg", 48, { 0, 1, 0 }, { -30.3f, 3, -52.8f } },
        { 31, 0, "wall4@Map/map_city/31-40 keep7@Map/map_city/31-40 ", "31-40 ", { 4.5f, 0, 154.2f }, "ico_maplevelbg2", 51, { -3.9f, 1, 7 }, { -48.1f, 3, -58.7f } },
        { 12, SKIN, "", "", { 17.5f, 0, 128.9f }, "ico_maplevelbg", 48, { 0, 1, 0 }, { -48.1f, 3, -58.7f } },
        { 6, 0, "wall1@Map/map_city/1-6 keep2@Map/map_city/1-6 ", "1-6 ", { 6.1f, 0, 103.6f }, "ico_maplevelbg", 48, { 0, 1, 0 }, { -30.3f, 3, -52.8f } },
        { 7, 0, "keep2@Map/map_city/6-18 wall2@Map/map_city/6-18 ", "7-18 ", { 16.6f, 0, 118.4f }, "ico_maplevelbg", 48, { 0, 1, 0 }, { -30.3f, 3, -52.8f } },
    };
    const auto skinTexture = Texture("Textures/localbundle/castle_skin_5");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto cell = Cell(c.level);
        cell->skin = c.skin;
        castle->Show(cell, -1);
        app.Step();
        EXPECT_EQ(Pieces(), c.pieces);
        EXPECT_EQ(Entries(castle->flagAnis), c.flags);
        EXPECT_EQ(castle->title.Get()->Object()->LocalPosition(), c.title);
        auto bg = castle->levelBG.Get();
        EXPECT_EQ(bg->SpriteName(), c.badge);
        EXPECT_EQ(bg->Height(), c.height);
        EXPECT_EQ(bg->Width(), 40);
        EXPECT_EQ(bg->Object()->LocalPosition(), c.badgeAt);
        EXPECT_EQ(castle->lblGroup.Get()->LocalPosition(), c.groupAt);
        EXPECT_EQ(castle->lblLevel.Get()->Text(), std::to_string(c.level));
        EXPECT_EQ(On(castle->skin), c.skin > 0);
        EXPECT_EQ(SkinMaterial()->MainTexture(), c.skin > 0 ? skinTexture : nullptr);
    }
    EXPECT_EQ(Entries(castle->waterAnis), "1-18 ");
    EXPECT_EQ(castle->Object()->Name(), "City");
}

TEST_F(MapCastleObjTest, StatesShowProtectionTitleAndFire)
{
    gds->SetGDSText(GDS::GDS_title, "ID,NAME,ICON_NAME,BUFF,CLASS\n2,title.2,ico_title_chancellor,0,0\n3,title.3,ico_title_marshal,0,0\n");
    castle->Show(Cell(10, { 3, 8, 2 }), -1);
    auto mask = castle->safeMask.Get();
    EXPECT_TRUE(mask->Object()->ActiveSelf());
    EXPECT_EQ(mask->Material()->MainTexture()->Name(), "Effects/Safety/map_safety");
    EXPECT_EQ(mask->Object()->LocalPosition(), (engine::Vector3 { 4.4f, 2, 1.2f }));
    EXPECT_EQ(mask->Object()->LocalScale(), (engine::Vector3 { 256, 1, 256 }));
    EXPECT_TRUE(On(castle->titleGroup));
    EXPECT_EQ(castle->title.Get()->title, 2);
    EXPECT_TRUE(On(castle->fire));

    castle->Show(Cell(10, { 7, 9 }), -1);
    EXPECT_FALSE(mask->Object()->ActiveSelf());
    EXPECT_FALSE(On(castle->fire));
    EXPECT_TRUE(On(castle->titleGroup));
    EXPECT_EQ(castle->title.Get()->title, 3) << "a later title replaces an earlier one";
    EXPECT_EQ(castle->title.Get()->icon.Get()->SpriteName(), "ico_title_marshal") << "the icon of the title's row";

    castle->Show(Cell(10, { 3, 7 }, false), -1);
    EXPECT_FALSE(mask->Object()->ActiveSelf()) << "out of view: no mask, title or name";
    EXPECT_FALSE(On(castle->titleGroup));
    EXPECT_FALSE(On(castle->lblName));
    EXPECT_FALSE(castle->lblGroup.Get()->ActiveSelf());
}

TEST_F(MapCastleObjTest, TheOtherKingdomMarkerDependsOnTheKingdomViewed)
{
    auto foreign = Cell(10);
    foreign->from_world_id = 2;
    ZRGameVO::CurrentKid = 2;
    castle->Show(foreign, -1);
    EXPECT_TRUE(On(castle->kvkTag)) << "a foreign castle while the player looks at a foreign kingdom";
    ZRGameVO::CurrentKid = 1;
    castle->Show(foreign, -1);
    EXPECT_FALSE(On(castle->kvkTag)) << "the player's home kingdom is shown";

    ZRGameVO::CurrentKid = 2;
    auto mine = Cell(10);
    mine->playerId = maptest::ME;
    mine->from_world_id = 2;
    castle->Show(mine, -1);
    EXPECT_FALSE(On(castle->kvkTag)) << "the player's own castle";
    castle->Show(Cell(10), -1);
    EXPECT_FALSE(On(castle->kvkTag)) << "a castle from the player's home kingdom";
    EXPECT_FALSE(On(castle->kingSafetyEffect));
}

TEST_F(MapCastleObjTest, TheNameTellsTheOwnersRelation)
{
    struct Case {
        int32_t playerId;
        int64_t alliance;
        const char* text;
        const char* dot;
        engine::Color colour, outline;
        bool badge;
    };
    const Case cases[] = {
        { maptest::ME, maptest::MY_ALLIANCE, "(TAG)common.mycastle", "common_green_p", RgbColor(0xD38D12), RgbColor(0x061B12), true },
        { 99, maptest::MY_ALLIANCE, "(TAG)Rival", "common_blue_point", RgbColor(0x8FAFC1), RgbColor(0x071B27), true },
        { 99, 0, "Rival", "common_red_point", RgbColor(0x8FAFC1), RgbColor(0x071B27), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto cell = Cell(10);
        cell->playerId = c.playerId;
        cell->alliance_id = c.alliance;
        cell->alliance_tag = "TAG";
        cell->alliance_icon = "010203";
        castle->Show(cell, -1);
        auto name = castle->lblName.Get();
        EXPECT_TRUE(name->Object()->ActiveSelf());
        EXPECT_EQ(name->Text(), c.text);
        EXPECT_EQ(name->GetColor(), c.colour);
        EXPECT_EQ(name->EffectColor(), c.outline);
        EXPECT_EQ(castle->flag.Get()->SpriteName(), c.dot);
        EXPECT_EQ(On(castle->badge), c.badge);
    }
    EXPECT_FALSE(castle->showName(MapTypeConstants::MONSTER));
    EXPECT_FALSE(castle->showName(MapTypeConstants::NONE));
}

TEST_F(MapCastleObjTest, ACastlesOwnerAndTagPrintAsTyped)
{
    for (const auto& typed : testsupport::OUTSIDE_TEXTS)
        for (int64_t alliance : { int64_t { 0 }, int64_t { 77 } }) {
            SCOPED_TRACE(typed + (alliance ? " with tag" : ""));
            auto cell = Cell(10);
            cell->playerName(typed);
            cell->alliance_id = alliance;
            cell->alliance_tag = typed;
            castle->Show(cell, -1);
            const auto& label = *castle->lblName.Get();
            EXPECT_EQ(testsupport::Printed(label), alliance ? "(" + typed + ")" + typed : typed);
            EXPECT_TRUE(testsupport::PrintsAsTyped(label, typed));
        }
}

TEST_F(MapCastleObjTest, ACastleWithoutOwnerNameDrawsNoName)
{
    castle->Show(Cell(10), -1);
    ASSERT_EQ(castle->lblName.Get()->Text(), "Rival");
    auto nameless = Cell(10);
    nameless->playerName("");
    castle->Show(nameless, -1);
    EXPECT_FALSE(castle->showName(MapTypeConstants::CITY));
    EXPECT_EQ(castle->lblName.Get()->Text(), "Rival") << "no name text set";
    EXPECT_FALSE(On(castle->lblName)) << "nor the name of the castle shown before";
}

TEST_F(MapCastleObjTest, ASkinPreviewLastsUntilCancelled)
{
    const auto skinTexture = Texture("Textures/localbundle/castle_skin_9");
    castle->Show(Cell(20), -1);
    castle->PriviewSkin(9);
    app.Step();
    EXPECT_TRUE(On(castle->skin));
    EXPECT_EQ(SkinMaterial()->MainTexture(), skinTexture);
    EXPECT_EQ(Pieces(), "");
    EXPECT_EQ(Entries(castle->effets), "");
    castle->CancelPreviewSkin();
    EXPECT_FALSE(On(castle->skin));
    EXPECT_EQ(SkinMaterial()->MainTexture(), nullptr);
    EXPECT_EQ(Pieces(), "keep4@Map/map_city/19-30 wall3@Map/map_city/19-30 ");
    EXPECT_EQ(Entries(castle->effets), "19-30 ");

    // A skin that never arrives leaves the skin picture bare.
    castle->PriviewSkin(404);
    app.Step();
    EXPECT_TRUE(On(castle->skin));
    EXPECT_EQ(SkinMaterial()->MainTexture(), nullptr);
}

TEST_F(MapCastleObjTest, AnAnimationNotNamedByLevelsIsSkippedAndLoggedOnce)
{
    LogCapture log;
    castle->flagAnis[0].Get()->SetName("banner");
    castle->Show(Cell(3), -1);
    castle->Show(Cell(3), -1);
    EXPECT_EQ(log.Count("banner"), 1);
    EXPECT_EQ(Entries(castle->flagAnis), "");
    castle->Show(Cell(8), -1);
    EXPECT_EQ(Entries(castle->flagAnis), "7-18 ");
}

TEST_F(MapCastleObjTest, ColourMoveAndHide)
{
    const engine::Color grey { 0.5f, 0.5f, 0.5f, 1 };
    castle->Show(Cell(10, { 2, 3, 7 }), -1);
    castle->UpdateColor(grey);
    EXPECT_EQ(castle->castle.Get()->rendererList.front().Get()->Material()->GetColor(), grey);
    auto skinned = Cell(10);
    skinned->skin = SKIN;
    castle->Show(skinned, -1);
    castle->UpdateColor(engine::Color { 1, 0, 0, 1 });
    EXPECT_EQ(SkinMaterial()->GetColor(), (engine::Color { 1, 0, 0, 1 }));
    EXPECT_EQ(castle->castle.Get()->rendererList.front().Get()->Material()->GetColor(), grey);

    auto* body = castle->castle.Get()->Object();
    const auto rest = body->LocalPosition();
    castle->Move(1, 0.1f, 10);
    EXPECT_EQ(body->LocalPosition().z, rest.z + 10);
    castle->Move(2, 0.1f, 10);
    castle->Move(0, 0.1f, 10);
    EXPECT_EQ(body->LocalPosition(), rest);

    castle->Show(Cell(10, { 2, 3, 7 }), -1);
    Texture("Textures/localbundle/castle_skin_5");
    castle->PriviewSkin(SKIN);
    app.Step();
    ASSERT_TRUE(SkinMaterial()->MainTexture());
    castle->Hide();
    EXPECT_FALSE(castle->Object()->ActiveSelf());
    for (bool on : { On(castle->lblName), On(castle->badge), On(castle->safeMask), On(castle->titleGroup), On(castle->fire), On(castle->kvkTag),
             castle->lblGroup.Get()->ActiveSelf() })
        EXPECT_FALSE(on);
    EXPECT_EQ(SkinMaterial()->MainTexture(), nullptr);
    EXPECT_TRUE(MapCache::Instance().IsSpawned(castle->Object()));
}

TEST_F(MapCastleObjTest, TheArrivalTrailAndSmokeStopOnTime)
{
    engine::Resources::Register<engine::AudioClip>("Audio/teleport", std::make_shared<engine::AudioClip>("teleport", 1));
    sounds = engine::SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
    sounds->SoundLocationRootPath = "Audio/";
    castle->Show(Cell(10), -1);
    auto tween = castle->tweenPosition.Get();
    auto trail = castle->trailRenderer.Get();
    auto smoke = castle->partical.Get();
    castle->play();
    EXPECT_TRUE(castle->isPlaying);
    EXPECT_EQ(castle->castle.Get()->Object()->LocalPosition(), tween->From);
    EXPECT_TRUE(trail->Enabled());
    EXPECT_TRUE(tween->IsRunning());

    app.StepFor(tween->Duration + 0.05);
    EXPECT_EQ(castle->castle.Get()->Object()->LocalPosition(), tween->To);
    EXPECT_TRUE(smoke->ActiveSelf());
    ASSERT_EQ(sounds->Sounds().size(), 1u);
    EXPECT_EQ(sounds->Sounds().front()->soundName, "teleport");
    app.StepFor(0.2);
    EXPECT_TRUE(trail->Enabled());
    app.StepFor(0.1);
    EXPECT_FALSE(trail->Enabled()) << "the trail stops 0.25 s after arrival";
    EXPECT_TRUE(smoke->ActiveSelf());
    app.StepFor(0.75);
    EXPECT_FALSE(smoke->ActiveSelf()) << "the smoke after 1 s";
    EXPECT_FALSE(castle->isPlaying);
}

TEST_F(MapCastleObjTest, ResetStopsARunningArrivalOnlyAndAtOnce)
{
    castle->Show(Cell(10), -1);
    auto tween = castle->tweenPosition.Get();
    // Idle: the calls an arrival left pending stay.
    castle->onCityTweenFinished();
    castle->reset();
    EXPECT_TRUE(castle->IsInvoking("citySmokeStop"));
    app.StepFor(1.1);
    EXPECT_FALSE(castle->partical.Get()->ActiveSelf());

    castle->play();
    app.StepFor(tween->Duration + 0.05);
    ASSERT_TRUE(castle->IsInvoking("cityTrailStop"));
    castle->reset();
    EXPECT_FALSE(castle->IsInvoking());
    EXPECT_FALSE(castle->trailRenderer.Get()->Enabled());
    EXPECT_FALSE(castle->partical.Get()->ActiveSelf());
    EXPECT_FALSE(castle->isPlaying);

    castle->play();
    app.StepFor(tween->Duration / 2);
    castle->reset();
    EXPECT_EQ(castle->castle.Get()->Object()->LocalPosition(), tween->To) << "landed, not flying on";
    app.StepFor(tween->Duration);
    EXPECT_FALSE(castle->partical.Get()->ActiveSelf()) << "no arrival after a reset";
}

TEST_F(MapCastleObjTest, TheSlotMapsLevelsToTextureFolders)
{
    struct Case {
        int32_t level;
        const char* path;
    };
    for (const auto c : { Case { 6, "Map/map_city/1-6" }, Case { 7, "Map/map_city/6-18" }, Case { 1, "Map/map_city/1-6" }, Case { 18, "Map/map_city/6-18" },
             Case { 19, "Map/map_city/19-30" }, Case { 30, "Map/map_city/19-30" }, Case { 31, "Map/map_city/31-40" }, Case { 40, "Map/map_city/31-40" },
             Case { 0, "" }, Case { 41, "" } })
        EXPECT_EQ(CastleSlot::GetPathByLevel(c.level), c.path) << c.level;

    // Outside 1 to 40: the pieces of the nearest level, with no texture folder.
    auto slot = castle->castle.Get();
    castle->Show(Cell(41), -1);
    std::string shown;
    for (const auto& weak : slot->rendererList)
        if (weak.Get()->Enabled())
            shown += weak.Get()->Object()->Name() + " ";
    EXPECT_EQ(shown, "wall4 keep8 ");
    slot->HideLevel();
    EXPECT_EQ(Pieces(), "");

    // Not created yet: nothing.
    auto idle = engine::SceneObject::Create("idle");
    idle->SetActive(false);
    auto piece = engine::SceneObject::Create("keep1", idle)->AddComponent<engine::SpriteRenderer>();
    auto fresh = idle->AddComponent<CastleSlot>();
    fresh->levels[0].emplace_back(piece);
    piece->SetEnabled(false);
    fresh->ShowLevel(1);
    EXPECT_FALSE(piece->Enabled());
    EXPECT_TRUE(fresh->rendererList.empty());
    engine::SceneObject::DestroyImmediate(idle);
}

}
