/*
 * Runs the item model over a five-row item table and checks what it holds, announces, stores and
 * displays. SetUp puts the table into the facade ahead of the models, and TearDown empties the
 * process-wide services that single tests install. Counts go in through SeedPlayerItem and
 * SeedPlayerItems as totals rather than gains, so each seed in a test is judged against the stacks
 * the earlier ones left. The results are read back from the held stacks, the recorded change
 * notifications and the player preferences. The later tests use the same model through its
 * display, item and toast interfaces, and then through the reward model that compares a block and
 * seeds it.
 */
#include "content/GDSManager.h"
#include "content/bundles/Bundles.h"
#include "content/tables/GDS.h"
#include "core/constants/ColorConstants.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/reward/BuffText.h"
#include "core/reward/RewardParseData.h"
#include "core/services/IChrome.h"
#include "core/services/II18n.h"
#include "core/services/IItemDisplay.h"
#include "core/services/IItemProxy.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "game/alliance/AllianceProxy.h"
#include "game/equip/EquipNotication.h"
#include "game/equip/EquipProxy.h"
#include "game/player/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemServices.h"
#include "net/records/AllianceRecords.h"
#include "tests/game/items/ItemsFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/toast/IToastItems.h"
#include <filesystem>
#include <unistd.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Counts = ItemProxy::Counts;
using Held = std::map<int32_t, int32_t>;
using Changes = std::vector<std::pair<int32_t, int32_t>>;
using itemstest::ItemChanges;

// 40101 a plain item, 42001/42002 second-queue items, 11001 a rune, 500 a material
// without a material row.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "40101,401,1,item.rename,icon_rename,,,,,1,1,0,,0,0\n"
                              "42001,420,1,item.queue_a,icon_queue,,,,,1,1,0,,0,0\n"
                              "11001,11,1,item.rune,icon_rune,,,,,1,0,0,,0,0\n"
                              "42002,420,1,item.queue_b,icon_queue,,,,,1,1,0,,0,0\n"
                              "500,5,1,item.stone,icon_stone,,,,,1,0,0,,0,0\n";

// The HUD that owns loads made without an owner of their own.
struct Chrome final : IChrome {
    // Object() hands out a bare pointer, so this member is what keeps the scene object alive while
    // the service is installed.
    std::shared_ptr<engine::SceneObject> hud { engine::SceneObject::Create("chrome") };
    engine::SceneObject* Object() override { return hud.get(); }
    // Both effect getters answer null; the toast test needs the HUD only as the owner of a load.
    ICollectItemEffect* collectItemEffect() override { return nullptr; }
    ICollectionEffect* collectionEffect() override { return nullptr; }
};

// Counts equipment change notifications, so the reward test can tell that a list reached the
// equipment model without reading that model.
struct EquipChanges final : ZR::MVC::Mediator {
    EquipChanges() : Mediator("EquipChanges") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { EquipNotication::PLAYER_EQUIP_CHANGE, [this](const ZR::MVC::NotificationPtr&) { ++count; } } };
    }
    int count { 0 };
};

class ItemProxyTest : public itemstest::ItemsTest {
protected:
    ItemProxyTest() : ItemsTest("zr_items") { }
    void SetUp() override
    {
        ItemsTest::SetUp();
        // The table is registered before RegisterModels, so it can already be found while the
        // models are being registered.
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, ITEMS);
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        RegisterModels();
    }
    void TearDown() override
    {
        // Services outlive a test. Leaving a HUD installed would break the toast test's first
        // half, which expects one picture because nothing owns the load.
        Service<IToastItems>::Install(nullptr);
        Service<IChrome>::Install(nullptr);
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        ItemsTest::TearDown();
    }
    // Reduces the held records to id and count. The map sorts by id, so the comparisons do not
    // depend on the order in which the model keeps its stacks.
    Held HeldCounts() const
    {
        Held held;
        for (const auto& [id, item] : items->getAllPlayerItems())
            held[id] = item->count;
        return held;
    }
};

