// The profile dialog with the game server behind it: the tooltip of another player's slots,
// the portrait's drawing order, the one-second timer, the own profile's refresh and the
// data the message and alliance buttons hand on.
#include "tests/support/SourcePaths.h"
#include "content/LanguageManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerInfoMediator.h"
#include "engine/ui/UIInput.h"
#include "game/alliance/AllianceProxy.h"
#include "game/social/mail/SendMessage.h"
#include "game/social/mail/SendMessageVO.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRNet.h"
#include "net/transport/ZRWebSocketManager.h"
#include "tests/game/player/PlayerInfoFixture.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/OutsideTexts.h"
#include "tools/devserver/DevServer.h"
#include "ui/widgets/UIItemTip.h"
#include <algorithm>
#include <chrono>
#include <any>
#include <map>
#include <thread>

using namespace profiletest;

namespace {

// The own profile and another player's, with the devserver as the game server.
class PlayerInfoDialogTest : public OwnProfileTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the proxies and mediators below are added to the
        // facade it prepares.
        OwnProfileTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<ToasterProxy>());
        ZR::MVC::Facade::Instance().RegisterMediator(opened);
        ASSERT_TRUE(server.Start()) << server.Error();
        // The manual clock's time; the own profile's refresh waits until a test lets it in.
        server.SetServerTime(1000);
        server.SetReply(13001, R"({"player_id":1001,"player_name":"DevLord","avatar":3,"level":1,"power":4200,"stamina":50})");
        // Without the hold, the reply could overwrite the model's power and stamina at some point
        // during a test, and the texts checked there would depend on timing.
        server.HoldReplies(13001);
        // The address is a global, so the old one is kept for TearDown. It has to change before
        // the connection below is opened.
        gameServer = NetAPI::GAME_SERVER;
        NetAPI::GAME_SERVER = server.WebSocketUrl();
        bool open = false;
        ZR::Net::ZRNet::Instance().Open<std::map<std::string, std::string>>(NetAPI::GAME_SERVER, [&](const auto&) { open = true; });
        // Waits for the connection, so that a test's first request does not race with the
        // handshake.
        ASSERT_TRUE(Pump([&] { return open; }));
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<NetProxy>());
    }
    void TearDown() override
    {
        ZR::Net::ZRWebSocketManager::Instance().CloseAll();
        // The condition is never met, so frames run for the full 0.05 seconds and give the closing
        // sockets time to finish before the server address and the models go away.
        Pump([] { return false; }, 0.05);
        NetAPI::GAME_SERVER = gameServer;
        // The tooltip test may leave Arabic selected, which would mirror the layout in later
        // tests.
        engine::PlayerPrefs::DeleteKey(LanguageManager::LAN_KEY);
        OwnProfileTest::TearDown();
    }
    // Frames without moving the clock until done(); the socket needs real time.
    bool Pump(const std::function<bool()>& done, double seconds = 5)
    {
        const double keep = app.GetClock().FrameLength();
        // With a frame length of 0 the steps handle network events while game time stands still,
        // so waiting for the server does not set off the one-second timer. The deadline uses the
        // real clock, and the former length is put back at the end.
        app.GetClock().SetFrameLength(0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        bool ok = false;
        while (!ok && std::chrono::steady_clock::now() < deadline) {
            // The step comes before the check, so a condition set by this very frame ends the loop
            // without another wait.
            app.Step();
            ok = done();
            if (!ok)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        app.GetClock().SetFrameLength(keep);
        return ok;
    }
    // Returns the bodies the server received for one command, in order of arrival. The list covers
    // everything since the last ClearReceived, so a test that reads the first entry clears first.
    std::vector<std::string> Bodies(int32_t cmd) const
    {
        std::vector<std::string> out;
        for (const auto& r : server.ReceivedPackets())
            if (r.cmd == cmd)
                out.push_back(r.body);
        return out;
    }
    std::shared_ptr<ZRServer::ApiPlayerInfoVO> Other()
    {
        ZRServer::ServerResponseOtherPlayerInfo info;
        EXPECT_TRUE(JsonUtil::FillObject(REPLY_13102, info, "13102"));
        ZRServer::OtherPlayerEquipInfo worn;
        EXPECT_TRUE(JsonUtil::FillObject(REPLY_13099_TWO, worn, "13099"));
        // The equipment goes into the record that this call returns, so the order cannot be turned
        // round. The record is the model's shared one, and calling Other again refills it.
        auto record = player->getOtherPlayerInfo(info);
        player->setOtherPlayerEquipInfo(*record, worn);
        return record;
    }
    void OpenOther()
    {
        // Hides an open profile and gives it a frame to go before the other one opens in the same
        // window.
        ZRFrameManager::Instance()->Hide("playerinfoview_dialog");
        app.Step();
        Open(Other());
    }

    // A sword in slot 1 and a shield in slot 2.
    static constexpr const char* REPLY_13099_TWO = R"({"equip_list":[{"id":9001,"e_type_id":1001,"status":1,"job_id":0,"job_end_time":0},)"
                                                   R"({"id":9002,"e_type_id":2001,"status":1,"job_id":0,"job_end_time":0}]})";
    CoreTempFolder folder;
    devserver::DevServer server { { ZR_DEVSERVER_WORLD, 0, false } };
    std::string gameServer;
    std::shared_ptr<Opened> opened { std::make_shared<Opened>() };
};

}

