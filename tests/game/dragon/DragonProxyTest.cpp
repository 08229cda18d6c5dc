// The dragon model: merging replies into the records, the level-up at the right moment,
// the lookups, the rules read from configuration, and the pictures.
#include "tests/game/dragon/DragonFixture.h"
#include "content/bundles/Bundles.h"
#include "core/mvc/Mediator.h"
#include "core/services/IChrome.h"
#include "core/services/Service.h"
#include "engine/Resources.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/player/LevelupData.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRFrameMediator.h"
#include "ui/frame/ZRWindow.h"
#include "tests/support/BuiltInTexture.h"

namespace dragontest {
namespace {

// The dragon notifications and the dialogs asked for, in order.
struct Heard final : ZR::MVC::Mediator {
    Heard() : Mediator("DragonProxyHeard") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // One handler serves both dragon notifications. Each adds a line with its name and the
        // dragon's type, or "none" without a dragon, and keeps the pointer so that tests can
        // compare records by identity.
        const auto dragon = [this](const ZR::MVC::NotificationPtr& n) {
            auto d = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
            lines.push_back(std::string(n->Name()) + " " + (d && d->dragon ? std::to_string(d->dragon->DragonType()) : "none"));
            dragons.push_back(d ? d->dragon : nullptr);
        };
        return { { DragonUpgradeNotication::UPDATE_DRAGON_STATUS, dragon }, { DragonUpgradeNotication::OPEN_DRAGON_UPGRADELEVEL, dragon },
            { ShowFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                 // Requested dialogs are added to lines only, so dragons counts the dragon
                 // notifications alone.
                 if (auto f = std::dynamic_pointer_cast<ShowFrameNotication>(n))
                     lines.push_back("show " + f->ID);
             } } };
    }
    std::vector<std::string> lines;
    std::vector<std::shared_ptr<DragonVO>> dragons;
};

// Runs the proxy with a real frame manager and frame mediator, as the proxy's choice between a
// notification and a dialog depends on which windows are open.
class DragonProxyTest : public DragonTest {
protected:
    void SetUp() override
    {
        // The base comes first and the listener is registered last, so heard starts with what the
        // test itself causes.
        DragonTest::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<ZRFrameManager>());
        frameObject = engine::SceneObject::Create("frame");
        frame = frameObject->AddComponent<ZRFrame>();
        facade.RegisterMediator(std::make_shared<ZRFrameMediator>(frame));
        facade.RegisterMediator(heard);
    }
    void TearDown() override
    {
        DragonTest::TearDown();
        // Templates, bundles and the installed chrome are global to the process and would
        // otherwise carry over into the next test.
        engine::Resources::Clear();
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        Service<IChrome>::Install(nullptr);
    }
    static std::vector<int32_t> Types(const std::vector<DragonProxy::DragonPtr>& list)
    {
        std::vector<int32_t> types;
        for (const auto& d : list)
            types.push_back(d->DragonType());
        return types;
    }
    // A window of that id counts as open.
    void Open(const std::string& id)
    {
        // The window is entered straight into the frame's library. Nothing is opened through a
        // notification, so heard gets no "show" line from it.
        auto window = engine::SceneObject::Create(id, frameObject)->AddComponent<ZRWindow>();
        frame->windowLib.push_back({ id, window });
    }
    static std::shared_ptr<DragonVO> Make(int32_t type, DragonStatus status, int32_t march = 0)
    {
        // The record is built by hand, past SeedDragon, so it announces nothing, and the lookup
        // tests can set fields freely.
        auto d = std::make_shared<DragonVO>();
        d->dragon_type = type;
        d->status = status;
        d->march_status = march;
        return d;
    }

    std::shared_ptr<engine::SceneObject> frameObject;
    std::shared_ptr<ZRFrame> frame;
    std::shared_ptr<Heard> heard { std::make_shared<Heard>() };
};