// The steps share one model and build on each other, so a step cannot be moved or dropped without
// changing what the later ones expect.
TEST_F(ItemProxyTest, SeedingAppliesNewCountsAndNotifiesOncePerChange)
{
    struct Step {
        // nullopt is a reply without any inventory; it leaves the stacks as they are, which an
        // empty optional must do without a warning.
        std::optional<Counts> inventory;
        Held held;
        // The exact sequence of (id, new total) pairs. Going from 2 to 5 is announced as 5, not as
        // 3, and a removed stack as 0.
        Changes notified;
        // Null means that the step may log no warning at all. A bad entry is warned about and
        // skipped: 99999 does not keep 42002 in the same seed from being added.
        const char* warning;
    } steps[] = {
        { Counts { { "40101", 2 }, { "42001", 1 } }, { { 40101, 2 }, { 42001, 1 } }, { { 40101, 2 }, { 42001, 1 } }, nullptr },
        { Counts { { "40101", 2 } }, { { 40101, 2 }, { 42001, 1 } }, {}, nullptr },                           // same count: silent
        { Counts { { "40101", 5 }, { "42001", 0 } }, { { 40101, 5 } }, { { 40101, 5 }, { 42001, 0 } }, nullptr }, // 0 removes, told with 0
        { Counts { { "42001", 0 }, { "20001", -3 } }, { { 40101, 5 } }, {}, nullptr },                       // not held, nothing to add
        { Counts { { "99999", 3 }, { "42002", 1 } }, { { 40101, 5 }, { 42002, 1 } }, { { 42002, 1 } }, "Player item: 99999 is not exists in gds!" },
        { Counts { { "4x", 3 } }, { { 40101, 5 }, { 42002, 1 } }, {}, "Player item: 4x" },
        { std::nullopt, { { 40101, 5 }, { 42002, 1 } }, {}, nullptr },
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        // A new capture for each step, so the warning count covers this seed alone.
        LogCapture log;
        // Cleared before the seed; otherwise the changes of earlier steps would be compared again.
        changes->seen.clear();
        items->SeedPlayerItems(steps[i].inventory);
        EXPECT_EQ(HeldCounts(), steps[i].held) << "step " << i;
        EXPECT_EQ(changes->seen, steps[i].notified) << "step " << i;
        if (steps[i].warning)
            EXPECT_TRUE(log.Has(engine::LogType::Warning, steps[i].warning)) << "step " << i;
        else
            EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << "step " << i;
    }
}

// An item is marked new when its count rises above the count stored under "<player id>_<item id>".
// Here that stored count goes from nothing to 2, stays at 2 through a loss, rises to 3 and is then
// deleted.
TEST_F(ItemProxyTest, NewItemMarkersFollowGainsPerPlayerAndSurviveARestart)
{
    auto player = std::make_shared<PlayerProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(player);
    // The id must be set before the first seed, because it is the first half of the preference
    // key.
    player->playerVO->id = 1234;
    const std::string key = "1234_40101";

    items->SeedPlayerItem(40101, 2);
    EXPECT_TRUE(items->getPlayerItemVO(40101)->isNew);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -1), 2);

    // A new process seeds the same count: already marked at that count.
    ZR::MVC::Facade::Instance().RemoveProxy(ItemProxy::NAME);
    // The new model holds nothing, so a seed of 2 is a gain from 0 to 2. Only the stored 2 keeps
    // the item from being marked again.
    auto fresh = std::make_shared<ItemProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(fresh);
    fresh->SeedPlayerItem(40101, 2);
    EXPECT_FALSE(fresh->getPlayerItemVO(40101)->isNew);
    // The loss leaves the stored count at 2, so the next seed of 3 is measured against 2 and not
    // against the 1 now held.
    fresh->SeedPlayerItem(40101, 1);
    EXPECT_FALSE(fresh->getPlayerItemVO(40101)->isNew) << "a loss never marks";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -1), 2);
    fresh->SeedPlayerItem(40101, 3);
    EXPECT_TRUE(fresh->getPlayerItemVO(40101)->isNew) << "beyond the stored count";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -1), 3);

    fresh->SeedPlayerItem(40101, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << "a stack that leaves takes its key";
}