TEST_F(PlayerInfoDialogTest, AnotherPlayersSlotTipSitsBesideTheSlotAtTheRootsScale)
{
    // Tables read once: fresh ones with a shield of type 2.
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveProxy(std::string(GDSManager::NAME));
    gds = std::make_shared<GDSManager>();
    gds->SetGDSText(GDS::GDS_hero, HERO);
    gds->SetGDSText(GDS::GDS_items, ITEMS);
    gds->SetGDSText(GDS::GDS_equip_class, std::string(CLASSES) + "20,2,1,n,600,10,[],0,,0,1,0\n");
    gds->SetGDSText(GDS::GDS_equip, std::string(EQUIPS) + "2001,20,2,icon_shield,bg,[],,[],9,0,0,0,0,0\n");
    facade.RegisterProxy(gds);
    // The dialog under a root of scale 0.002, seen by an orthographic camera at the origin
    // that maps world units onto a 1024 x 1024 screen; the tooltip under the same root.
    engine::Camera::SetScreenSize(1024, 1024);
    OpenOther();
    auto page = Page();
    ASSERT_TRUE(page);
    engine::SceneObject* rootObject = page->Object();
    // Climbs to the topmost object, because the scale set there applies to the page and the
    // tooltip alike and makes their positions comparable.
    while (rootObject->Parent())
        rootObject = rootObject->Parent();
    auto uiroot = rootObject->AddComponent<engine::UIRoot>();
    uiroot->SetScalingStyle(engine::UIRoot::Scaling::Constrained);
    uiroot->SetManualHeight(1000);
    const float scale = rootObject->LocalScale().x;
    // The expected offsets below are in the root's units, so a wrong scale is caught here and not
    // as a puzzling position later. It follows from the manual height: 2 / 1000 = 0.002.
    ASSERT_NEAR(scale, 0.002f, 1e-6);
    auto eye = engine::SceneObject::Create("camera");
    eye->SetLocalPosition({ 0, 0, -10 });
    auto camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4);
    camera->SetDepth(-100);
    auto tipObject = engine::SceneObject::Create("tip", rootObject->shared_from_this());
    auto tip = tipObject->AddComponent<UIItemTip>();
    // Both labels resize with their text, so the title's width differs per item and the expected
    // position has to be computed from it.
    for (auto* label : { &tip->lbltitle, &tip->lblDesc }) {
        auto l = engine::SceneObject::Create(label == &tip->lbltitle ? "title" : "desc", tipObject)->AddComponent<engine::UILabel>();
        l->SetFontSize(24);
        l->SetOverflow(engine::UILabel::Overflow::ResizeFreely);
        *label = l;
    }
    tip->uiCamera = camera;
    app.Step();
    // The page was not handed this tooltip, so the shared instance has to point to it before a
    // slot is clicked.
    ASSERT_EQ(UIItemTip::Instance(), tip);

    struct Case {
        const char* name;
        const char* slot;
        bool rtl;
        float side; // +1 right of the slot
    };
    // Odd slots open to the right and even ones to the left; a right-to-left language swaps the
    // two.
    const Case cases[] = {
        { "an odd slot: to the right", "equip1", false, 1 },
        { "an even slot: to the left", "equip2", false, -1 },
        { "right-to-left, odd: to the left", "equip1", true, -1 },
        { "right-to-left, even: to the right", "equip2", true, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The language is stored in the preferences and stays between cases, so the left-to-right
        // ones remove the key instead of relying on a fresh start.
        if (c.rtl)
            LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
        else
            engine::PlayerPrefs::DeleteKey(LanguageManager::LAN_KEY);
        // Hidden before each click, so that being active afterwards proves this click showed it.
        tipObject->SetActive(false);
        page->clickEquipSlot(c.slot);
        ASSERT_TRUE(tipObject->ActiveSelf());
        auto title = tip->lbltitle.Get();
        // The character at index 5 is the digit after "equip": '1' selects the first item worn,
        // the sword, and '2' the second, the shield.
        EXPECT_EQ(title->Text(), page->equipList[c.slot[5] == '1' ? 0 : 1]->Name());
        EXPECT_EQ(tip->lblDesc.Get()->Text(), " ");
        // In the root's units: beside the slot by 42 + (title width + 241) / 2, 186 below,
        // then lifted by the tooltip's own gap of 10.
        auto slot = page->Object()->FindDeep(c.slot);
        ASSERT_TRUE(slot);
        const auto at = rootObject->InverseTransformPoint(slot->Position());
        // A title 100 wide gives 42 + (100 + 241) / 2 = 212.5, added for the right side and
        // subtracted for the left.
        const float dx = c.side * (42 + (static_cast<float>(title->Width()) + 241) / 2);
        EXPECT_NEAR(tipObject->LocalPosition().x, at.x + dx, 1.0);
        EXPECT_NEAR(tipObject->LocalPosition().y, at.y - 186 + UIItemTip::OFFSET_Y, 1.0);
    }
    // A slot without an item shows nothing.
    tipObject->SetActive(false);
    page->clickEquipSlot("equip3");
    EXPECT_FALSE(tipObject->ActiveSelf());
}

