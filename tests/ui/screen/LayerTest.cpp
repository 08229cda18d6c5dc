/*
 * Checks that the assembled frame and screen react to calls and notifications from outside them:
 * popups are counted and closed, notifications reach the overlay, the HUD and a listening
 * mediator, and alerts and page windows come out as expected. Tests plug fakes into the service
 * slot or the screen's fields, act through the facade, the frame or a proxy, then read the
 * resulting objects back. The right-to-left fixture sets its language ahead of the common set-up.
 */
#include "content/LanguageManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/ui/FrameFixture.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/IHudPopup.h"
#include "ui/popup/TopWindow.h"
#include "ui/screen/ITransferOverlay.h"
#include "ui/screen/ScreenNotifications.h"
#include "ui/toast/ToasterProxy.h"
#include "content/I18n.h"

using namespace uitest;

namespace {
// The subclass adds nothing; it gives these tests a suite name of their own, since GoogleTest ties
// one fixture class to one suite.
class Layer : public FrameFixture { };

class FakeHudPopup final : public IResQuickGetListView {
public:
    bool shown { true };
    bool isShowing() const override { return shown; }
    void closeImmediately() override { shown = false; }
};

class FakeTransfer final : public ITransferOverlay {
public:
    void Show(const std::string& tips) override { shownTips = tips; }
    void Hide() override { shownTips = "hidden"; }
    std::string shownTips;
};

void Send(const ZR::MVC::NotificationPtr& n)
{
    ZR::MVC::Facade::Instance().SendNotification(n);
}
}

TEST_F(Layer, AShowingHudListCountsAsAnOpenDialogAndCloseAllClosesIt)
{
    auto list = std::make_shared<FakeHudPopup>();
    Service<IResQuickGetListView>::Install(list);
    EXPECT_TRUE(frame->HaveOpenWindows());
    frame->CloseAllOpenWindows();
    EXPECT_FALSE(list->shown);
    EXPECT_FALSE(frame->HaveOpenWindows());
    // The slot is reached statically and outlives the test, so the fake is taken out again; left
    // in, it would be what later tests find there.
    Service<IResQuickGetListView>::Install(nullptr);
}

TEST_F(Layer, ScreenNotificationsReachTheirParts)
{
    auto transfer = screen->Object()->AddComponent<FakeTransfer>();
    // The screen holds the overlay by its interface, while the test keeps the concrete pointer to
    // read the recorded text.
    screen->transfer = std::static_pointer_cast<ITransferOverlay>(transfer);
    Send(std::make_shared<TransferIconNotification>(TransferIconNotification::SHOW, "moving"));
    EXPECT_EQ(transfer->shownTips, "moving");
    Send(std::make_shared<TransferIconNotification>(TransferIconNotification::HIDE));
    EXPECT_EQ(transfer->shownTips, "hidden");
    Send(std::make_shared<HUDNotification>("Too far"));
    auto labels = screen->hud.Get()->Object()->GetComponentsInChildren<engine::UILabel>(true);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->Text(), "Too far");
}

TEST_F(Layer, AWindowsTransitionEndReachesTheFacade)
{
    int completed = 0;
    class Listener final : public ZR::MVC::Mediator {
    public:
        explicit Listener(int& n) : Mediator("TransitionListener"), m_n(n) { }
        ZR::MVC::NotificationInterests ListNotificationInterests() override
        {
            // Interests are matched by this exact text, odd spelling included; a different
            // spelling here alone would leave the counter at 0.
            return { { "zrWindowTranstionComplete", [this](const ZR::MVC::NotificationPtr&) { ++m_n; } } };
        }

    private:
        int& m_n;
    };
    ZR::MVC::Facade::Instance().RegisterMediator(std::make_shared<Listener>(completed));
    Show("storedialog", "store");
    frame->GetWindow("storedialog")->RaiseOnTransitionComplete();
    EXPECT_EQ(completed, 1);
}

namespace {
// The language is right to left before the scene is built.
class RtlLayer : public FrameFixture {
protected:
    void SetUp() override
    {
        LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
        FrameFixture::SetUp();
    }
    void TearDown() override
    {
        // The language choice is stored under this key in the preferences, which outlast the
        // fixture, so it is removed before other tests run.
        engine::PlayerPrefs::DeleteKey(LanguageManager::LAN_KEY);
        FrameFixture::TearDown();
    }
};
}

TEST_F(RtlLayer, MirrorsTheFrameScreenPopupsAndAlertIcons)
{
    EXPECT_EQ(frame->Object()->LocalScale().x, -1);
    EXPECT_EQ(screen->Object()->LocalScale().x, -1);
    auto top = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::TOP_WINDOW)));
    EXPECT_EQ(top->LocalScale().x, -1);
    ZRAlert::ShowStyle("text", "", ZRClient::ALERT_LEVEL::NOTICE, 2, "Buy", nullptr, "gold", nullptr, "", "", ZRAlert::ALIGN_CENTER);
    auto window = frame->GetWindow("alert");
    ASSERT_NE(window, nullptr);
    auto alert = std::dynamic_pointer_cast<ZRAlert>(window->getCurrentContent());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->okIcon.Get()->Object()->LocalScale().x, -1);
}

TEST_F(Layer, ANoticeBecomesAConfirmOnlyAlertAndAPageSizesItsWindow)
{
    auto toaster = std::make_shared<ToasterProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(toaster);
    // This comes first because the next call opens the window named alert, after which its absence
    // could no longer be checked.
    toaster->ParseAlert("nodot", {});
    EXPECT_FALSE(frame->HasWindow("alert"));
    toaster->ParseAlert("notice.alliance.kicked", { { "name", "Bob" } });
    auto alert = std::dynamic_pointer_cast<ZRAlert>(frame->GetWindow("alert")->getCurrentContent());
    ASSERT_NE(alert, nullptr);
    // The expected text goes through the same lookup as the alert, so the check does not depend on
    // the wording in the language table.
    EXPECT_EQ(alert->lblContent.Get()->Text(), ZR::I18N::I18n::T("notice.alliance.kicked", { { "name", "Bob" } }));
    EXPECT_TRUE(alert->btnOk.Get()->Object()->ActiveSelf());
    EXPECT_FALSE(alert->btnCanel.Get()->Object()->ActiveSelf());

    // The test pages declare 1000 x 556: the page root moves to (-500, 278 - 10).
    Show("storedialog", "store");
    auto root = frame->GetWindow("storedialog")->content.Get()->Object();
    EXPECT_EQ(root->LocalPosition(), (engine::Vector3 { -500, 268, 0 }));
}
