#include "tests/game/GameFakes.h"
#include "content/GDSManager.h"
#include "content/bundles/Bundles.h"
#include "content/tables/GDS.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "core/reward/RewardParseData.h"
#include "core/services/II18n.h"
#include "core/services/IToasterProxy.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "game/equip/EquipNotication.h"
#include "game/equip/EquipProxy.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using gametest::EchoI18n;
using gametest::Toasts;

using ZRServer::PlayerEqupment;

// Class 10 a weapon, class 20 a time-limited helmet; equipment 3001 names a class the
// class table lacks.
constexpr const char* CLASSES = "C,T,L,N,TIME,S,M,O,G,GO,OPEN,EFF\n"
                                "10,1,5,n,600,10,[],0,,0,1,0\n"
                                "20,2,10,n,600,10,[],0,,0,1,3600\n";
constexpr const char* EQUIPS = "ID,C,Q,ICON,BG,BUFF,RT,DEC,P,SET,H1,H2,H3,H4\n"
                               "1001,10,1,icon_sword,bg,[],,[],5,0,0,0,0,0\n"
                               "2001,20,3,icon_helm,bg,[],,[],7,0,3,0,0,0\n"
                               "3001,99,1,icon_none,bg,[],,[],0,0,0,0,0,0\n";

PlayerEqupment Piece(int64_t id, int32_t equipId, int32_t status = 1)
{
    PlayerEqupment p;
    p.id = id;
    p.e_type_id = equipId;
    p.status = status;
    return p;
}

struct EquipChanges final : ZR::MVC::Mediator {
    EquipChanges() : Mediator("EquipChanges") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { EquipNotication::PLAYER_EQUIP_CHANGE, [this](const ZR::MVC::NotificationPtr& n) {
                      auto e = std::dynamic_pointer_cast<EquipNotication>(n);
                      ++count;
                      withPiece += e && e->equip ? 1 : 0;
                  } } };
    }
    int count { 0 };
    int withPiece { 0 };
};

class EquipProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear();
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_equip_class, CLASSES);
        gds->SetGDSText(GDS::GDS_equip, EQUIPS);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(gds);
        facade.RegisterProxy(equip);
        gametest::RegisterToasts(toasts);
        facade.RegisterMediator(changes);
        Service<II18n>::Install(std::make_shared<EchoI18n>());
    }
    void TearDown() override
    {
        Clear();
        Service<II18n>::Install(nullptr);
        ZR::AssetBundles::Bundles::Instance().ResetForTests();
        engine::Resources::Clear();
    }
    static void Clear()
    {
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveAllMediator();
        facade.RemoveAllProxy();
    }
    std::vector<int64_t> Owned() const
    {
        std::vector<int64_t> ids;
        for (const auto& e : equip->playerEquips)
            ids.push_back(e->PlayerEquipID);
        return ids;
    }

    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<EquipProxy> equip { std::make_shared<EquipProxy>() };
    std::shared_ptr<Toasts> toasts { std::make_shared<Toasts>() };
    std::shared_ptr<EquipChanges> changes { std::make_shared<EquipChanges>() };
    LogCapture log;
};

TEST_F(EquipProxyTest, SeedingAddsUpdatesInPlaceAndRemovesOnStatusZero)
{
    auto first = Piece(7, 1001);
    first.h_1 = 3;
    first.h_2 = 100;
    first.g_1 = 50101;
    first.job_id = 9;
    first.job_end_time = 1234;
    equip->InitPlayerEquip(std::vector { first, Piece(8, 2001), Piece(9, 3001), Piece(10, 1001, 0) });

    // 3001 has no class row but an equipment row, so it is kept; 10 was never held.
    EXPECT_EQ(Owned(), (std::vector<int64_t> { 7, 8, 9 }));
    const auto seven = equip->getPlayerEquipVO(7);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->ID(), 1001);
    EXPECT_EQ(seven->Holes, (ZRClient::EquipVO::Slots { 3, 100, 0, 0 }));
    EXPECT_EQ(seven->Gems, (ZRClient::EquipVO::Slots { 50101, 0, 0, 0 }));
    EXPECT_EQ(seven->JobID, 9);
    EXPECT_EQ(seven->JobEndTime, 1234);
    EXPECT_EQ(seven->equipmentGDS->EQUIP_CLASS, 10);
    EXPECT_EQ(changes->count, 0) << "InitPlayerEquip announces nothing";

    auto moved = Piece(7, 2001);
    moved.g_4 = 7;
    equip->InitPlayerEquip(std::vector { moved, Piece(8, 2001, 0) });
    EXPECT_EQ(Owned(), (std::vector<int64_t> { 7, 9 }));
    EXPECT_EQ(equip->getPlayerEquipVO(7), seven) << "the held record is updated in place";
    EXPECT_EQ(seven->ID(), 2001);
    EXPECT_EQ(seven->equipmentGDS->EQUIP_CLASS, 20);
    EXPECT_EQ(seven->Gems, (ZRClient::EquipVO::Slots { 0, 0, 0, 7 }));
    EXPECT_EQ(seven->JobID, 0);
    EXPECT_EQ(equip->getPlayerEquipVO(8), nullptr);
}