TEST_F(PlayerInfoDialogTest, ThePortraitDrawsAfterItsWidgetOncePerPanelStart)
{
    // Each portrait: an animation of two materials.
    for (const char* path : { "Textures/localbundle/hero_avatar_animation_3", "Textures/localbundle/hero_avatar_animation_5" })
        engine::Resources::RegisterTemplate(path, [](const std::shared_ptr<engine::SceneObject>& root) {
            auto renderer = engine::SceneObject::Create("mesh", root)->AddComponent<engine::MeshRenderer>();
            // Each copy of the template gets materials of its own, so a newly loaded portrait does
            // not inherit the order given to the previous one.
            renderer->SetSharedMaterials({ engine::Material::Create("Spine/Skeleton"), engine::Material::Create("Spine/Skeleton") });
        });
    auto page = Reopen(1, 1, 99);
    ASSERT_TRUE(page);
    auto view = page->avatarView.Get();
    auto widget = view->avatarWidget.Get();
    ASSERT_TRUE(widget);
    // The depth enters the expected numbers: start 3100 gives 3100 + 5 + 1 = 3106.
    widget->SetDepth(5);
    auto panel = widget->Panel();
    ASSERT_TRUE(panel);
    // The portrait arrives some frames after the dialog opens, and the helpers below read it
    // without a null check.
    ASSERT_TRUE(Pump([&] { return view->avatar.Get() != nullptr; }));
    const auto queues = [&] {
        std::string text;
        for (const auto& r : view->avatar.Get()->GetComponentsInChildren<engine::Renderer>(true))
            for (const auto& m : r->SharedMaterials())
                text += std::to_string(m->RenderQueue()) + " ";
        return text;
    };
    // Overwrites the queues with 1, a value no ordering in this test produces. Reading "1 1 "
    // afterwards means the view left them alone, and any other value means it wrote them again.
    const auto disturb = [&] {
        for (const auto& r : view->avatar.Get()->GetComponentsInChildren<engine::Renderer>(true))
            for (const auto& m : r->SharedMaterials())
                m->SetRenderQueue(1);
    };

    struct Step {
        const char* name;
        int32_t start;
        bool hidden, newPortrait;
        const char* queues;
    };
    // The steps build on each other. The second repeats start 3100 and so changes nothing. The
    // fourth meets 5000 while hidden and leaves the queues, then the frame after it is shown lets
    // the view take that start in. The fifth can therefore prove that a new portrait is ordered
    // even though the start is the same.
    const Step steps[] = {
        { "a start: start + depth + 1", 3100, false, false, "3106 3106 " },
        { "the same start again: left alone", 3100, false, false, "1 1 " },
        { "a new start", 4000, false, false, "4006 4006 " },
        { "hidden: left alone", 5000, true, false, "1 1 " },
        { "a new portrait at the remembered start: ordered again", 5000, false, true, "5006 5006 " },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        panel->SetStartingRenderQueue(s.start);
        if (s.newPortrait) {
            // Its materials are fresh: only the reset orders them at the same start.
            player->playerVO->avatar = 5;
            view->OnPlayerStatusChange();
            // Waits for the replacement itself: the old portrait alone would already satisfy the
            // first half of the condition.
            ASSERT_TRUE(Pump([&] { return view->avatar.Get() && view->preAvatar == 5; }));
        } else {
            disturb();
        }
        view->Show(!s.hidden);
        // The view compares the start in its frame update, so one step is needed before the queues
        // are read.
        app.Step();
        EXPECT_EQ(queues(), s.queues);
        view->Show(true);
        if (s.hidden)
            app.Step(); // shown again at this start
    }
}