TEST_F(DragonProxyTest, AFullReplyReusesTheRecordsOfEachTypeAndPoolsTheRest)
{
    dragons->SeedDragon(std::vector { Info(0, DragonStatus::IDLE, 1), Info(1, DragonStatus::IDLE, 1), Info(2, DragonStatus::EGG, 1) }, false);
    // A copy of the pointers, not of the dragons: the comparisons below ask whether the very same
    // records are used again.
    const auto before = dragons->dragonList;
    EXPECT_EQ(heard->dragons, before) << "every dragon is announced, sendNoti or not";

    heard->lines.clear();
    // Type 2 is missing from this reply, so its record moves to the pool while the other two are
    // updated in place and keep their order.
    dragons->SeedDragon(std::vector { Info(0, DragonStatus::IDLE, 1), Info(1, DragonStatus::IDLE, 1) }, true);
    EXPECT_EQ(dragons->dragonList, (std::vector { before[0], before[1] }));
    EXPECT_EQ(dragons->dragonPool, (std::vector { before[2] }));
    EXPECT_EQ(heard->lines, (std::vector<std::string> { "update_dragon_status 0", "update_dragon_status 1" }));

    // A type that comes back takes its pooled record; an empty reply pools everything.
    dragons->SeedDragon(std::vector { Info(2, DragonStatus::EGG, 1) }, false);
    EXPECT_EQ(dragons->dragonList, (std::vector { before[2] }));
    dragons->SeedDragon(std::vector<ZRServer::DragonInfoApi> {}, false);
    EXPECT_TRUE(dragons->dragonList.empty());
    // All three records are still held, so a later full reply can take them up again, while
    // lookups on the empty list give null.
    EXPECT_EQ(dragons->dragonPool.size(), 3u);
    EXPECT_EQ(dragons->getDefaultDragon(), nullptr);
    EXPECT_EQ(dragons->getFTEEggDragon(), nullptr);
}

TEST_F(DragonProxyTest, AFullReplyThatDropsATypeWithdrawsItsBonusesUntilItComesBack)
{
    // Dragon 1 brings three entries: level 5, step 3 and the skill pair {11, 0}, which registers
    // as skill/11@1. Dragon 2, on step 0 and without skills, has only its level.
    dragons->SeedDragon(std::vector { Info(1, DragonStatus::IDLE, 5, 0, 3, 2, { { 11, 0 } }), Info(2, DragonStatus::IDLE, 1) }, false);
    EXPECT_EQ(Entries(), "level/1@5 level/2@1 skill/11@1 step/1@3");
    dragons->SeedDragon(std::vector { Info(2, DragonStatus::IDLE, 1) }, false);
    // Moving a record to the pool must also withdraw its bonuses, or a dragon that is gone would
    // go on strengthening the player.
    EXPECT_EQ(Entries(), "level/2@1");
    dragons->SeedDragon(std::vector { Info(1, DragonStatus::IDLE, 5, 0, 3, 2, { { 11, 0 } }), Info(2, DragonStatus::IDLE, 1) }, false);
    EXPECT_EQ(Entries(), "level/1@5 level/2@1 skill/11@1 step/1@3") << "the pooled record registers again";
}

TEST_F(DragonProxyTest, OneDragonUpdatesItsRecordOrIsAddedWithoutThePool)
{
    dragons->SeedDragon(std::vector { Info(0, DragonStatus::IDLE, 1), Info(3, DragonStatus::IDLE, 1) }, false);
    // The second full reply drops type 3, which leaves one record in the pool for the cases to
    // ignore.
    dragons->SeedDragon(std::vector { Info(0, DragonStatus::IDLE, 1) }, false);
    const auto first = dragons->dragonList[0];
    struct Case {
        ZRServer::DragonInfoApi info;
        bool sendNoti;
        std::vector<int32_t> types;
        size_t announced;
    } cases[] = {
        { Info(0, DragonStatus::IDLE, 1), true, { 0 }, 1 },
        { Info(3, DragonStatus::IDLE, 1), false, { 0, 3 }, 0 },
        { Info(3, DragonStatus::IDLE, 1), true, { 0, 3 }, 1 },
    };
    for (const auto& c : cases) {
        heard->dragons.clear();
        dragons->SeedDragon(c.info, c.sendNoti);
        EXPECT_EQ(Types(dragons->dragonList), c.types) << c.info.dragon_type;
        EXPECT_EQ(heard->dragons.size(), c.announced) << c.info.dragon_type;
    }
    EXPECT_EQ(dragons->dragonList[0], first);
    // Type 3 has a pooled record, yet the single update made a new one. Only a reply with the
    // whole list draws on the pool.
    EXPECT_NE(dragons->dragonList[1], dragons->dragonPool[0]) << "the pool is left to full replies";
}

