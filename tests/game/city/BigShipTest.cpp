// The big ship: its radial menu of three offers, the highlight dropped when its menu
// closes, and the offer flag and glow while a time card or the seven-day login can be
// claimed.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/__RegisterMediator.h"
#include "core/time/Settings.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/city/BigShip.h"
#include "game/city/BigShipMediator.h"
#include "game/city/City.h"
#include "game/city/CityFlag.h"
#include "game/city/CollectionFlag.h"
#include "game/city/InCityUI.h"
#include "game/events/sevendays/SevenDaysLoginProxy.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuListNotifications.h"
#include "game/hud/effects/FadeInAndOut.h"
#include "game/purchase/PaymentProxy.h"
#include "tests/support/EmptyFacade.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include <gtest/gtest.h>
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
// The fixed server time set before each test. Card end times are written relative to it, so the
// results do not depend on the real clock.
constexpr int32_t NOW = 1'800'000'000;
constexpr int32_t DAY = 86400;

// The menus and dialogs asked for, as they come.
struct Shown final : ZR::MVC::Mediator {
    Shown() : Mediator("BigShipTestShown") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // Each notification is matched by name and then cast. A failed cast gives null and records
        // nothing, so a test sees only requests of the expected type.
        return {
            { ShowMenuListNotification::NAME,
                [this](const ZR::MVC::NotificationPtr& n) {
                    if (auto menu = std::dynamic_pointer_cast<ShowMenuListNotification>(n))
                        menus.push_back(menu);
                } },
            { ShowFrameNotication::NAME,
                [this](const ZR::MVC::NotificationPtr& n) {
                    // The three parts are joined into one string so that a whole dialog request is
                    // compared in one step.
                    if (auto frame = std::dynamic_pointer_cast<ShowFrameNotication>(n))
                        dialogs.push_back(frame->ID + " / " + frame->ContentId + " / " + frame->StyleID);
                } },
        };
    }
    std::vector<std::shared_ptr<ShowMenuListNotification>> menus;
    std::vector<std::string> dialogs;
};

// Builds a small city by hand, with an overlay, its flag holder and the ship, and listens through
// the Shown mediator. The tests act on the ship or send notifications, then read what was asked
// for or what the scene shows.
class BigShipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The facade and the resource store outlive a single test, so both are emptied here and
        // again in TearDown.
        testsupport::EmptyFacade();
        engine::Resources::Clear();
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        texture->SetName("bigShip");
        // Registered before the ship exists, so the ship finds the texture when it looks for it.
        // The first test reads its name back through the material.
        engine::Resources::Register<engine::Texture>(std::string(BigShip::TEXTURE), texture);
        Settings::SetServerTime(NOW);
        cityObject = SceneObject::Create("City");
        city = cityObject->AddComponent<City>();
        auto overlayObject = SceneObject::Create("InCityUI", cityObject);
        overlay = overlayObject->AddComponent<InCityUI>();
        auto holderObject = SceneObject::Create("flag", overlayObject);
        auto holder = holderObject->AddComponent<CityFlag>();
        holder->peddlerFlag = SceneObject::Create("peddlerFlag", holderObject)->AddComponent<CollectionFlag>();
        overlay->flag = holder;
        city->cityUI = overlay;

        auto o = SceneObject::Create("ship", cityObject);
        // The ship's object stays inactive while its slot, component, glow and registering
        // component are put in place. Activating it earlier would start it on a half-built scene.
        o->SetActive(false);
        o->SetPosition({ 4, 0, -3 });
        SceneObject::Create("Slot", o)->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Texture"));
        ship = o->AddComponent<BigShip>();
        ship->effectGO = SceneObject::Create("glow", o);
        o->AddComponent<__RegisterMediator>();
        o->SetActive(true);
        city->bigShip = ship;
        ZR::MVC::Facade::Instance().RegisterMediator(shown);
    }
    void TearDown() override
    {
        // The scene is destroyed while the facade still holds its registrations, because the ship
        // takes its mediator out of the facade as it goes.
        SceneObject::DestroyImmediate(cityObject);
        testsupport::EmptyFacade();
        engine::Resources::Clear();
    }
    // The overlay holds the flag through a handle, which reads null as long as no flag stands
    // there.
    bool Flagged() const { return overlay->bigshipPeddlerFlag.Get() != nullptr; }
    bool Glowing() const { return ship->effectGO.Get()->ActiveSelf(); }

    // Declared first, so it is constructed before the other members and destroyed after them. In
    // manual mode the tests decide when time moves on.
    engine::Application app { engine::Clock::Mode::Manual };
    std::shared_ptr<SceneObject> cityObject;
    std::shared_ptr<City> city;
    std::shared_ptr<InCityUI> overlay;
    std::shared_ptr<BigShip> ship;
    std::shared_ptr<Shown> shown { std::make_shared<Shown>() };
};

TEST_F(BigShipTest, TheShipWearsItsTextureAndRegistersItsMediator)
{
    ASSERT_TRUE(ship->renderMaterial() && ship->renderMaterial()->MainTexture());
    EXPECT_EQ(ship->renderMaterial()->MainTexture()->Name(), "bigShip");
    EXPECT_TRUE(ZR::MVC::Facade::Instance().HasMediator(std::string(BigShipMediator::NAME)));
}

