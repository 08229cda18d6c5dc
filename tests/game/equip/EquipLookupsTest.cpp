// Class lists, orders, crafting states, names and texts, pictures and the small dialogs.
#include "content/tables/EquipTables.h"
#include "core/services/IQuickWindow.h"
#include "engine/render/Texture.h"
#include "game/city/BuildingVO.h"
#include "game/city/Worker.h"
#include "game/equip/EquipGemVO.h"
#include "game/equip/EquipSetVO.h"
#include "game/items/GetAndUseItemData.h"
#include "tests/game/equip/DialogJournal.h"
#include "tests/game/equip/EquipFixture.h"
#include "ui/frame/ZRFrameManager.h"
#include <algorithm>

namespace {

using namespace equiptest;
using EquipPtr = EquipProxy::EquipPtr;

// Checks the EquipProxy lookups (class lists, sort orders, crafting states, names, gem texts,
// empty-slot pictures) and the small dialogs started from it, over the tables of EquipFixture.
// Pieces come from Own and Wear, materials from Count, and the player's level is set directly, so
// a test moves one input and asks the same question again. Dialogs and alerts are not looked at on
// screen: the journal registered in SetUp notes them as text lines, which tests clear before the
// call they measure. The quick window is a service instead, so a small recorder takes its place
// and keeps the content id and offer of the last call.
struct QuickWindow final : IQuickWindow {
    void Show(const std::string& contentId, std::any data) override
    {
        content = contentId;
        // The cast throws when the payload is any other type than a shared GetAndUseItemData, so a
        // wrong payload fails the test here.
        offer = std::any_cast<std::shared_ptr<GetAndUseItemData>>(data);
    }
    std::string content;
    std::shared_ptr<GetAndUseItemData> offer;
};

class EquipLookupsTest : public EquipFixture {
protected:
    void SetUp() override
    {
        EquipFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<ZRFrameManager>());
        // The facade gets the fixture's own journal object, so lines written during a call can be
        // read from shown afterwards.
        facade.RegisterMediator(shown);
    }
    // Reduces rows to their class ids in list order, so that one comparison checks both the
    // content and the order.
    static std::vector<int32_t> Classes(const EquipProxy::ClassRows& rows)
    {
        std::vector<int32_t> ids;
        for (const auto& row : rows)
            ids.push_back(row->EQUIP_CLASS);
        return ids;
    }
    // Builds an equipment job for one class. With busy false the job still names its class but is
    // idle, which tells "finished" apart from "no job at all".
    static std::shared_ptr<ZRClient::Worker> Crafting(int32_t equipClass, bool busy)
    {
        auto job = std::make_shared<ZRClient::Worker>();
        job->type = WorkerType::EQUIPMENT;
        job->setStatus(busy ? WorkerStatus::BUSY : WorkerStatus::IDLE);
        job->equipWorker = std::make_shared<ZRClient::EquipWorker>();
        job->equipWorker->equip_type = equipClass;
        return job;
    }

    std::shared_ptr<DialogJournal> shown { std::make_shared<DialogJournal>() };
};

TEST_F(EquipLookupsTest, ClassListsKeepTableOrderAndTheNormalOnesStopNineLevelsAboveThePlayer)
{
    EXPECT_EQ(Classes(EquipProxy::getNormalEquipList(1)), (std::vector<int32_t> { 10, 16 }));
    // At level 5 class 16 is too far above the player and drops out, while class 10 stays.
    player->playerVO->level = 5;
    EXPECT_EQ(Classes(EquipProxy::getNormalEquipList(1)), (std::vector<int32_t> { 10 }));
    EXPECT_TRUE(EquipProxy::getNormalEquipList(7).empty()) << "event classes are not normal";
    EXPECT_EQ(Classes(EquipProxy::getActivityEquipList()), (std::vector<int32_t> { 20, 21 }));

    // Hole values come from the piece's table row and are always four, with 0 in the unused
    // places.
    EXPECT_EQ(EquipProxy::getEquipGDSHoles(*EquipProxy::getNewEquipVO(1001)->equipmentBuffGDS), (Slots { 3, 0, 0, 0 }));
    EXPECT_EQ(EquipProxy::getEquipGDSHoles(*EquipProxy::getNewEquipVO(1003)->equipmentBuffGDS), (Slots { 1, 100, 0, 0 }));
}