TEST_F(DragonProxyTest, ARiseOfARecordSeenBeforeShowsOneLevelUpWhereItBelongs)
{
    // The same rise from 9 to 10 is played in four surroundings. Where a rise is shown at once,
    // its line comes before the status update.
    struct Case {
        const char* name;
        const char* openWindow;
        bool playerLevelUp;
        std::vector<std::string> lines;
        size_t queued;
    } cases[] = {
        { "the dragon dialog open: its view plays the rise", "dragon_dialog", false, { "open_dragon_upgradelevel 1", "update_dragon_status 1" }, 0 },
        { "the property dialog open", "dragon_prop_dialog", false, { "open_dragon_upgradelevel 1", "update_dragon_status 1" }, 0 },
        { "none open: the level-up dialog", "", false, { "show dragon_upgrade_success_dialog", "update_dragon_status 1" }, 0 },
        { "during the player's own level-up: queued", "", true, { "update_dragon_status 1" }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the list emptied, level 9 is again the first sight of the dragon, so seeding it
        // causes no rise of its own.
        dragons->dragonList.clear();
        frame->windowLib.clear();
        player->levelups.clear();
        // While the player's own level-up is running, the dragon's must wait its turn in the
        // player's queue instead of covering it.
        player->isLevelUping = c.playerLevelUp;
        if (*c.openWindow)
            Open(c.openWindow);
        dragons->SeedDragon(std::vector { Info(1, DragonStatus::IDLE, 9) }, false);
        heard->lines.clear();
        // The rise is found by comparing the new level with the one on the record, so the record
        // must already hold 9.
        dragons->SeedDragon(Info(1, DragonStatus::IDLE, 10), true);
        EXPECT_EQ(heard->lines, c.lines);
        ASSERT_EQ(player->levelups.size(), c.queued);
        if (c.queued) {
            EXPECT_EQ(player->levelups.front().type, LevelupData::LEVELUP_TYPE::Dragon);
            // The any_cast names DragonPtr exactly as stored; another pointer type would throw.
            // The queued object is the live record from the list, not a copy.
            EXPECT_EQ(std::any_cast<DragonProxy::DragonPtr>(player->levelups.front().obj), dragons->getDragonVOByType(1));
        }
    }
    player->isLevelUping = false;
    heard->lines.clear();
    dragons->dragonList.clear();
    // Levels 10, 13 and 12 in turn. With sendNoti false no status update is heard, yet the rise of
    // three levels still asks for its dialog.
    dragons->SeedDragon(Info(1, DragonStatus::IDLE, 10), false);
    dragons->SeedDragon(Info(1, DragonStatus::IDLE, 13), false);
    dragons->SeedDragon(Info(1, DragonStatus::IDLE, 12), false);
    EXPECT_EQ(heard->lines, std::vector<std::string> { "show dragon_upgrade_success_dialog" }) << "first seen at 10: no rise; three levels: one; a fall: none";
}

TEST_F(DragonProxyTest, LookupsTakeTheFirstMatchAndNothingOutsideTheList)
{
    using S = DragonStatus;
    // Types 1 and 3 both have march status 2, so the order of the list decides the default dragon.
    // Type 2 is the only one with status NONE, which the egg lookup wants.
    dragons->dragonList = { Make(0, S::IDLE), Make(1, S::IDLE, 2), Make(2, S::NONE), Make(3, S::TRAVALING, 2) };
    dragons->dragonList[3]->endTime = NOW + 60;
    dragons->dragonList[2]->stage_jw_id = 6001;
    dragons->dragonList[1]->dragon_id = 44;
    EXPECT_EQ(dragons->getDefaultDragon()->DragonType(), 1) << "the first garrisoned";
    EXPECT_EQ(dragons->getFTEEggDragon()->DragonType(), 2);
    EXPECT_EQ(dragons->getTravalDragon()->DragonType(), 3);
    EXPECT_EQ(dragons->getStageJobDragonVO(6001)->DragonType(), 2);
    EXPECT_EQ(dragons->getStageJobDragonVO(6002), nullptr);
    EXPECT_EQ(dragons->getDragonVOById(44)->DragonType(), 1);
    EXPECT_EQ(dragons->getDragonVOByType(4), nullptr);
    EXPECT_EQ(dragons->getFirstDragonVO()->DragonType(), 0);
    // getDragonVO takes a position and not a type. The list has four entries, so 4 is the first
    // position past its end.
    EXPECT_EQ(dragons->getDragonVO(4), nullptr);
    EXPECT_EQ(dragons->getDragonVO(-1), nullptr);
    EXPECT_EQ(dragons->getPrepareDragonVO(), nullptr);

    // Nobody is garrisoned here and the one traveller has no time left, so the searches run
    // through the whole list and must pass over the null entry at its end.
    dragons->dragonList = { Make(0, S::TRAVALING), Make(1, S::IDLE, 1), nullptr };
    EXPECT_EQ(dragons->getDefaultDragon()->DragonType(), 0) << "none garrisoned: the first";
    EXPECT_EQ(dragons->getFTEEggDragon()->DragonType(), 0) << "none closed: the first";
    EXPECT_EQ(dragons->getTravalDragon(), nullptr) << "a travel without time left";
    EXPECT_EQ(dragons->getStageJobDragonVO(0)->DragonType(), 0) << "an empty entry is passed over";
}

TEST_F(DragonProxyTest, TheRulesReadTheirConfigurationWithItsDefaults)
{
    // This text has rows for types 3 and 4 only. Types 1 and 2 still get a condition, which shows
    // that the defaults step in when a row is absent.
    gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n151012,fourth,\"{{2,15},{20704,3}}\"\n151013,fifth,not pairs\n");
    EXPECT_EQ(DragonProxy::getGoldConsume(3), 16);
    EXPECT_EQ(DragonProxy::getFoodConsume(2), 401);
    const std::pair<int32_t, std::optional<IntArrays>> cases[] = {
        { 0, std::nullopt },
        { 1, IntArrays { { 0, 10 }, { 20702, 10 } } },
        { 2, IntArrays { { 1, 20 }, { 20703, 20 } } },
        { 3, IntArrays { { 2, 15 }, { 20704, 3 } } },
        { 4, std::nullopt }, // unreadable: none, logged
        { 5, std::nullopt },
        { -1, std::nullopt },
    };
    // No condition at all is nullopt, which is different from an empty list. Types outside the
    // known range, -1 and 5, give it as well.
    for (const auto& [type, condition] : cases)
        EXPECT_EQ(DragonProxy::getDragonUnlockCondition(type), condition) << type;

    const auto& rows = gds->dragonSkillGDS();
    // Skill 11 has values for levels 0 and 1. Level 2, like skill 13, gives an empty map and not
    // an error.
    EXPECT_EQ(DragonProxy::buffDic(rows, 11, 0), (std::map<int32_t, float> { { 3010020, 7.f } })) << "the first pair only";
    EXPECT_EQ(DragonProxy::buffDic(rows, 11, 1), (std::map<int32_t, float> { { 3010020, 12.f } }));
    EXPECT_TRUE(DragonProxy::buffDic(rows, 11, 2).empty());
    EXPECT_TRUE(DragonProxy::buffDic(rows, 13, 0).empty());
}