// Without a registered player there is no id to build a key from. itemPrefsKey then gives an empty
// optional, and the gain is neither marked nor written.
TEST_F(ItemProxyTest, WithoutAPlayerNoItemIsNewAndNothingIsStored)
{
    items->SeedPlayerItem(40101, 2);
    EXPECT_FALSE(items->getPlayerItemVO(40101)->isNew);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("1234_40101"));
    EXPECT_FALSE(ItemProxy::itemPrefsKey(40101).has_value());
}

// Icon paths are the folder plus ICON_NAME, and descriptions are the item's name key plus ".desc".
// The rune row is the exception, with the shared key "rune.desc".
TEST_F(ItemProxyTest, DisplayRecordsAreFoundByNameAndShared)
{
    auto display = IItemDisplay::Instance();
    // The display service is the registered item model itself. The cast is needed because an
    // interface pointer may differ in address from the object pointer.
    ASSERT_EQ(display.get(), static_cast<IItemDisplay*>(items.get()));
    struct Case {
        int32_t id;
        std::string icon, name, desc;
        bool record;
    } cases[] = {
        { 40101, "Textures/Item/icon_rename", "item.rename", "item.rename.desc", true },
        { 11001, "Textures/Item/icon_rune", "item.rune", "rune.desc", true },
        { 500, "Textures/Item/icon_stone", "item.stone", "item.stone.desc", true }, // no material row
        { 99999, "", "", "", false },
    };
    for (const auto& c : cases) {
        const auto info = display->getGdsItemVO(c.id);
        EXPECT_EQ(info.icon, c.icon) << c.id;
        EXPECT_EQ(info.name, c.name) << c.id;
        EXPECT_EQ(info.desc, c.desc) << c.id;
        // The pointer form of any_cast gives null for an empty or differently typed value, where
        // the value form would throw.
        const auto* record = std::any_cast<ItemPtr>(&info.record);
        ASSERT_EQ(record != nullptr, c.record) << c.id;
        if (record) {
            // The display record is not a held stack, so its count stays 0.
            EXPECT_EQ((*record)->count, 0) << c.id;
            // Compares the pointers, not the contents: both calls must return the same object, so
            // a change made through one is visible through the other.
            EXPECT_EQ(*record, items->getGdsItemRecord(c.id)) << "one shared record per id";
        }
    }

    // The shared helpers read it the same way.
    const auto reward = Utils::getRewardParseData(RewardType::ITEM, 40101, 3);
    EXPECT_EQ(std::any_cast<std::string>(reward.icon), "Textures/Item/icon_rename");
    EXPECT_EQ(reward.name, std::optional<std::string>("item.rename"));
    EXPECT_EQ(reward.count, std::optional<int32_t>(3));
}

TEST_F(ItemProxyTest, TheGridsReachDescriptionsAndCellDisposalThroughTheDisplay)
{
    auto display = IItemDisplay::Instance();
    ASSERT_TRUE(display);
    EXPECT_EQ(display->itemDesc(40101), "item.rename.desc");
    EXPECT_EQ(display->itemDesc(11001), "rune.desc");
    // An unknown id gives the text "None" here, while the description inside getGdsItemVO stays
    // empty for the same id.
    EXPECT_EQ(display->itemDesc(99999), "None");

    // The clock is manual and no frame is stepped in this test, so the cells can only count as
    // destroyed if cacheGridItem does it during the call.
    engine::Application app { engine::Clock::Mode::Manual };
    auto grid = engine::SceneObject::Create("grid");
    std::vector<std::shared_ptr<engine::SceneObject>> cells { engine::SceneObject::Create("a", grid), engine::SceneObject::Create("b", grid) };
    display->cacheGridItem(7, cells, grid);
    EXPECT_TRUE(cells[0]->IsDestroyed()) << "at once, not at the end of the frame";
    EXPECT_TRUE(cells[1]->IsDestroyed());
    EXPECT_EQ(grid->ChildCount(), 0);
    EXPECT_FALSE(grid->IsDestroyed()) << "the parent is not touched";
}

