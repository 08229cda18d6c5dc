// The helpers that live above core for what they reach: the standard server-error alert
// and the window-paper helpers of a dialog window.
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/UITexture.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ServerErrorAlert.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
// Keeps every network error notification sent while it is registered, so a test can count the
// alerts and look into them.
class ErrorAlerts final : public ZR::MVC::Mediator {
public:
    ErrorAlerts() : Mediator("ServerErrorAlerts") { }
    std::vector<std::shared_ptr<NetErrorNotication>> seen;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { NetErrorNotication::NET_ERROR, [this](const ZR::MVC::NotificationPtr& n) {
                      // A notification of another type would be stored as null, which the test
                      // checks before reading the entry.
                      seen.push_back(std::dynamic_pointer_cast<NetErrorNotication>(n));
                  } } };
    }
};
}

TEST(ServerErrorAlert, CarriesTheRecordAsAServerErrorAndNullShowsNothing)
{
    auto watch = std::make_shared<ErrorAlerts>();
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RegisterMediator(watch);
    // Without a record nothing is sent at all, rather than an alert with empty fields.
    Utils::showServerErrorAlert(nullptr);
    EXPECT_TRUE(watch->seen.empty());

    ZR::Net::ServerPacket::Error error { 1203, "no gold", 1 };
    Utils::showServerErrorAlert(&error);
    ASSERT_EQ(watch->seen.size(), 1u);
    ASSERT_NE(watch->seen[0], nullptr);
    EXPECT_EQ(watch->seen[0]->state, ZR::Net::ZRWebSocketErrors::ERROR_MSG);
    // The alert belongs to a server answer and not to a connection, so it names no socket and
    // carries the record instead.
    EXPECT_EQ(watch->seen[0]->socket, nullptr);
    ASSERT_TRUE(watch->seen[0]->error.has_value());
    EXPECT_EQ(watch->seen[0]->error->error_no, 1203);
    EXPECT_EQ(watch->seen[0]->error->error_msg, "no gold");
    EXPECT_EQ(watch->seen[0]->error->error_type, 1);
    // The facade is shared by the whole process, so the watcher would go on listening in later
    // tests.
    facade.RemoveAllMediator();
}

// No step is run here: the helpers change the paper at once, so each result is read straight after
// the call.
TEST(WindowPaper, TheWindowHelpersActOnItsBackgroundPaper)
{
    engine::Application app(engine::Clock::Mode::Manual);
    auto root = engine::SceneObject::Create("window");
    auto window = root->AddComponent<ZRWindow>();
    // Neither a null window nor one without a background or paper is touched.
    Utils::setHNavigationWindowPaper(static_cast<ZRWindow*>(nullptr));
    Utils::setHNavigationWindowPaper(window.get());
    auto bgObject = engine::SceneObject::Create("bg", root);
    auto bg = bgObject->AddComponent<ZRBG>();
    window->bg = bg;
    Utils::HideWindowPaper(window.get());

    auto paperObject = engine::SceneObject::Create("paper", bgObject);
    auto paper = paperObject->AddComponent<engine::UITexture>();
    // The later sizes are counted from these: horizontal navigation takes 50 off the height (556
    // to 506) and raises the depth to 10, vertical navigation takes 135 off the width (1000 to
    // 865).
    paper->SetDimensions(1000, 556);
    bg->paper = paper;
    Utils::setHNavigationWindowPaper(window.get());
    EXPECT_EQ(paper->Height(), 506);
    EXPECT_EQ(paper->Depth(), 10);
    // Resuming gives back exactly what was taken, so each set call needs its matching resume
    // before the paper has its first size again.
    Utils::resumeHNavigationWindowPaper(window.get());
    EXPECT_EQ(paper->Height(), 556);
    EXPECT_EQ(paper->Depth(), 0);
    Utils::setVNavigationWindowPaper(window.get());
    EXPECT_EQ(paper->Width(), 865);
    Utils::resumeVNavigationWindowPaper(window.get());
    EXPECT_EQ(paper->Width(), 1000);
    Utils::HideWindowPaper(window.get());
    EXPECT_FALSE(paperObject->ActiveSelf());
    Utils::ShowWindowPaper(window.get());
    EXPECT_TRUE(paperObject->ActiveSelf());
}