TEST_F(PlayerInfoDialogTest, TheOneSecondTimerStopsWithItsController)
{
    auto page = Reopen(1, 1, 99);
    ASSERT_TRUE(page);
    auto label = page->avatarView.Get()->staminaLabel.Get();
    EXPECT_EQ(label->Text(), "50/100");
    player->playerVO->stamina = 60;
    // Slightly more than a second, so that the tick falls inside the span despite rounding of the
    // frame times.
    app.StepFor(1.05);
    EXPECT_EQ(label->Text(), "60/100") << "refreshed each second";
    // Removing the controller has to cancel the repeating call; the page itself is still alive and
    // would otherwise go on refreshing.
    ZR::MVC::Facade::Instance().RemoveMediator(std::string(PlayerInfoMediator::NAME));
    EXPECT_FALSE(page->IsInvoking("checkProperty"));
    player->playerVO->stamina = 70;
    // Two more ticks would fit into this span, so an unchanged "60/100" shows that the timer has
    // stopped, not that it is late.
    app.StepFor(2.05);
    EXPECT_EQ(label->Text(), "60/100");
}

TEST_F(PlayerInfoDialogTest, TheOwnRefreshFillsTheOpenDialogOnly)
{
    struct Case {
        const char* name;
        bool closeFirst;
        const char* power; // shown once the reply is in
    };
    // The model says 1,234 until the reply brings the world's 4,200.
    const Case cases[] = {
        { "still open: refilled", false, "4,200" },
        { "closed, another profile open: that one stays", true, "1,234,567" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the server's 4,200 in the model, so id and power are set again;
        // otherwise the check for "1,234" would fail in the second.
        player->playerVO->id = OWN_ID;
        player->playerVO->power = 1234;
        server.ClearReceived();
        // The release at the end of a case ends the hold, so it is renewed before the dialog sends
        // its request.
        server.HoldReplies(13001);
        auto page = Reopen(1, 1, 99);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->powerValue.Get()->Text(), "1,234");
        // The request has reached the server but its reply is held, which fixes the order: the
        // dialog can be swapped before the answer arrives.
        ASSERT_TRUE(Pump([&] { return Bodies(13001).size() == 1; }));
        if (c.closeFirst)
            OpenOther();
        server.ReleaseHeld();
        // The model takes the new power in both cases. Whether the page shows it depends on whose
        // profile is open by then.
        ASSERT_TRUE(Pump([&] { return player->playerVO->power == 4200; }));
        app.Step();
        ASSERT_TRUE(Page());
        EXPECT_EQ(Page()->powerValue.Get()->Text(), c.power);
        // In the closed case the page must still belong to the other player, so the late reply may
        // change neither its numbers nor its owner.
        EXPECT_EQ(Page()->isOwn, !c.closeFirst);
    }
}

