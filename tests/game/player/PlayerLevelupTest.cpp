// The level-up flow, the panel with its reward cells, the dialog form of the panel and
// the HUD's turns between the panel and the dragon's level-up dialog.
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"
#include "core/scene/SceneState.h"
#include "core/reward/DisplayLookups.h"
#include "engine/input/Collider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonProxy.h"
#include "game/hud/Chrome.h"
#include "game/hud/Floating.h"
#include "game/hud/LevelUpCollectEffect.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerLevelupItem.h"
#include "game/player/PlayerLevelupView.h"
#include "game/player/PlayerTemplates.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FrameFixture.h"
#include <optional>

namespace {

// REWARD and VALUE are pairs of item id and count; a pair with id 0 gives no cell, so level 2 has
// two cells and level 5 none. POWER_GAIN is a running total: the panel shows the difference to the
// row before, 1300 - 120 = 1,180 for level 3. Skill points are shown as the row has them, 2 for
// level 2.
constexpr const char* HERO = "LEVEL,XP_REQUIRED,POWER_GAIN,STAMINA_MAX,ATTACK_DAMAGE,CRITICAL_CHANCE,CRITICAL_MULTIPLIER,MARCH_SPEED,SKILL_POINT,"
                             "MONSTER_SKILL_POINT,REWARD_1,VALUE1,REWARD_2,VALUE2,REWARD_3,VALUE3,REWARD_4,VALUE4\n"
                             "1,0,0,100,0,0,0,10,1,0,0,0,0,0,0,0,0,0\n"
                             "2,500,120,105,0,0,0,10,2,1,50001,3,10001,1234,0,0,0,0\n"
                             "3,1500,1300,110,0,0,0,10,3,1,10001,1,10001,2,10001,3,0,0\n"
                             "4,2500,2300,110,0,0,0,10,4,2,10001,1,10001,2,10001,3,10001,4\n"
                             "5,3500,3300,110,0,0,0,10,4,2,0,0,0,0,0,0,0,0\n";
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "10001,101,1000,item.food.1000,Textures/Item/food,,,,,1,1,1,,0,0\n"
                              "50001,5,0,item.material.1,Textures/Item/mat,,,,,1,0,0,,0,1\n";
// Makes 50001 a material of quality 4, which gives its cell a coloured frame; 10001 has no row
// here and gets none.
constexpr const char* MATERIALS = "MATERIAL_ID,MATERIAL_TYPE,MATERIAL_QUALITY,MATERIAL_WEIGHT,COMPOSE_TO_ID\n50001,5,4,100,0\n";
// Also the key under which the last level shown is stored, see Stored.
constexpr int32_t PLAYER_ID = 48213;

// Translations for the claim label's width; every other key stands for itself.
struct ShortClaim final : II18n {
    // Gives the claim button a text narrow enough to reach its least width. The other labels read
    // as their keys, so the tests can tell which key each one uses.
    std::string T(std::string_view key, const std::map<std::string, std::string>&) override
    {
        return key == "common.claim" ? "OK" : std::string(key);
    }
    bool Contain(std::string_view) override { return true; }
};

// Builds a small HUD around a real level-up panel and plays the flow through it. The player's
// model decides which level is next, the panel shows it and stores it on closing, and the journal
// keeps the notifications the recorder hears.
class PlayerLevelupTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        ASSERT_TRUE(lib);
        PlayerTemplates::Register();
        PlayerTemplates::AddTo(*lib);
        const std::string dragonPage = FrameTemplates::ContentPath("dragon_upgrade_success");
        // A bare page under the dragon dialog's path, enough for the dialog to open and hold its
        // data without the dragon's own layout.
        engine::Resources::RegisterTemplate(dragonPage, [](const std::shared_ptr<engine::SceneObject>& root) {
            root->AddComponent<uitest::TestPage>();
            root->AddComponent<__RegisterMediator>();
            root->AddComponent<uitest::FakeLayout>();
        });
        // The frame finds a dialog's content through this list, so registering the template alone
        // would not open it.
        lib->windows.push_back({ "dragon_upgrade_success", dragonPage });
        Service<IFTEProgress>::Install(nullptr);

        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_hero, HERO);
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        gds->SetGDSText(GDS::GDS_equip_material, MATERIALS);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        facade.RegisterProxy(std::make_shared<ItemProxy>());
        facade.RegisterProxy(dragons);
        facade.RegisterProxy(player);
        facade.RegisterMediator(recorder);
        // Set before any level is stored, since the id is the key.
        player->playerVO->id = PLAYER_ID;

        // Chrome reaches the panel through its floating layer, so the panel is built first and the
        // links are set afterwards: the effect into the panel, the panel into floating, floating
        // into Chrome.
        hud = engine::SceneObject::Create("Chrome");
        chrome = hud->AddComponent<Chrome>();
        hud->AddComponent<__RegisterMediator>();
        effect = hud->AddComponent<LevelUpCollectEffect>();
        auto floatingLayer = engine::SceneObject::Create("floating", hud);
        panel = PlayerTemplates::BuildHudLevelup(floatingLayer);
        ASSERT_TRUE(panel);
        panel->collectEffect = effect;
        auto floating = floatingLayer->AddComponent<Floating>();
        floating->playerLevelup = panel;
        chrome->floating = floating;
        // A missing mediator fails here, and not later as a panel that never shows.
        ASSERT_NE(ZR::MVC::Facade::Instance().RetrieveMediator("ChromeMediator"), nullptr);
    }
    void TearDown() override
    {
        // The HUD goes first, while the frame and the facade its components use are still there.
        engine::SceneObject::DestroyImmediate(hud);
        // The scene state, the translations and the tutorial flag are global and would carry over
        // into the next test.
        CurrentScene::state = m_scene;
        Service<II18n>::Install(nullptr);
        SkillTutorialTask::run = false;
        FrameFixture::TearDown();
    }
    void Wait(float seconds)
    {
        // One step for each 0.02 seconds, so 0.4 seconds are about 20 steps. Rounding of the sum
        // can add one, so tests keep some distance from the moment they look for.
        for (float t = 0; t < seconds; t += 0.02f)
            app.Step();
    }
    std::optional<int32_t> Stored() const
    {
        const std::string key = std::to_string(PLAYER_ID);
        // Asked first, because GetInt returns a number for a missing key too, and a fresh install
        // must be told apart from a stored level.
        if (!engine::PlayerPrefs::HasKey(key))
            return std::nullopt;
        return engine::PlayerPrefs::GetInt(key);
    }
    std::vector<engine::Vector3> CellPositions() const
    {
        std::vector<engine::Vector3> at;
        // Positions are relative to the parent, so the panel's slide does not change them.
        for (const auto& item : panel->items)
            at.push_back(item->Object()->LocalPosition());
        return at;
    }
    std::string Text(const engine::Weak<engine::UILabel>& label) const { return label.Get()->Text(); }

    // Declared before the members below and so destroyed after them.
    PlatformTempFolder folder;
    // Has to stand before recorder, which is built from it and writes into it.
    playertest::Journal journal;
    std::shared_ptr<PlayerProxy> player { std::make_shared<PlayerProxy>() };
    std::shared_ptr<DragonProxy> dragons { std::make_shared<DragonProxy>() };
    std::shared_ptr<playertest::Recorder> recorder { std::make_shared<playertest::Recorder>(journal) };
    std::shared_ptr<engine::SceneObject> hud;
    std::shared_ptr<Chrome> chrome;
    std::shared_ptr<LevelUpCollectEffect> effect;
    std::shared_ptr<PlayerLevelupView> panel;