TEST_F(BigShipTest, ItsMenuOffersTheSevenDayLoginTheTimeCardsAndTheGrowthFundAtTheShip)
{
    ship->OpenDialog();
    EXPECT_TRUE(shown->menus.empty()) << "no menu model, no menu";

    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterProxy(std::make_shared<CircleMenuProxy>());
    facade.RegisterProxy(std::make_shared<ZRFrameManager>());
    ship->OpenDialog();
    ASSERT_EQ(shown->menus.size(), 1u);
    const auto& menu = *shown->menus.front();
    // The position given to the ship in SetUp, so the menu opens where the ship stands.
    EXPECT_EQ(menu.pos, (engine::Vector3 { 4, 0, -3 }));
    // any_cast to a type other than the stored one throws, so the exact type is asserted first.
    // The value 200 is the slot that the closing test below uses for the ship's own menu.
    ASSERT_TRUE(menu.obj.type() == typeid(int32_t));
    EXPECT_EQ(std::any_cast<int32_t>(menu.obj), 200);
    ASSERT_TRUE(menu.itemVO);
    struct Expected {
        const char *title, *icon, *dialog;
    };
    const Expected expected[] = {
        { "common.seven_days", "ico_sevendays", "sevendays_login_dialog / sevendays_login_content / popwindow" },
        { "ship.income.name", "ico_monthcard", "weekmonthcardview_dialog / weekmonthcardview_content / popbigwindow" },
        { "iap.name.growthfund", "ico_castle_rewards", "castlelevelachievementview_dialog / castlelevelachievementview_content / popbigwindow" },
    };
    // The loop indexes the menu by the length of the expected list, so a shorter menu must stop
    // the test here instead of being read past its end.
    ASSERT_EQ(menu.itemVO->menuList.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].title);
        const auto& entry = menu.itemVO->menuList[i];
        EXPECT_EQ(entry.title, expected[i].title);
        EXPECT_EQ(entry.spriteName, expected[i].icon);
        EXPECT_TRUE(entry.enable);
        EXPECT_EQ(entry.desc, "");
        EXPECT_EQ(entry.color, "47FDFFFF");
        ASSERT_TRUE(entry.action);
        // Cleared before each action, so the comparison proves that one entry asks for exactly one
        // dialog.
        shown->dialogs.clear();
        entry.action();
        EXPECT_EQ(shown->dialogs, std::vector<std::string> { expected[i].dialog });
    }
}

TEST_F(BigShipTest, ClosingItsOwnMenuOrAnyMenuDropsTheHighlight)
{
    struct Case {
        int32_t slot;
        bool dropped;
    };
    // 200 is the ship's own slot and -1 stands for whichever menu is open. 201 lies right beside
    // 200 and must leave the highlight alone, so the slot has to match exactly.
    const Case cases[] = { { 200, true }, { -1, true }, { 5, false }, { 201, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // A new effect for each case, since a case that drops the highlight leaves this pointer
        // null.
        ship->hitEffect = std::make_shared<FadeInAndOut>();
        ship->hitEffect->AddHightLight(ship->renderSlot(), true);
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<HideMenuListNotification>(c.slot));
        EXPECT_EQ(ship->hitEffect == nullptr, c.dropped);
    }
}

TEST_F(BigShipTest, TheOfferFlagAndGlowFollowWhatCanBeClaimed)
{
    auto& facade = ZR::MVC::Facade::Instance();
    DefaultNotication::Send(DefaultNotication::UPDATE_BIGSHIP_CLAIMED_STATUS);
    EXPECT_FALSE(Flagged()) << "without the payment model nothing changes";
    // The glow object was created active and nothing has switched it yet, so it still reads as on.
    EXPECT_TRUE(Glowing());

    auto payment = std::make_shared<PaymentProxy>();
    facade.RegisterProxy(payment);
    // Kept out of the facade until the first case that wants it, and never taken out again. The
    // cases that run without the proxy must therefore come first in the table.
    auto sevenDays = std::make_shared<SevenDaysLoginProxy>();
    struct Case {
        const char* name;
        bool sevenDaysProxy;
        bool sevenDaysClaim;
        int32_t monthDraw, monthEnd;
        bool claimable;
    };
    // A month card counts when its end lies after NOW and it has not been drawn today: a draw of 0
    // with an end 30 days ahead is claimable, a draw at NOW is not. An end equal to NOW is already
    // over, even with a draw of 0. The card or the login alone is enough.
    const Case cases[] = {
        { "a month card never claimed", false, false, 0, NOW + 30 * DAY, true },
        { "nothing to claim", false, false, NOW, NOW + 30 * DAY, false },
        { "today's seven-day login", true, true, NOW, NOW + 30 * DAY, true },
        { "the seven-day login claimed", true, false, NOW, NOW + 30 * DAY, false },
        { "a card ended", true, false, 0, NOW, false },
        { "both", true, true, 0, NOW + DAY, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.sevenDaysProxy && !facade.HasProxy(std::string(SevenDaysLoginProxy::NAME)))
            facade.RegisterProxy(sevenDays);
        // Whatever the field's name suggests, true goes with a login that can still be claimed:
        // the case for today's login sets it and expects the flag.
        sevenDays->isSevenDaysLoginClaimed = c.sevenDaysClaim;
        // No notification is sent here, so seeding the card times is what makes the ship look
        // again. The login field is set before it so that this look sees both values of the case.
        payment->seedTimeCardTime(0, 0, c.monthDraw, c.monthEnd, 0, 0, 0, 0);
        EXPECT_EQ(Flagged(), c.claimable);
        EXPECT_EQ(Glowing(), c.claimable);
    }
    // The last case left the flag showing, so this handle is not null and the next seeding must
    // keep the same object.
    auto flag = overlay->bigshipPeddlerFlag.Get();
    payment->seedTimeCardTime(0, 0, 0, NOW + DAY, 0, 0, 0, 0);
    EXPECT_EQ(overlay->bigshipPeddlerFlag.Get(), flag) << "one flag however often it is shown";

    SceneObject::DestroyImmediate(ship->ObjectPtr());
    EXPECT_FALSE(facade.HasMediator(std::string(BigShipMediator::NAME)));
}

}