// Traced: worn weapons 4 and 6 lead, then worn piece 2 of a later slot. Of the unworn, 7 (class
// 16) beats 3 and 1 (class 10) on level, 3 beats 1 on quality, and 5 comes last because its slot
// is later, whatever its level.
TEST_F(EquipLookupsTest, PiecesSortWornFirstBySlotThenBySlotLevelAndQualityAndClassRowsByLevelSlotAndClass)
{
    Own({ { 1, 1001 }, { 2, 1103 }, { 3, 1003 }, { 4, 1001 }, { 5, 1103 }, { 6, 1001 }, { 7, 1601 } });
    Wear({ 2, 4, 6 });
    // Two worn weapons (4 and 6) compare equal and keep their order.
    std::vector<EquipPtr> pieces;
    for (const int64_t id : { 1, 2, 3, 4, 5, 6, 7 })
        pieces.push_back(equip->getPlayerEquipVO(id));
    EquipProxy::sorlEquipmentList(&pieces);
    std::vector<int64_t> order;
    for (const auto& piece : pieces)
        order.push_back(piece->PlayerEquipID);
    EXPECT_EQ(order, (std::vector<int64_t> { 4, 6, 2, 7, 3, 1, 5 }));
    // The cast picks the overload, since a bare nullptr would fit both the piece list and the
    // class row list. A null list must simply be left alone.
    EquipProxy::sorlEquipmentList(static_cast<std::vector<EquipPtr>*>(nullptr));

    // The event classes 20 and 21 go in first and the others are appended out of order, so the
    // expected result can only come from sorting. Here lower levels lead, the reverse of the piece
    // list.
    auto rows = EquipProxy::getActivityEquipList();
    for (const int32_t equipId : { 1701, 1103, 1001, 1601 })
        rows.push_back(EquipProxy::getNewEquipVO(equipId)->equipmentGDS);
    EquipProxy::sorlEquipmentList(&rows);
    EXPECT_EQ(Classes(rows), (std::vector<int32_t> { 10, 11, 20, 21, 16, 17 }));
    EquipProxy::sorlEquipmentList(static_cast<EquipProxy::ClassRows*>(nullptr));
}

TEST_F(EquipLookupsTest, AnEventGroupNamesItsMonsterByTheWholeNumberAfterItsLastDot)
{
    // The whole text after the last dot must be a number that fits 32 bits. 99999999999 is above
    // 2147483647 and "12a" has a letter left over, so both give 0, as do a missing dot and an
    // empty tail.
    const std::pair<const char*, int32_t> cases[] = {
        { "activity.group.12345", 12345 },
        { ".12345", 12345 },
        { "abc", 0 },
        { "activity.group", 0 },
        { "activity.", 0 },
        { "activity.99999999999", 0 },
        { "activity.12a", 0 },
    };
    for (const auto& [group, id] : cases)
        EXPECT_EQ(EquipProxy::getActivityMonsterID(group), id) << group;
    EXPECT_EQ(EquipProxy::getActivityMonsterID(*EquipProxy::getNewEquipVO(2001)->equipmentGDS), 12345);
}