private:
    // Saved when the fixture is built, before SetUp or a test can change it; TearDown puts it
    // back.
    SceneState m_scene { CurrentScene::state };
};

// Each call gives a new object, so tests can tell two dragons apart by pointer.
DragonProxy::DragonPtr Dragon(int32_t type)
{
    auto dragon = std::make_shared<DragonVO>();
    dragon->dragon_type = type;
    return dragon;
}

}

// Plays the whole flow for a stored and a reached level, closing each panel as it comes. The first
// panel is the later of the level after the stored one and the reached level minus two.
TEST_F(PlayerLevelupTest, ThePanelsShowAtMostTheLastThreeLevelsAndOnlyLevelsNotShownBefore)
{
    struct Case {
        const char* name;
        std::optional<int32_t> stored;
        int32_t reached;
        std::vector<int32_t> panels;
        int32_t storedAfter;
    };
    // From 5 to 10 the first panel is the later of 6 and 8, so 6 and 7 are skipped. From 5 to 6 it
    // is the later of 6 and 4. Without a stored level nothing is shown but 12 is stored at once,
    // and a stored 14 is not lowered to 12.
    const Case cases[] = {
        { "last 5, now 10", 5, 10, { 8, 9, 10 }, 10 },
        { "last 5, now 6", 5, 6, { 6 }, 6 },
        { "a fresh install at 12", std::nullopt, 12, {}, 12 },
        { "already shown", 12, 12, {}, 12 },
        { "shown beyond", 14, 12, {}, 14 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the level the case before stored; the fresh install depends on there being no key
        // at all.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored)
            player->SetShownLevel(*c.stored);
        // The flow compares against the level in the model, so it is set before the call.
        player->playerVO->level = c.reached;
        std::vector<int32_t> shown;
        player->playerLevelup(c.reached);
        // The limit ends a flow that keeps opening panels, which then shows up as a wrong list and
        // not as a test that hangs.
        for (int guard = 0; guard < 10; ++guard) {
            // 0.9 and then 0.2 seconds enclose the one-second delay: still hidden after the first
            // wait, shown after the second.
            Wait(0.9f);
            EXPECT_FALSE(panel->isShow()) << "one second passes first";
            Wait(0.2f);
            if (!panel->isShow())
                break;
            EXPECT_TRUE(player->isLevelUping);
            shown.push_back(panel->to);
            // Closing stores this level and starts the wait for the next panel, so the loop goes
            // on without another call to playerLevelup.
            panel->closeImmediately();
        }
        EXPECT_EQ(shown, c.panels);
        // Closing stores each level in turn, so the last panel leaves the reached level behind.
        EXPECT_EQ(Stored(), c.storedAfter);
        EXPECT_FALSE(player->isLevelUping);
    }
}

TEST_F(PlayerLevelupTest, ThePanelShowsTheLevelItsGainsAndItsRewards)
{
    // Has to be installed before the first show, since the fixed texts are set only then.
    Service<II18n>::Install(std::make_shared<ShortClaim>());
    player->playerVO->level = 2;
    panel->show(2);
    EXPECT_TRUE(panel->isShow());
    EXPECT_TRUE(panel->Object()->ActiveSelf());
    EXPECT_EQ(Text(panel->levelLabel), "2");
    EXPECT_EQ(Text(panel->levelStringLabel), "common.levelup!!!");
    EXPECT_EQ(Text(panel->powerLabel), "common.power");
    EXPECT_EQ(Text(panel->skillPointLabel), "skill.points");
    EXPECT_EQ(Text(panel->monsterSkillPointLabel), "monster.skill.points");
    EXPECT_EQ(Text(panel->rewardTitleLabel), "common.reward");
    EXPECT_EQ(Text(panel->lblClaim), "OK");
    EXPECT_EQ(panel->claimBg.Get()->Width(), PlayerLevelupView::CLAIM_MIN_WIDTH) << "a short label keeps the least width";
    EXPECT_EQ(panel->claimBox.Get()->Size().x, PlayerLevelupView::CLAIM_MIN_WIDTH);
    // 120 for level 2 minus 0 for level 1.
    EXPECT_EQ(Text(panel->powerValueLabel), "+120");
    EXPECT_EQ(Text(panel->skillPointValueLabel), "+2");
    EXPECT_EQ(Text(panel->monsterSkillPointValueLabel), "+1");
    // The row of cells is centred on x 228: two cells stand 200 apart, three 150 and four 100.
    EXPECT_EQ(CellPositions(), (std::vector<engine::Vector3> { { 128, -442, 0 }, { 328, -442, 0 } }));
    ASSERT_EQ(panel->items.size(), 2u);
    EXPECT_EQ(Text(panel->items[1]->number), "1,234");
    EXPECT_EQ(Text(panel->items[1]->name), "item.food.1000");

    // A second call must not replace the level on screen, or closing would store a level whose
    // rewards were not seen.
    panel->show(3);
    EXPECT_EQ(panel->to, 2) << "ignored while shown";
    panel->closeImmediately();
    EXPECT_FALSE(panel->isShow());
    EXPECT_FALSE(panel->Object()->ActiveSelf());
    EXPECT_TRUE(panel->items.empty());

    struct Case {
        int32_t level;
        std::string power;
        std::vector<float> xs;
    };
    // Level 1 has no row before it and gains 0. Level 4 gains 2300 - 1300 and level 5 gains 3300 -
    // 2300, both 1,000. Level 5 has no rewards and so no cells.
    for (const Case& c : { Case { 1, "+0", {} }, Case { 3, "+1,180", { 78, 228, 378 } }, Case { 4, "+1,000", { 78, 178, 278, 378 } },
             Case { 5, "+1,000", {} } }) {
        SCOPED_TRACE(c.level);
        panel->show(c.level);
        EXPECT_EQ(Text(panel->levelLabel), std::to_string(c.level));
        EXPECT_EQ(Text(panel->powerValueLabel), c.power);
        std::vector<float> xs;
        for (const auto& at : CellPositions())
            xs.push_back(at.x);
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(Text(panel->lblClaim), "OK") << "the texts are set once";
        panel->closeImmediately();
    }
}

// The width is the larger of the least width and the label plus its padding. The short label in
// the test before takes the first, the longer one here the second.
TEST_F(PlayerLevelupTest, TheClaimButtonsWidthFollowsItsLabel)
{
    panel->show(1);
    const int width = panel->lblClaim.Get()->Width();
    // Makes sure this label really is past the least width; otherwise the next two checks would
    // not test the padding.
    EXPECT_GT(width + PlayerLevelupView::CLAIM_PADDING, PlayerLevelupView::CLAIM_MIN_WIDTH);
    EXPECT_EQ(panel->claimBg.Get()->Width(), width + PlayerLevelupView::CLAIM_PADDING);
    EXPECT_EQ(panel->claimBox.Get()->Size().x, width + PlayerLevelupView::CLAIM_PADDING);
}

// Claiming has two stages: the click sends the rewards flying and starts the slide, and only the
// slide's end hides the panel, removes the cells, stores the level and goes on to the next one.
TEST_F(PlayerLevelupTest, ClaimingFliesTheRewardsSlidesBackThenRunsTheFlow)
{
    player->playerVO->level = 4;
    player->SetShownLevel(2);
    panel->show(3);
    // Read before the click, since the cells are gone once the panel has closed. The effect ends
    // with the position of the last cell.
    const auto lastIcon = panel->items.back()->ico.Get()->Object()->Position();
    panel->clickClose();
    EXPECT_EQ(effect->resPos, lastIcon) << "the cells flew";
    EXPECT_TRUE(panel->isShow()) << "still sliding back";
    // Nothing is stored while the panel is still sliding.
    EXPECT_EQ(Stored(), 2);
    Wait(0.4f);
    EXPECT_FALSE(panel->isShow());
    EXPECT_TRUE(panel->items.empty());
    EXPECT_EQ(Stored(), 3);
    // The player has reached 4 and 3 is now stored, so the flow goes on with 4.
    EXPECT_EQ(journal, (playertest::Journal { "playerlevelup 4" }));
    EXPECT_FALSE(SkillTutorialTask::run);

    journal.clear();
    // All three ways of closing are tried on the hidden panel; running the flow again here would
    // announce level 4 twice.
    panel->clickClose();
    panel->closeImmediately();
    panel->OnTweenFinish();
    EXPECT_TRUE(journal.empty()) << "a hidden panel does nothing";
}

// The same end-of-slide handler runs in both directions, so it must hide the panel only after the
// slide back. The origin is the shown place and 800 above it the hidden one.
TEST_F(PlayerLevelupTest, ThePanelMovedForwardOnlyFinishesBackward)
{
    player->playerVO->level = 3;
    player->SetShownLevel(2);
    panel->show(3);
    Wait(0.4f);
    EXPECT_TRUE(panel->isShow()) << "the forward slide's end changes nothing";
    EXPECT_EQ(panel->Object()->LocalPosition(), (engine::Vector3 {}));
    panel->clickClose();
    Wait(0.4f);
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(panel->Object()->LocalPosition(), (engine::Vector3 { 0, 800, 0 }));
}

// Read right after the click without waiting: the tutorial starts with the click, not with the end
// of the slide. Level 3 in the claiming test leaves the flag off.
TEST_F(PlayerLevelupTest, ClosingAtLevelTwoStartsTheSkillTutorial)
{
    player->playerVO->level = 2;
    panel->show(2);
    panel->clickClose();
    EXPECT_TRUE(SkillTutorialTask::run);
    EXPECT_EQ(journal, (playertest::Journal { "SKILL_FTE_START" }));
}

// The panel is no window of the frame, yet it counts as one while shown. Closing everything puts
// it in its hidden place without the slide and still stores the level.
TEST_F(PlayerLevelupTest, ClosingEveryWindowClosesTheShownPanelAtOnce)
{
    player->playerVO->level = 3;
    EXPECT_FALSE(frame->HaveOpenWindows());
    panel->show(3);
    EXPECT_TRUE(frame->HaveOpenWindows());
    frame->CloseAllOpenWindows();
    EXPECT_FALSE(panel->isShow());
    EXPECT_EQ(panel->Object()->LocalPosition(), (engine::Vector3 { 0, 800, 0 }));
    EXPECT_EQ(Stored(), 3);
}

TEST_F(PlayerLevelupTest, RewardCellsMirrorInRightToLeftLanguagesAndFrameOnlyMaterials)
{
    // Kept in a variable so that the cell's texture can be compared with this very object.
    const auto frameTexture = std::make_shared<engine::Texture2D>(1, 1);
    engine::Resources::Register<engine::Texture2D>("Textures/Item/material_icon_bg", frameTexture);
    for (auto language : { LanguageConstants::en, LanguageConstants::ar }) {
        SCOPED_TRACE(std::string(LanguageManager::Code(language)));
        // Set before show, because the cells are built there and take their direction at that
        // moment.
        LanguageManager::SetCurrentLanguage(language);
        panel->show(2);
        ASSERT_EQ(panel->items.size(), 2u);
        const bool rtl = language == LanguageConstants::ar;
        for (const auto& cell : panel->items) {
            // In Arabic the icon is flipped and the number moves to the other side.
            EXPECT_EQ(cell->ico.Get()->Object()->LocalScale().x, rtl ? -1 : 1);
            EXPECT_EQ(cell->number.Get()->Object()->LocalPosition().x, rtl ? PlayerLevelupItem::RTL_NUMBER_X : 30);
            EXPECT_EQ(cell->Type(), "PlayerLevelupItem");
        }
        // The cells keep the table's order: first the material 50001, then the plain item 10001.
        const auto material = panel->items[0]->quality.Get();
        EXPECT_TRUE(material->Object()->ActiveSelf());
        EXPECT_EQ(material->MainTexture(), frameTexture);
        EXPECT_EQ(material->GetColor(), Utils::getQualityColor(4));
        EXPECT_FALSE(panel->items[1]->quality.Get()->Object()->ActiveSelf()) << "no frame for a plain item";
        panel->closeImmediately();
    }
}

// The same view can also be the content of a dialog. It then fills itself from the dialog's data
// and closes with the window, but storing the level and going on work as in the HUD.
TEST_F(PlayerLevelupTest, TheDialogFormFillsForItsLevelAndRunsTheFlowWhenItGoes)
{
    player->playerVO->level = 5;
    player->SetShownLevel(1);
    // The data has to be exactly an int32_t, because std::any does not convert between number
    // types.
    Show("playerlevelupview_dialog", "playerlevelupview_content", int32_t { 3 }, "popwindow");
    app.Step();
    auto window = frame->GetWindow("playerlevelupview_dialog");
    ASSERT_TRUE(window);
    auto page = std::dynamic_pointer_cast<PlayerLevelupView>(window->getCurrentContent());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->to, 3);
    EXPECT_EQ(page->items.size(), 3u);
    EXPECT_FALSE(page->isShow()) << "not the HUD's panel";
    // Drops what opening the dialog recorded, so only the closing is compared.
    journal.clear();
    frame->CloseWindow("playerlevelupview_dialog");
    app.Step();
    EXPECT_EQ(Stored(), 3);
    // With 3 stored and 5 reached, the next level is the later of 4 and 3.
    EXPECT_EQ(journal, (playertest::Journal { "playerlevelup 4" }));
}