TEST_F(PlayerInfoDialogTest, APrivateMailFromTheComposePanelGoesOutAsTypedOrWithTheAllianceTag)
{
    auto alliance = std::make_shared<AllianceProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(alliance);
    alliance->alliance->tag = "ABC";
    struct Case {
        int64_t allianceId;
        std::string typed, body;
    };
    // Without an alliance the text goes out as typed. With alliance 77 the marker and the tag are
    // appended, turning "hi there" into "hi there{#&tag&#}ABC".
    const Case cases[] = {
        { 0, "hello", R"("content":"hello")" },
        { 77, "hi there", R"("content":"hi there{#&tag&#}ABC")" },
    };
    for (const Case& c : cases) {
        player->playerVO->setAllianceID(c.allianceId);
        OpenOther();
        ASSERT_TRUE(Page());
        Page()->clickMessage();
        app.Step();
        auto panel = std::dynamic_pointer_cast<SendMessage>(top->subContent);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->lblHead.Get()->Text(), "To DevKing");
        // Drops the mail of the previous case, so that the first body found below is the one sent
        // here.
        server.ClearReceived();
        panel->txtInput.Get()->SetValue(c.typed);
        panel->OnSend();
        ASSERT_TRUE(Pump([&] { return !Bodies(13132).empty(); })) << c.typed;
        EXPECT_NE(Bodies(13132)[0].find(c.body), std::string::npos) << Bodies(13132)[0];
        // The id comes from the open profile and not from the own player, so this catches a mail
        // addressed to the wrong one.
        EXPECT_NE(Bodies(13132)[0].find(R"("to_id":2002)"), std::string::npos) << Bodies(13132)[0];
        EXPECT_FALSE(top->IsShowUI()) << "the panel closes once the text is handed on";
    }
}

TEST_F(PlayerInfoDialogTest, AnotherPlayersNamePrintsAsTypedInTheTitleAndTheComposePanelsHead)
{
    // Names are typed by other players and may contain characters that a label would read as
    // markup. Each one has to appear literally in both places.
    for (const std::string& typed : testsupport::OUTSIDE_TEXTS) {
        SCOPED_TRACE(typed);
        ZRFrameManager::Instance()->Hide("playerinfoview_dialog");
        app.Step();
        auto record = Other();
        // The name is changed on the shared record before the dialog opens, because the title is
        // filled from it at opening.
        record->name = typed;
        Open(record);
        auto page = Page();
        ASSERT_TRUE(page);
        auto title = page->title.Get();
        ASSERT_TRUE(title);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*title, typed)) << title->Text();
        page->clickMessage();
        app.Step();
        auto panel = std::dynamic_pointer_cast<SendMessage>(top->subContent);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(testsupport::PrintsAsTyped(*panel->lblHead.Get(), "To " + typed)) << panel->lblHead.Get()->Text();
        // Closes the compose panel, so that the next name is checked on a newly opened one and not
        // on a head left over from this pass.
        top->forceHide();
        app.Step();
    }
}