TEST_F(EquipLookupsTest, CraftStatesFollowTheJobThenTheMaterialsThenTheLowerPiece)
{
    const auto sword = EquipProxy::getNewEquipVO(1001); // class 10
    const auto upper = EquipProxy::getNewEquipVO(1601); // class 16, takes a level-5 piece
    // These cases run before any material is counted, so a state of 1 can come only from a busy
    // job of the piece's own class, and a missing piece gives 0 even with such a job.
    struct Case {
        const char* name;
        std::shared_ptr<ZRClient::Worker> job;
        EquipPtr piece;
        int32_t status, material;
    } cases[] = {
        { "making this class", Crafting(10, true), sword, 1, 1 },
        { "done making it", Crafting(10, false), sword, 0, 0 },
        { "making another", Crafting(11, true), sword, 0, 0 },
        { "no job", nullptr, sword, 0, 0 },
        { "no piece", Crafting(10, true), nullptr, 0, 0 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EquipProxy::getSetCraftStatus(c.job, c.piece), c.status) << c.name;
        EXPECT_EQ(EquipProxy::getSetCraftStatusMaterial(c.job, c.piece), c.material) << c.name;
    }
    // From here the materials are in stock. The sword becomes ready at once, but class 16 also
    // needs a lower piece: the full status stays normal until 1103 is owned, while the material
    // status ignores that piece and is ready already.
    Count(52, 2);
    Count(61, 1);
    EXPECT_EQ(EquipProxy::getSetCraftStatus(nullptr, sword), EquipProxy::CRAFT_SATUS_READY);
    EXPECT_EQ(EquipProxy::getSetCraftStatus(nullptr, upper), EquipProxy::CRAFT_SATUS_NORMAL) << "no lower piece";
    EXPECT_EQ(EquipProxy::getSetCraftStatusMaterial(nullptr, upper), EquipProxy::CRAFT_SATUS_READY);
    Own({ { 1, 1103 } });
    EXPECT_EQ(EquipProxy::getSetCraftStatus(nullptr, upper), EquipProxy::CRAFT_SATUS_READY);

    // A set counts as being crafted when a busy job makes the class of one of its pieces. Class 11
    // belongs to set 1 and class 16 does not; an idle job of class 11 does not count either.
    const ZRClient::EquipSetVO family(1);
    EXPECT_EQ(EquipProxy::getSetCraftStatus(Crafting(11, true), family), 1) << "a class of one of its pieces";
    EXPECT_EQ(EquipProxy::getSetCraftStatus(Crafting(16, true), family), 0);
    EXPECT_EQ(EquipProxy::getSetCraftStatus(Crafting(11, false), family), 0);
    EXPECT_EQ(EquipProxy::getSetCraftStatus(nullptr, family), 0);
}

TEST_F(EquipLookupsTest, TheBlacksmithUpgradesWhileABusyBuildingJobIsOnItsSlot)
{
    EXPECT_FALSE(EquipProxy::IsBlacksmithUpgrade()) << "no blacksmith";
    Building(11, 9, 1);
    EXPECT_FALSE(EquipProxy::IsBlacksmithUpgrade());
    auto job = std::make_shared<ZRClient::Worker>();
    job->type = WorkerType::BUILDING;
    job->setStatus(WorkerStatus::BUSY);
    job->buildingWorker = std::make_shared<ZRClient::BuildingWorker>();
    // The job is tied to the blacksmith by slot 9, the slot given to Building above; owning the
    // building alone is not an upgrade.
    job->buildingWorker->slot = 9;
    city->City.workers.push_back(job);
    EXPECT_TRUE(EquipProxy::IsBlacksmithUpgrade());
}

