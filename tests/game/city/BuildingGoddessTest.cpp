// The rune shrine: the active set's runes circling on the ring that fits their count, the
// castle level the rune menu needs, and the highlight dropped when its menu closes.
#include "tests/game/equip/RuneFixture.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildingGoddess.h"
#include "game/city/BuildingGoddessMediator.h"
#include "game/city/CityProxy.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuListNotifications.h"
#include "game/hud/effects/FadeInAndOut.h"
#include "net/records/CityRecords.h"
#include "ui/alert/AlertVO.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/ZRFrameManager.h"
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;

// Builds a shrine object by hand, gives it an active rune set and checks what its component does
// to icons, rings, menu and highlight. This recorder sits in the facade as a mediator and keeps
// the menus, frames and alerts that are asked for. The shrine is assembled while inactive and
// switched on last, so its start-up finds the fields already wired. Frames last 0.1 seconds, and
// the timed expectations build on that. A test either waits for the shrine's own delayed start or
// calls ShowEffect directly.
struct Shown final : ZR::MVC::Mediator {
    Shown() : Mediator("GoddessTestShown") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { ShowMenuListNotification::NAME,
                [this](const ZR::MVC::NotificationPtr& n) {
                    if (auto menu = std::dynamic_pointer_cast<ShowMenuListNotification>(n))
                        menus.push_back(menu);
                } },
            { ShowFrameNotication::NAME,
                [this](const ZR::MVC::NotificationPtr& n) {
                    auto frame = std::dynamic_pointer_cast<ShowFrameNotication>(n);
                    if (!frame)
                        return;
                    // A frame that carries an alert is listed here too, so a test clears dialogs
                    // before it looks for the one a menu entry opens.
                    dialogs.push_back(frame->ID + " / " + frame->ContentId + " / " + frame->StyleID);
                    // The pointer form of any_cast gives null for data of another type instead of
                    // throwing, so frames without an alert are simply not added to alerts.
                    if (const auto* alert = std::any_cast<std::shared_ptr<ZRClient::AlertVO>>(&frame->Data))
                        alerts.push_back(*alert);
                } },
        };
    }
    std::vector<std::shared_ptr<ShowMenuListNotification>> menus;
    std::vector<std::string> dialogs;
    std::vector<std::shared_ptr<ZRClient::AlertVO>> alerts;
};

class BuildingGoddessTest : public runetest::RuneFixture {
protected:
    void SetUp() override
    {
        RuneFixture::SetUp();
        auto& facade = ZR::MVC::Facade::Instance();
        for (ZR::MVC::ProxyPtr proxy :
            std::initializer_list<ZR::MVC::ProxyPtr> { city, std::make_shared<CircleMenuProxy>(), std::make_shared<ZRFrameManager>() })
            facade.RegisterProxy(proxy);
        facade.RegisterMediator(shown);
        app.GetClock().SetFrameLength(0.1);
        engine::Resources::Register<engine::Texture2D>("Textures/Item/default", std::make_shared<engine::Texture2D>(2, 2));

        root = SceneObject::Create("goddess");
        // Inactive while children and fields are added; the activation at the end of SetUp starts
        // the components with everything in place.
        root->SetActive(false);
        root->SetPosition({ 34, 0, 4 });
        SceneObject::Create("Slot", root)->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Unlit/Texture"));
        shrine = root->AddComponent<BuildingGoddess>();
        auto effect = SceneObject::Create("effect", root);
        effect->SetActive(false);
        shrine->effect = effect;
        // The first ring gets 3 points and the second 4, matching the rune counts they serve. The
        // points sit at x = 1, 2, 3 and so on, so no two on a ring share a place.
        for (int r = 0; r < 2; ++r) {
            auto ring = SceneObject::Create("ring" + std::to_string(r + 1), effect);
            for (int i = 0; i < 3 + r; ++i)
                SceneObject::Create(std::to_string(i), ring)->SetLocalPosition({ static_cast<float>(i + 1), 0, 0 });
            (r == 0 ? shrine->effectRotation1 : shrine->effectRotation2) = ring;
        }
        for (int i = 0; i < 4; ++i) {
            auto slot = SceneObject::Create("ico" + std::to_string(i), effect);
            shrine->icoRunes.push_back(slot->AddComponent<engine::UITexture>());
            SceneObject::Create("sprite", slot)->AddComponent<engine::UISprite>();
        }
        root->AddComponent<__RegisterMediator>();
        root->SetActive(true);
    }
    void TearDown() override
    {
        SceneObject::DestroyImmediate(root);
        RuneFixture::TearDown();
    }
    void Castle(int32_t level)
    {
        ZRServer::ApiBuildingVO castle;
        castle.building_id = 1;
        castle.type_id = 1;
        castle.level = level;
        city->SeedBuildings({ castle });
    }
    // Reads each slot's own flag, so an icon counts as on even while the parent effect is hidden.
    std::vector<bool> SlotsShown() const
    {
        std::vector<bool> on;
        for (const auto& slot : shrine->icoRunes)
            on.push_back(slot.Get()->Object()->ActiveSelf());
        return on;
    }
    bool EffectShown() const { return shrine->effect.Get()->ActiveSelf(); }
    static float RingZ(const engine::Weak<SceneObject>& ring) { return ring.Get()->LocalEulerAngles().z; }

    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<Shown> shown { std::make_shared<Shown>() };
    std::shared_ptr<SceneObject> root;
    std::shared_ptr<BuildingGoddess> shrine;
};