TEST_F(PlayerInfoDialogTest, TheMessageAndAllianceButtonsHandOnThePlayer)
{
    OpenOther();
    auto page = Page();
    ASSERT_TRUE(page);

    page->clickMessage();
    app.Step();
    ASSERT_TRUE(top->IsShowUI());
    ASSERT_TRUE(top->subContent);
    // The cast yields null unless the data holds exactly this type, so the check after it also
    // covers the type handed on.
    const auto* message = std::any_cast<ZRView::SendMessageVO>(&top->subContent->Data());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->title, "To DevKing");
    ASSERT_TRUE(message->callBack);
    server.ClearReceived();
    // Calls the callback directly, without the panel's input field, to test what the profile
    // itself supplies: the recipient's id and the sending.
    message->callBack("hello");
    ASSERT_TRUE(Pump([&] { return !Bodies(13132).empty(); }));
    EXPECT_NE(Bodies(13132)[0].find(R"("to_id":2002)"), std::string::npos) << Bodies(13132)[0];
    EXPECT_NE(Bodies(13132)[0].find(R"("content":"hello")"), std::string::npos) << Bodies(13132)[0];
    // The toast follows the server's reply, so it needs further frames after the packet has been
    // received.
    ASSERT_TRUE(Pump([&] { return std::ranges::any_of(opened->lines, [](const std::string& l) { return l.starts_with("toast "); }); }));
    EXPECT_EQ(opened->lines.back(), "toast toaster.sendmessage.succ | common_tanhao");

    opened->lines.clear();
    ZR::MVC::Facade::Instance().RemoveMediator("ProfileOpened");
    struct Seen final : ZR::MVC::Mediator {
        Seen() : Mediator("ProfileSeen") { }
        ZR::MVC::NotificationInterests ListNotificationInterests() override
        {
            return { { ShowFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                          auto show = std::dynamic_pointer_cast<ShowFrameNotication>(n);
                          if (!show)
                              return;
                          // Each cast needs the exact stored type: the id as a 64-bit and "from"
                          // as a 32-bit integer. A missing key or another width gives null and the
                          // line ends in " no data", so the comparison fails visibly.
                          const auto* data = std::any_cast<std::map<std::string, std::any>>(&show->Data);
                          const auto* id = data && data->count("id") ? std::any_cast<int64_t>(&data->at("id")) : nullptr;
                          const auto* from = data && data->count("from") ? std::any_cast<int32_t>(&data->at("from")) : nullptr;
                          line = show->ID + "/" + show->ContentId + "/" + show->StyleID
                              + (id && from ? " id " + std::to_string(*id) + " from " + std::to_string(*from) : std::string(" no data"));
                      } } };
        }
        std::string line;
    };
    auto seen = std::make_shared<Seen>();
    ZR::MVC::Facade::Instance().RegisterMediator(seen);
    EXPECT_TRUE(On(page->btnAlliance)) << "in alliance 88";
    page->clickAlliance();
    // No frame runs between click and check, so the notification has to reach the mediator within
    // the click itself. The id is the other player's alliance, 88.
    EXPECT_EQ(seen->line, "alliance_dialog/alliance_dialog/popbigwindow id 88 from 0");
    EXPECT_FALSE(On(page->fireLeft));
    EXPECT_FALSE(On(page->fireRight));
}