TEST_F(EquipLookupsTest, NamesAndGemTextsUseTheirKeysAndAMissingTableGivesEmptyTexts)
{
    EXPECT_EQ(EquipProxy::getEquipName(10), "equipment.10");
    EXPECT_EQ(EquipProxy::getSpecialEquipName("equip.group.a"), "equip.group.a");
    EXPECT_EQ(EquipProxy::getEquipSetDesc("equip.group.a"), "equip.group.a.desc");
    MaterialGDS material;
    material.MATERIAL_TYPE = 6;
    EXPECT_EQ(EquipProxy::getMaterialTypeName(material), "material.6");
    const auto ruby = EquipProxy::getGemGDS(50102);
    ASSERT_TRUE(ruby);
    EXPECT_EQ(EquipProxy::getGemClassName(*ruby), "gem.class.ruby");
    // A gem's name is its item's name with the gem level added. The overloads taking an id, a
    // table row and a gem object must agree on this form.
    EXPECT_EQ(EquipProxy::getGemName(50102), "item.ruby2 (+2)");
    EXPECT_EQ(EquipProxy::getGemName(*ruby), "item.ruby2 (+2)");
    EXPECT_EQ(EquipProxy::getGemName(ZRClient::EquipGemVO(50101, 1)), "item.ruby (+1)");
    EXPECT_EQ(EquipProxy::getGemLevel(*ruby), 2);

    // The effect decides the number format: 3 of effect 3010020 reads as a percentage, 40 of
    // effect 3010031 as a plain number.
    EXPECT_EQ(EquipProxy::getGemBuffs(50101), (EquipBuffText::TextTable { { "effect.troop_defense", "3.0%" }, { "effect.troop_hp", "40.0" } }));
    EXPECT_TRUE(EquipProxy::getGemBuffs(4050).empty()) << "no gem";

    // The middle pair has effect id 0 and must be skipped, so three entries give two lines of
    // names and two of values. The third text stays unset because there is nothing to compare
    // with.
    const FloatArrays current { { 3010020, 3 }, { 0, 9 }, { 3010031, 40 } };
    const auto texts = EquipProxy::getEquipGemBuffsString(current);
    EXPECT_EQ(texts[0], "effect.troop_defense: \neffect.troop_hp: \n");
    EXPECT_EQ(texts[1], "3.0%\n40.0\n");
    EXPECT_EQ(texts[2], std::nullopt);
    EXPECT_EQ(EquipProxy::getEquipGemBuffsString(std::nullopt)[0], "");

    // By position; a next table with fewer entries shows an empty line there.
    EXPECT_EQ(EquipProxy::diffGemBuffsString(current, FloatArrays { { 3010020, 5 }, { 0, 0 } }),
        (std::array<std::string, 3> { "effect.troop_defense: \neffect.troop_hp: \n", "3.0%\n40.0\n", "5.0%\n\n" }));
    // Without a table on either side, or with an empty current one, all three texts are empty, not
    // just the column of next values.
    EXPECT_EQ(EquipProxy::diffGemBuffsString(current, std::nullopt), (std::array<std::string, 3> {}));
    EXPECT_EQ(EquipProxy::diffGemBuffsString(FloatArrays {}, current), (std::array<std::string, 3> {}));
}

// Being worn is answered with its own warning. Otherwise a piece with a job end time cannot be
// broken, whether that time is ahead (100500) or past (100); only piece 2, with an end time of 0,
// reaches the disassemble dialog.
TEST_F(EquipLookupsTest, TheSmallDialogsAlertOrOpenByThePiecesState)
{
    Own({ { 1, 1001 }, { 2, 1103 }, { 3, 2001 } });
    Wear({ 1 });
    equip->getPlayerEquipVO(3)->JobID = 9;
    struct Case {
        const char* name;
        int64_t piece;
        int64_t end;
        std::string shown;
    } cases[] = {
        { "worn", 1, 0, "alert common.warning | alert.warning.break.equipitem | 2 | 2" },
        { "not started", 2, 0, "equip_disassemble_dialog/equip_disassemble_content piece 2 smalldetailwindow" },
        { "running", 3, 100500, "alert common.notice | alert.notice.cannot.break | 2 | 2" },
        { "expired", 3, 100, "alert common.notice | alert.notice.cannot.break | 2 | 2" },
    };
    for (const auto& c : cases) {
        shown->lines.clear();
        auto piece = equip->getPlayerEquipVO(c.piece);
        piece->JobEndTime = static_cast<int32_t>(c.end);
        EquipProxy::OnBreakEquip(piece, nullptr, nullptr);
        EXPECT_EQ(shown->lines, (std::vector<std::string> { c.shown })) << c.name;
    }
    shown->lines.clear();
    // A null piece must add no line, so the single line expected below belongs to the material
    // window alone.
    EquipProxy::OnBreakEquip(nullptr, nullptr, nullptr);
    EquipProxy::switchToMaterialWindow();
    EXPECT_EQ(shown->lines, (std::vector<std::string> { "equip_materials_dialog/equip_materials_content 1 popbigwindow" }));

    auto quick = std::make_shared<QuickWindow>();
    Service<IQuickWindow>::Install(quick);
    EquipProxy::showStorageboxSlotUnlock();
    // The service is global to the process, so the recorder is taken out before the checks; the
    // local pointer keeps it readable.
    Service<IQuickWindow>::Install(nullptr);
    EXPECT_EQ(quick->content, "getanduse_item_content");
    ASSERT_TRUE(quick->offer);
    EXPECT_EQ(quick->offer->ids, (std::vector<int32_t> { 4050 }));
    EXPECT_EQ(quick->offer->title, "");

    // Three pieces are owned at this point, so a limit of 4 leaves one place and the next piece
    // fills it.
    player->playerVO->equip_max_slot = 4;
    EXPECT_FALSE(equip->isEquipmentSlotFull());
    Own({ { 4, 1001 } });
    EXPECT_TRUE(equip->isEquipmentSlotFull());

    // Class 0 means no finished piece and shows no toast, so only the line for class 16 is
    // expected.
    equip->showEquipFinishToaster(0);
    equip->showEquipFinishToaster(16);
    EXPECT_EQ(toasts->Lines(), (std::vector<std::string> { "toaster.eqiupment.craft_finished name=equipment.16 | ico_forge | 0.000000" }));
}