TEST_F(BuildingGoddessTest, TheActiveSetsRunesShowThreeSecondsAfterStartAndOnEachStatusChange)
{
    EXPECT_TRUE(ZR::MVC::Facade::Instance().HasMediator(std::string(BuildingGoddessMediator::NAME)));
    Activate(1);
    // The checks at 2.8 and 3.2 seconds lie on either side of the three-second delay, with two
    // frames to spare each way.
    app.StepFor(2.8);
    EXPECT_FALSE(EffectShown());
    app.StepFor(0.4);
    EXPECT_TRUE(EffectShown());
    EXPECT_EQ(shrine->currRuneID, 1);
    EXPECT_EQ(shrine->length, 3);
    EXPECT_EQ(SlotsShown(), (std::vector<bool> { true, true, true, false }));
    EXPECT_TRUE(shrine->icoRunes[0].Get()->MainTexture());

    Activate(0);
    DefaultNotication::Send(DefaultNotication::PLAYER_STATUS_CHANGE);
    EXPECT_FALSE(EffectShown());
    EXPECT_EQ(shrine->currRuneID, 1) << "deactivation keeps the icons";
    EXPECT_EQ(SlotsShown(), (std::vector<bool> { true, true, true, false }));

    // Set 42 yields no runes: the effect still shows, but with length 0, the slots off and the
    // first icon's texture cleared, while the remembered id stays at 1 from the earlier set.
    Activate(42);
    DefaultNotication::Send(DefaultNotication::PLAYER_STATUS_CHANGE);
    EXPECT_TRUE(EffectShown());
    EXPECT_EQ(shrine->length, 0);
    EXPECT_EQ(shrine->currRuneID, 1);
    EXPECT_EQ(SlotsShown(), (std::vector<bool> { false, false, false, false }));
    EXPECT_FALSE(shrine->icoRunes[0].Get()->MainTexture());

    Activate(3);
    DefaultNotication::Send(DefaultNotication::PLAYER_STATUS_CHANGE);
    EXPECT_EQ(shrine->length, 4);
    EXPECT_EQ(SlotsShown(), (std::vector<bool> { true, true, true, true }));
}

TEST_F(BuildingGoddessTest, ThreeRunesTurnTheFirstRingFourTheSecondOnePointSixDegreesAFrame)
{
    struct Case {
        int32_t set;
        bool firstRing;
    };
    for (const Case c : { Case { 1, true }, Case { 3, false } }) {
        SCOPED_TRACE(c.set);
        Activate(c.set);
        shrine->ShowEffect();
        // Angles are taken before the frames and compared as differences, because the first ring
        // has already turned when the second case runs.
        const float first = RingZ(shrine->effectRotation1), second = RingZ(shrine->effectRotation2);
        app.StepFrames(5);
        // Five frames of 1.6 degrees make 8; the ring not in use must stand still.
        EXPECT_NEAR(RingZ(shrine->effectRotation1) - first, c.firstRing ? 8.f : 0.f, 1e-3f);
        EXPECT_NEAR(RingZ(shrine->effectRotation2) - second, c.firstRing ? 0.f : 8.f, 1e-3f);
    }
}

TEST_F(BuildingGoddessTest, IconsBobOnTheirPhasesAndTheirSpritesPulseOnGameTime)
{
    Activate(3);
    shrine->ShowEffect();
    app.Step();
    const float t = engine::Time::TimeSinceStart();
    const float dt = engine::Time::DeltaTime();
    const std::array<float, 4> start = BuildingGoddess::START_PHASES;
    auto ring = shrine->effectRotation2.Get();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto child = ring->GetChild(i);
        // The point is placed from the phase it had before this frame advanced it. A phase of 0.25
        // would give z = 2, and one of 0.5 would give 0.
        EXPECT_NEAR(child->LocalPosition().z, 2 * std::sin(6.2831853f * start[static_cast<size_t>(i)]), 1e-4f);
        const auto at = child->Position(), icon = shrine->icoRunes[static_cast<size_t>(i)].Get()->Object()->Position();
        EXPECT_NEAR(icon.x, at.x, 1e-4f);
        EXPECT_NEAR(icon.z, at.z, 1e-4f);
        // The sprite's alpha is a triangle wave with a period of 1.2 seconds, rising from 0.4 to 1
        // and falling back: 0.3 seconds in gives 0.7, 0.6 gives 1, and 0.9 gives 0.7 again.
        const float phase = std::fmod(t, 1.2f);
        const float expected = (phase <= 0.6f ? phase : 1.2f - phase) + 0.4f;
        auto sprite = shrine->icoRunes[static_cast<size_t>(i)].Get()->Object()->GetComponentInChildren<engine::UISprite>(true);
        EXPECT_NEAR(sprite->Alpha(), expected, 1e-4f);
        // A phase grows by the frame's length and drops by one on reaching one: 0.95 plus 0.1
        // becomes 0.05.
        float next = start[static_cast<size_t>(i)] + dt;
        if (next >= 1)
            next -= 1;
        EXPECT_NEAR(shrine->pointT[static_cast<size_t>(i)], next, 1e-5f);
    }
    // With the step above this makes about one second, a whole cycle, so a phase that was not
    // brought back would end near or above one.
    app.StepFor(0.9);
    EXPECT_GE(shrine->pointT[3], 0.f);
    EXPECT_LT(shrine->pointT[3], 1.f) << "a phase wraps at one";
}