TEST_F(DragonProxyTest, PicturesShowThePlaceholderFirstAndNothingForANegativeKey)
{
    // The pictures are compared as pointers, so each path needs its own texture for a wrong one to
    // be noticed.
    const auto placeholder = testsupport::BuiltInTexture("Textures/Item/default");
    const auto bundled = testsupport::BuiltInTexture("Textures/localbundle/dragon_icon_2");
    const auto builtIn = testsupport::BuiltInTexture("Textures/Dragon/dragon_ui_3");
    const auto eggPlaceholder = testsupport::BuiltInTexture("Textures/Equip/equip_icon_default");
    auto owner = engine::SceneObject::Create("icon")->AddComponent<engine::Component>();
    struct Case {
        const char* name;
        std::function<void(DragonProxy::TextureCallback)> load;
        // The pictures in the order the callback receives them. A caller must be ready for two
        // calls, the placeholder and then the real picture, for one call when there is no real
        // picture, and for none with a negative key.
        std::vector<std::shared_ptr<engine::Texture>> got;
    } cases[] = {
        { "a negative type", [&](auto cb) { DragonProxy::loadDragonIconTexture2D(-1, cb, owner.get()); }, {} },
        { "the bundle's icon", [&](auto cb) { DragonProxy::loadDragonIconTexture2D(2, cb, owner.get()); }, { placeholder, bundled } },
        { "the built-in picture", [&](auto cb) { DragonProxy::loadDragonUITexture2D(3, cb, owner.get()); }, { eggPlaceholder, builtIn } },
        { "neither: the placeholder alone", [&](auto cb) { DragonProxy::loadEggTexture2D(4, cb, owner.get()); }, { eggPlaceholder } },
        { "a skill without its picture", [&](auto cb) { DragonProxy::loadDragonSkillTexture2D(11, cb, owner.get()); }, { placeholder } },
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<engine::Texture>> got;
        c.load([&](std::shared_ptr<engine::Texture> t) { got.push_back(std::move(t)); });
        EXPECT_EQ(got, c.got) << c.name;
    }
    DragonProxy::loadDragonIconTexture2D(2, nullptr, nullptr); // no callback, no owner: no crash

    EXPECT_EQ(DragonProxy::getDragonTalentIconPath(7), "Textures/Dragon/talent/dragontalent_7_ico");
    EXPECT_EQ(DragonProxy::getDragonSkillIconPath(11), "Textures/Dragon/skill/dragon_skill_11");
    EXPECT_EQ(DragonProxy::getDragonPrefabName(2), "dragon_type_2");
    EXPECT_EQ(DragonProxy::getDragonTypeName(2), "dragon.2.name");

    std::vector<std::string> models;
    // Only the model of type 0 exists. Asking for type 3 therefore falls back to it, and the
    // callback is called just once.
    engine::Resources::RegisterTemplate("Textures/localbundle/dragon_type_0", [](const std::shared_ptr<engine::SceneObject>&) { });
    DragonProxy::loadDragonPrefab(3, owner, [&](std::shared_ptr<engine::Template> model) { models.push_back(model ? "model" : "none"); });
    EXPECT_EQ(models, std::vector<std::string> { "model" }) << "the first dragon's model stands in";
}

}
}