// Pieces 1001 and 1601 are both of type 1. The tip goes away for three separate reasons: no piece
// of the type owned, a level of 4 that is too low for either piece, and one of them being worn
// already.
TEST_F(EquipLookupsTest, ASlotTipNeedsNothingWornOfItsTypeAndAPieceOfItWearableNow)
{
    Own({ { 1, 1001 }, { 2, 1601 } });
    EXPECT_TRUE(equip->IsMatchEquipTipsRule(1));
    EXPECT_FALSE(equip->IsMatchEquipTipsRule(2)) << "nothing of the type owned";
    player->playerVO->level = 4;
    EXPECT_FALSE(equip->IsMatchEquipTipsRule(1)) << "nothing wearable yet";
    player->playerVO->level = 20;
    Wear({ 2 });
    EXPECT_EQ(equip->getPlayerEquiped(1), equip->getPlayerEquipVO(2));
    EXPECT_EQ(equip->getPlayerEquiped(2), nullptr);
    EXPECT_EQ(equip->getPlayerEquipsByType(1).size(), 2u);
    EXPECT_FALSE(equip->IsMatchEquipTipsRule(1)) << "one is worn";
}

TEST_F(EquipLookupsTest, EmptySlotsShowTheirOwnPictureAndAnyOtherTypeTheWeapons)
{
    const char* names[] = { "defaultWeapon", "defaultHelmet", "defaultArmor", "defaultArmorSet", "defaultFootArmor", "defaultAccessories",
        "defaultSpecial1", "defaultSpecial2" };
    // Registers a tiny texture under each path the lookup loads from, named so that the result can
    // be told apart by name.
    for (const char* name : names) {
        auto t = std::make_shared<engine::Texture2D>(1, 1);
        t->SetName(name);
        engine::Resources::Register<engine::Texture2D>(std::string("Textures/Equip/") + name, t);
    }
    // A failed load turns into "none", so it shows up as a mismatch instead of a null access.
    const auto named = [](int32_t type) {
        const auto t = EquipProxy::loadEmptyEquipTexture(type);
        return t ? t->Name() : std::string("none");
    };
    // Types count from 1 and the names from 0, so type 3 must give names[2], "defaultArmor".
    for (int32_t type = 1; type <= 8; ++type)
        EXPECT_EQ(named(type), names[type - 1]) << type;
    EXPECT_EQ(named(0), "defaultWeapon");
    EXPECT_EQ(named(9), "defaultWeapon");
    EXPECT_EQ(named(-1), "defaultWeapon");
}

}