TEST_F(BuildingGoddessTest, MoreRunesThanSlotsPlaceOnlyWhatTheSlotsHold)
{
    // Set 5 has five runes for four slots. The length keeps the full count, so the work on icons
    // and phases has to stop at the slots; the frames that follow run with that length and still
    // move all four phases.
    Activate(5);
    shrine->ShowEffect();
    EXPECT_EQ(shrine->length, 5);
    EXPECT_EQ(SlotsShown(), (std::vector<bool> { true, true, true, true }));
    app.StepFrames(3);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NE(shrine->pointT[i], BuildingGoddess::START_PHASES[i]) << i;
}

TEST_F(BuildingGoddessTest, TheMenuOpensFromTheUnlockLevelElseAnAlertEndsTheHighlight)
{
    // Level 19 is one short of the needed 20. The highlight is set by hand so that its removal by
    // the refusal can be seen.
    Castle(19);
    shrine->hitEffect = std::make_shared<FadeInAndOut>();
    shrine->OpenDialog();
    EXPECT_TRUE(shown->menus.empty());
    ASSERT_EQ(shown->alerts.size(), 1u);
    const auto& alert = *shown->alerts.front();
    EXPECT_EQ(alert.desc, "alert.warning.rune.limitlevel");
    EXPECT_EQ(alert.title, "common.warning");
    EXPECT_EQ(alert.level, ZRClient::ALERT_LEVEL::NOTICE);
    EXPECT_EQ(alert.flag, ZRClient::AlertVO::CONFIRM_BIT);
    EXPECT_EQ(alert.alignment, 2);
    EXPECT_EQ(shrine->hitEffect, nullptr);

    Castle(20);
    shown->dialogs.clear();
    shrine->OpenDialog();
    ASSERT_EQ(shown->menus.size(), 1u);
    const auto& menu = *shown->menus.front();
    EXPECT_EQ(menu.pos, (engine::Vector3 { 34, 0, 4 }));
    // The same number that a closing menu carries to drop the highlight, as the last test shows.
    EXPECT_EQ(std::any_cast<int32_t>(menu.obj), 201);
    ASSERT_EQ(menu.itemVO->menuList.size(), 2u);
    const char* dialogs[] = { "rune_box_dialog / rune_dialog_use / popbigwindow", "rune_dialog / rune_dialog_content / popbigwindow" };
    const char* titles[] = { "common.rune.box", "common.rune.spells" };
    const char* icons[] = { "ico_rune_box", "ico_rune_spell" };
    for (size_t i = 0; i < 2; ++i) {
        const auto& entry = menu.itemVO->menuList[i];
        EXPECT_EQ(entry.title, titles[i]);
        EXPECT_EQ(entry.spriteName, icons[i]);
        EXPECT_EQ(entry.desc, "");
        EXPECT_TRUE(entry.enable);
        EXPECT_EQ(entry.color, "47FDFFFF");
        shown->dialogs.clear();
        entry.action();
        EXPECT_EQ(shown->dialogs, std::vector<std::string> { dialogs[i] });
    }
}

TEST_F(BuildingGoddessTest, ClosingItsMenuOrEveryMenuDropsTheHighlight)
{
    // 201 is the number of the shrine's own menu, -1 stands for every menu, and 200 is another
    // one, which leaves the highlight alone.
    for (const auto& [slot, dropped] : std::vector<std::pair<int32_t, bool>> { { 201, true }, { -1, true }, { 200, false } }) {
        SCOPED_TRACE(slot);
        shrine->hitEffect = std::make_shared<FadeInAndOut>();
        shrine->hitEffect->AddHightLight(shrine->renderSlot(), true);
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<HideMenuListNotification>(slot));
        EXPECT_EQ(shrine->hitEffect == nullptr, dropped);
    }
    SceneObject::DestroyImmediate(root);
    EXPECT_FALSE(ZR::MVC::Facade::Instance().HasMediator(std::string(BuildingGoddessMediator::NAME)));
    // TearDown destroys root, so it gets a new object now that the shrine is gone.
    root = SceneObject::Create("gone");
}

}