TEST_F(EquipProxyTest, AnEquipmentIdWithoutARowIsLoggedAndNotStored)
{
    equip->InitPlayerEquip(std::vector { Piece(5, 4242) });
    EXPECT_TRUE(equip->playerEquips.empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Player Equip: 4242 is not exists in gds!"));
}

TEST_F(EquipProxyTest, ChangePlayerEquipAnnouncesOnlyAPresentList)
{
    using List = std::optional<std::vector<PlayerEqupment>>;
    struct Case {
        const char* name;
        std::vector<PlayerEqupment> held;
        std::function<void(EquipProxy&)> change;
        std::vector<int64_t> owned;
        int notifications;
    } cases[] = {
        { "absent list", { Piece(1, 1001) }, [](EquipProxy& p) { p.ChangePlayerEquip(List {}); }, { 1 }, 0 },
        { "empty list", { Piece(1, 1001) }, [](EquipProxy& p) { p.ChangePlayerEquip(List { std::vector<PlayerEqupment> {} }); }, { 1 }, 1 },
        { "list", {}, [](EquipProxy& p) { p.ChangePlayerEquip(List { std::vector { Piece(1, 1001), Piece(2, 2001) } }); }, { 1, 2 }, 1 },
        { "one record", { Piece(1, 1001) }, [](EquipProxy& p) { p.ChangePlayerEquip(Piece(3, 1001)); }, { 1, 3 }, 1 },
        { "one removal", { Piece(1, 1001), Piece(3, 1001) }, [](EquipProxy& p) { p.ChangePlayerEquip(Piece(1, 1001, 0)); }, { 3 }, 1 },
        { "a reward block's list", { Piece(1, 1001) },
            [](EquipProxy& p) { p.ChangePlayerEquip(std::vector { Piece(2, 2001) }); },
            { 1, 2 }, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        equip->playerEquips.clear();
        equip->InitPlayerEquip(c.held);
        changes->count = 0;
        c.change(*equip);
        EXPECT_EQ(Owned(), c.owned);
        EXPECT_EQ(changes->count, c.notifications);
        EXPECT_EQ(changes->withPiece, 0);
    }
}

TEST_F(EquipProxyTest, WornSetFlagsPiecesAndToastsOneOffAndOneOnAfterTheFirst)
{
    equip->InitPlayerEquip(std::vector { Piece(1, 1001), Piece(2, 2001), Piece(3, 2001) });
    const auto worn = [&] {
        std::vector<int64_t> ids;
        for (const auto& e : equip->playerEquips)
            if (e->isEquiped)
                ids.push_back(e->PlayerEquipID);
        return ids;
    };

    // The first set after login: flags only, no toast; an unknown piece is skipped.
    equip->SeedEquipedList({ { "1", 1 }, { "2", 2 }, { "9", 99 } });
    EXPECT_EQ(worn(), (std::vector<int64_t> { 1, 2 }));
    EXPECT_TRUE(toasts->shown.empty());
    EXPECT_EQ(changes->count, 1);

    // Slot "1" swaps piece 1 for piece 3: off at once, on a second later.
    equip->SeedEquipedList({ { "1", 3 }, { "2", 2 } });
    EXPECT_EQ(worn(), (std::vector<int64_t> { 2, 3 }));
    ASSERT_EQ(toasts->shown.size(), 2u);
    EXPECT_EQ(toasts->shown[0].message, "toaster.equipment.unequip_equipment name=equipment.10");
    EXPECT_EQ(toasts->shown[0].delay, 0.f);
    EXPECT_EQ(toasts->shown[1].message, "toaster.equipment.equip_equipment name=equipment.20");
    EXPECT_EQ(toasts->shown[1].delay, 1.f);
    EXPECT_EQ(toasts->shown[1].icon, "common_tanhao");

    // Only putting on: no delay. An absent worn map takes everything off.
    toasts->shown.clear();
    equip->SeedEquipedList({ { "1", 3 }, { "2", 2 }, { "3", 1 } });
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_EQ(toasts->shown[0].delay, 0.f);
    equip->SeedEquipedList({});
    EXPECT_TRUE(worn().empty());
    EXPECT_TRUE(equip->resEquipList.empty());
}

TEST_F(EquipProxyTest, TheRewardDisplayReachesTheProxyThroughTheFacade)
{
    ASSERT_EQ(IEquipDisplay::Instance().get(), static_cast<IEquipDisplay*>(equip.get()));
    const auto shown = Utils::getRewardParseData(6, 2001, 2);
    EXPECT_EQ(shown.name, "equipment.20");
    const auto* record = std::any_cast<EquipProxy::EquipPtr>(&shown.icon);
    ASSERT_TRUE(record && *record);
    EXPECT_EQ((*record)->PlayerEquipID, 0);
    EXPECT_FALSE((*record)->Holes);
    EXPECT_TRUE((*record)->isSpecialEquip());
    EXPECT_TRUE(equip->playerEquips.empty()) << "a template is not an owned piece";

    struct Case {
        int32_t id;
        const char* name;
        bool special;
    } cases[] = { { 1001, "equipment.10", false }, { 3001, "", false }, { 0, "", false } };
    for (const auto& c : cases) {
        const auto info = equip->getNewEquipVO(c.id);
        const auto piece = std::any_cast<EquipProxy::EquipPtr>(info.record);
        EXPECT_EQ(info.name, c.name) << c.id;
        EXPECT_EQ(piece->isSpecialEquip(), c.special) << c.id;
    }
}

TEST_F(EquipProxyTest, IconLoadGivesTheDefaultFirstThenTheBundleOrBuiltInPicture)
{
    const auto texture = [](const std::string& path) {
        auto t = std::make_shared<engine::Texture2D>(1, 1);
        t->SetName(path);
        engine::Resources::Register<engine::Texture2D>(path, t);
        return t;
    };
    const auto fallback = texture("Textures/Equip/equip_icon_default");
    const auto bundled = texture("Textures/localbundle/icon_helm");
    const auto builtIn = texture("Textures/Equip/icon_sword");
    auto object = engine::SceneObject::Create("icon");
    auto owner = object->AddComponent<engine::Component>();

    struct Case {
        std::any record;
        std::vector<std::shared_ptr<engine::Texture>> got;
    } cases[] = {
        { equip->getNewEquipVO(2001).record, { fallback, bundled } },
        { equip->getNewEquipVO(1001).record, { fallback, builtIn } },
        { equip->getNewEquipVO(3001).record, {} }, // no class row
        { std::any(std::string("Textures/Item/1")), {} },
        { std::any(), {} },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::vector<std::shared_ptr<engine::Texture>> got;
        equip->loadEquipIconTexture2D(cases[i].record, [&](std::shared_ptr<engine::Texture> t) { got.push_back(t); }, owner.get());
        EXPECT_EQ(got, cases[i].got) << "case " << i;
    }
}

}

TEST_F(EquipProxyTest, TheRewardRowReadsGemLevelsQualityAndTheIconBackground)
{
    GDSManager::Instance()->SetGDSText(GDS::GDS_equip_gem, "GEM_ID,GEM_CLASS,GEM_CLASS_NAME,SHAPE,GEM_BUFF,GEM_POWER,GEM_LEVEL,COMPOSE_TO_ID\n"
                                                           "10503,105,gem.ruby,1,\"[{1010011,3.5}]\",15,3,10504\n"
                                                           "10504,105,gem.ruby,1,\"[{1010011,4.5}]\",20,4,0\n");
    IEquipDisplay& display = *equip;
    EXPECT_TRUE(display.isGem(10504));
    EXPECT_EQ(display.getGemLevel(10504), 4);
    EXPECT_EQ(display.getGemLevel(10503), 3);
    EXPECT_FALSE(display.isGem(40101));
    EXPECT_EQ(display.getGemLevel(40101), 0);

    EXPECT_EQ(display.equipQuality(display.getNewEquipVO(2001).record), 3);
    EXPECT_EQ(display.equipQuality(display.getNewEquipVO(1001).record), 1);
    EXPECT_EQ(display.equipQuality({}), 0);
    EXPECT_EQ(display.equipQuality(std::make_shared<ZRClient::EquipVO>()), 0) << "no equipment row";

    auto background = std::make_shared<engine::Texture2D>(1, 1);
    engine::Resources::Register<engine::Texture2D>("Textures/Equip/equip_icon_bg", background);
    EXPECT_EQ(display.loadIcoBGTexture(), background);
}

TEST_F(EquipProxyTest, WithoutTheGemTableNoIdIsAGem)
{
    EXPECT_FALSE(equip->isGem(10503));
    EXPECT_EQ(equip->getGemLevel(10503), 0);
}