// The two queue rows are separated by a rune row in the table, so the list has to be picked by
// item type and not by neighbouring rows.
TEST_F(ItemProxyTest, SecondQueueDataListsTheQueueItemsInTableOrder)
{
    auto proxy = IItemProxy::Instance();
    ASSERT_TRUE(proxy);
    // The value form of any_cast throws unless exactly this shared pointer type is stored, so the
    // type is part of what is checked.
    const auto data = std::any_cast<std::shared_ptr<GetAndUseItemData>>(proxy->getSecondBuildingJobItemData());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ids, (std::vector<int32_t> { 42001, 42002 }));
    EXPECT_EQ(data->title, "");
    EXPECT_FALSE(data->obj.has_value());
    // One check for three callbacks: it fails as soon as one of them is set.
    EXPECT_FALSE(data->callback || data->error || data->selectItem);
}

// The service looks up the item model on each call, so it can be installed once and still follow a
// model that is removed and replaced.
TEST_F(ItemProxyTest, ToastServiceAsksTheCurrentProxyAndKnowsNoItemWithoutOne)
{
    InstallItemServices();
    auto toast = Service<IToastItems>::Get();
    ASSERT_TRUE(toast);
    const auto icon = Texture("Textures/Item/icon_rename");
    std::vector<std::shared_ptr<engine::Texture>> got;
    const auto collect = [&](std::shared_ptr<engine::Texture> t) { got.push_back(t); };

    EXPECT_EQ(toast->itemName(40101), "item.rename");
    EXPECT_EQ(toast->itemName(99999), "");
    toast->loadItemIconTexture2D("Textures/Item/icon_rename", collect);
    // The count is read without stepping a frame, so the pictures must have been delivered before
    // the call returned.
    EXPECT_EQ(got.size(), 1u) << "without an owner or a HUD only the default shows";
    Service<IChrome>::Install(std::make_shared<Chrome>());
    got.clear();
    toast->loadItemIconTexture2D("Textures/Item/icon_rename", collect);
    ASSERT_EQ(got.size(), 2u) << "the HUD owns the load";
    EXPECT_EQ(got[1], icon);

    // A soft restart drops the proxy; the service follows whatever is registered.
    ZR::MVC::Facade::Instance().RemoveProxy(ItemProxy::NAME);
    got.clear();
    // Without a model the name is empty and, unlike the load without an owner, not even the
    // default picture is delivered.
    EXPECT_EQ(toast->itemName(40101), "");
    toast->loadItemIconTexture2D("Textures/Item/icon_rename", collect);
    EXPECT_TRUE(got.empty());
    auto next = std::make_shared<ItemProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(next);
    EXPECT_EQ(toast->itemName(42002), "item.queue_b");
}

// Each load reports the default picture first and a second one only if the path leads to a
// picture. For icon_queue that is the one from the local bundle, although the path names the item
// folder.
TEST_F(ItemProxyTest, IconLoadGivesTheDefaultFirstThenTheBundleOrBuiltInPicture)
{
    const auto fallback = Texture("Textures/Item/default");
    const auto bundled = Texture("Textures/localbundle/icon_queue");
    const auto builtIn = Texture("Textures/Item/icon_rename");
    auto object = engine::SceneObject::Create("icon");
    // Loads take their owner as a bare pointer, so the object and this component must stay alive
    // through the loop.
    auto owner = object->AddComponent<engine::Component>();
    struct Case {
        std::string path;
        // The full sequence of pictures, compared by pointer. A default delivered twice or after
        // the real icon would fail.
        std::vector<std::shared_ptr<engine::Texture>> got;
    } cases[] = {
        { "Textures/Item/icon_queue", { fallback, bundled } },
        { "Textures/Item/icon_rename", { fallback, builtIn } },
        { "Textures/Item/icon_missing", { fallback } },
        { "icon_rename", { fallback } }, // no "/": the default alone
        { "", { fallback } },
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<engine::Texture>> got;
        items->loadItemIconTexture2D(c.path, [&](std::shared_ptr<engine::Texture> t) { got.push_back(t); }, owner.get());
        EXPECT_EQ(got, c.got) << c.path;
    }
    items->loadItemIconTexture2D("Textures/Item/icon_rename", nullptr, nullptr); // no callback, no owner: no crash
}