// Level 7 is both stored and reached, so there is no panel to show. The player's own entry leaves
// the queue, the first dragon's dialog opens, and the second dragon stays for the next turn.
TEST_F(PlayerLevelupTest, WhenThePlayersPanelsAreDoneTheFirstQueuedDragonOpens)
{
    player->playerVO->level = 7;
    player->SetShownLevel(7);
    const auto a = Dragon(1);
    const auto b = Dragon(2);
    player->levelups = { { LevelupData::LEVELUP_TYPE::Player, int32_t { 7 } }, { LevelupData::LEVELUP_TYPE::Dragon, a },
        { LevelupData::LEVELUP_TYPE::Dragon, b } };
    player->playerLevelup(7);
    app.Step();
    auto window = frame->GetWindow("dragon_upgrade_success_dialog");
    ASSERT_TRUE(window);
    // The cast by pointer gives null for other data, so a wrong payload fails the check below and
    // throws nothing.
    const auto* shown = std::any_cast<DragonProxy::DragonPtr>(&window->getCurrentContent()->Data());
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, a);
    ASSERT_EQ(player->levelups.size(), 1u);
    EXPECT_EQ(std::any_cast<DragonProxy::DragonPtr>(player->levelups.front().obj), b);
}

// The queue works both ways: a level waits behind the dragon's dialog, and a dragon waits behind a
// panel. Closing the dialog takes only the first entry.
TEST_F(PlayerLevelupTest, BehindTheDragonsDialogALevelWaitsForItToClose)
{
    player->playerVO->level = 6;
    player->SetShownLevel(5);
    dragons->OpenDragonUpgradeLevel(Dragon(1));
    app.Step();
    ASSERT_TRUE(frame->HasWindow("dragon_upgrade_success_dialog"));
    journal.clear();
    // With the dialog open the call sends nothing and leaves one entry in the queue.
    player->playerLevelup(6);
    EXPECT_TRUE(journal.empty());
    ASSERT_EQ(player->levelups.size(), 1u);

    // Meanwhile a panel is asked for: the dragon's next dialog queues behind it.
    player->isLevelUping = true;
    dragons->OpenDragonUpgradeLevel(Dragon(2));
    ASSERT_EQ(player->levelups.size(), 2u);
    EXPECT_EQ(player->levelups.back().type, LevelupData::LEVELUP_TYPE::Dragon);
    player->isLevelUping = false;

    frame->CloseWindow("dragon_upgrade_success_dialog");
    app.Step();
    // 5 is stored and 6 reached, so the waiting entry leads to a panel. That panel now has the
    // turn, which keeps the second dragon in the queue.
    EXPECT_EQ(journal, (playertest::Journal { "playerlevelup 6" }));
    ASSERT_EQ(player->levelups.size(), 1u) << "the player's entry ran; the dragon's waits";
    EXPECT_EQ(player->levelups.front().type, LevelupData::LEVELUP_TYPE::Dragon);
}

// Either notification alone must start the flow, so that a level missed in one place is shown
// after changing to the other.
TEST_F(PlayerLevelupTest, EverySwitchBetweenCityAndMapRunsTheFlow)
{
    player->playerVO->level = 4;
    player->SetShownLevel(3);
    // The second name is made a string_view by hand, as all elements of a bare list must have one
    // type.
    for (std::string_view name : { DefaultNotication::SHOW_CITY, std::string_view("showMapNotification") }) {
        // No frame passes between the two sends, so the first panel has not come up and level 4 is
        // not stored yet; the second switch therefore announces it again.
        journal.clear();
        DefaultNotication::Send(name);
        EXPECT_EQ(journal, (playertest::Journal { "playerlevelup 4" })) << name;
    }
}