TEST_F(ItemProxyTest, GainAndLossColoursReachTheSharedBuffText)
{
    auto object = engine::SceneObject::Create("label");
    auto label = object->AddComponent<engine::UILabel>();
    struct Case {
        // The sign picks the colours and the plus, and thousands are grouped: 1500 with the suffix
        // "%" becomes "+1,500%".
        float effect;
        std::string text;
        engine::Color tint, outline;
    } cases[] = {
        { 1500, "+1,500%", ColorConstants::COST_GREEN_COLOR_TINT, ColorConstants::COST_GREEN_COLOR_OUTLINE },
        { -20, "-20%", ColorConstants::COST_RED_COLOR_TINT, ColorConstants::COST_RED_COLOR_OUTLINE },
    };
    for (const auto& c : cases) {
        // Reset for each case; otherwise the outline of the first case would still be there and
        // hide a missing change in the second.
        label->SetEffectStyle(engine::UILabel::Effect::None);
        Utils::FormatBuffText(c.effect, label.get(), "%");
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(label->GetColor(), c.tint) << c.text;
        EXPECT_EQ(label->EffectColor(), c.outline) << c.text;
        EXPECT_EQ(label->EffectStyle(), engine::UILabel::Effect::Outline) << c.text;
    }
}

// ItemsDValue returns incoming minus held. With 2 and 5 held, 3 and 1 arriving give 1 and -4, and
// the unheld 11001 gives 4 - 0 = 4.
TEST_F(ItemProxyTest, DifferencesAgainstHeldCountsAnUnheldItemCountingAsHeldZeroTimes)
{
    items->SeedPlayerItems(Counts { { "40101", 2 }, { "42001", 5 } });
    const Counts incoming { { "40101", 3 }, { "42001", 1 }, { "42002", 0 }, { "11001", 4 } };
    struct Case {
        // True keeps the decreases, so -4 is listed; false leaves them out.
        bool sub;
        Changes expected;
    } cases[] = {
        { true, { { 11001, 4 }, { 40101, 1 }, { 42001, -4 } } },
        { false, { { 11001, 4 }, { 40101, 1 } } }, // decreases left out; no "0 x" row for an unheld item at 0
    };
    for (const auto& c : cases) {
        Changes got;
        for (const auto& item : items->ItemsDValue(incoming, c.sub))
            got.emplace_back(item->id(), item->count);
        EXPECT_EQ(got, c.expected) << "sub " << c.sub;
    }
    EXPECT_EQ(HeldCounts(), (Held { { 40101, 2 }, { 42001, 5 } })) << "the held stacks stay";
}

TEST_F(ItemProxyTest, RewardBlockChangesAreComparedBeforeSeedingAndAppliedPartByPart)
{
    auto alliance = std::make_shared<AllianceProxy>();
    auto equipment = std::make_shared<EquipProxy>();
    // A value other than 0 beforehand, so the later 0 shows that seeding replaced the count.
    alliance->alliance->apply_count = 3;
    auto rewards = std::make_shared<GameRewardsProxy>();
    auto equipChanges = std::make_shared<EquipChanges>();
    ZR::MVC::Facade::Instance().RegisterMediator(equipChanges);
    ZR::MVC::Facade::Instance().RegisterProxy(alliance);
    ZR::MVC::Facade::Instance().RegisterProxy(equipment);
    ZR::MVC::Facade::Instance().RegisterProxy(rewards);
    items->SeedPlayerItems(Counts { { "40101", 1 }, { "42001", 2 } });

    ZRServer::ApiReceiveRewardsVO block;
    block.inventory = Counts { { "40101", 3 }, { "42001", 0 }, { "42002", 4 } };
    block.alliance = std::make_shared<ZRServer::AllianceInfoVO>();
    block.alliance->name = "Wolves";
    block.equip_list = std::vector<ZRServer::PlayerEqupment>(2);
    (*block.equip_list)[0].id = 7;
    (*block.equip_list)[1].id = 9;
    // Differences against the held stacks: 3 - 1 = 2, 0 - 2 = -2 and 4 - 0 = 4. They must be taken
    // before SeedRewards, because afterwards the held counts equal the block's and each difference
    // is 0.
    EXPECT_EQ(rewards->GetChangeRewards(block), (Counts { { "40101", 2 }, { "42001", -2 }, { "42002", 4 } }));
    EXPECT_TRUE(rewards->GetChangeRewards(ZRServer::ApiReceiveRewardsVO {}).empty());

    rewards->SeedRewards(block);
    EXPECT_EQ(HeldCounts(), (Held { { 40101, 3 }, { 42002, 4 } }));
    EXPECT_EQ(alliance->alliance->Name.Raw(), "Wolves");
    EXPECT_EQ(alliance->alliance->apply_count, 0) << "a reward block's alliance comes without its counts";
    // One notification for the whole list, although it carries two pieces.
    EXPECT_EQ(equipChanges->count, 1) << "the equipment model took the block's list";
    EXPECT_EQ(rewards->GetChangeRewards(block), (Counts { { "40101", 0 }, { "42001", 0 }, { "42002", 0 } })) << "after seeding nothing is new";

    // A block without inventory, equipment or alliance touches none of them.
    changes->seen.clear();
    // Each part of a block is optional; a missing one must leave its model alone instead of
    // emptying it.
    rewards->SeedRewards(ZRServer::ApiReceiveRewardsVO {});
    EXPECT_TRUE(changes->seen.empty());
    EXPECT_EQ(alliance->alliance->Name.Raw(), "Wolves");
    EXPECT_EQ(equipChanges->count, 1);
}

}

TEST_F(ItemProxyTest, TheRewardRowReadsIdQualityIconAndFrameOfARecord)
{
    auto& facade = ZR::MVC::Facade::Instance();
    // The fixture's table manager is taken out first, so the one with material and gem rows
    // answers under the same name.
    facade.RemoveProxy(GDSManager::NAME);
    auto gds = std::make_shared<GDSManager>();
    // ITEMS ends with a line break, so the ruby becomes a row of its own.
    gds->SetGDSText(GDS::GDS_items, std::string(ITEMS) + "10503,10,1,item.ruby,icon_ruby,,,,,1,0,0,,0,0\n");
    gds->SetGDSText(GDS::GDS_equip_material, "MATERIAL_ID,MATERIAL_TYPE,MATERIAL_QUALITY,MATERIAL_WEIGHT,COMPOSE_TO_ID\n500,5,4,100,0\n");
    // The buff column is quoted because its list contains a comma, which would otherwise split the
    // field.
    gds->SetGDSText(GDS::GDS_equip_gem, "GEM_ID,GEM_CLASS,GEM_CLASS_NAME,SHAPE,GEM_BUFF,GEM_POWER,GEM_LEVEL,COMPOSE_TO_ID\n"
                                        "10503,105,gem.ruby,1,\"[{1010011,3.5}]\",15,3,10504\n");
    facade.RegisterProxy(gds);
    const auto frame = Texture("Textures/Item/material_icon_bg");
    auto display = IItemDisplay::Instance();
    ASSERT_TRUE(display);

    struct Case {
        int32_t id;
        int32_t quality;
        std::string icon;
        // Only the material and the gem have a frame; for the plain item a null texture is
        // expected.
        bool framed;
    } cases[] = {
        { 500, 4, "Textures/Item/icon_stone", true }, // a material: its material quality
        { 10503, 3, "Textures/Item/icon_ruby", true }, // a gem: its level
        { 40101, 0, "Textures/Item/icon_rename", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto record = display->getGdsItemVO(c.id).record;
        const auto facts = display->itemFacts(record);
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->id, c.id);
        EXPECT_EQ(facts->quality, c.quality);
        EXPECT_EQ(facts->icoPath, c.icon);
        EXPECT_EQ(display->loadIcoBGTexture(record), c.framed ? frame : nullptr);
    }
    // An empty value, a value of another type and a null record all give no facts, so callers can
    // pass on what they have without checking its type.
    EXPECT_FALSE(display->itemFacts({}));
    EXPECT_FALSE(display->itemFacts(std::string("40101")));
    EXPECT_FALSE(display->itemFacts(ItemPtr()));
    EXPECT_EQ(display->loadIcoBGTexture(std::any(7)), nullptr);
}
