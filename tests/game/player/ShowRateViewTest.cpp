// The rating dialog: its texts, the title background that follows the title, and five
// stars closing the dialog before the store page opens.
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "engine/platform/SystemServices.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/player/PlayerInfoTemplates.h"
#include "game/player/ShowRateView.h"
#include "net/transport/NetAPI.h"
#include "tests/ui/FrameFixture.h"
#include "ui/frame/FrameNotifications.h"
#include <gtest/gtest.h>

namespace {

// The title in the length a test asks; other keys stand for themselves.
struct Titles final : II18n {
    std::string title;
    // Apart from the title, a key comes back as its own text and the arguments are ignored, so a
    // test can compare a label directly with the key it should have used.
    std::string T(std::string_view key, const std::map<std::string, std::string>&) override
    {
        return key == "dialog.rating.title" ? title : std::string(key);
    }
    bool Contain(std::string_view) override { return true; }
};

// Each hide of a window, with the number of pages the device had opened by then.
struct Hides final : ZR::MVC::Mediator {
    Hides() : Mediator("RateHides") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { HideFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                      // A notification that fails the cast adds no line.
                      if (auto hide = std::dynamic_pointer_cast<HideFrameNotication>(n))
                          lines.push_back(hide->ID + " after " + std::to_string(engine::SystemServices::OpenedURLs().size()) + " pages");
                  } } };
    }
    std::vector<std::string> lines;
};

class ShowRateViewTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        ASSERT_TRUE(lib);
        PlayerInfoTemplates::Register();
        // The templates go into the prefab library during set-up, before Open asks for the dialog.
        PlayerInfoTemplates::AddTo(*lib);
        Service<II18n>::Install(texts);
        ZR::MVC::Facade::Instance().RegisterMediator(hides);
        // The store address is static and shared by all tests, so it is kept here and put back in
        // TearDown.
        m_store = NetAPI::UPGRADE_SERVER;
    }
    void TearDown() override
    {
        NetAPI::UPGRADE_SERVER = m_store;
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }
    std::shared_ptr<ShowRateView> Open(const std::string& title)
    {
        texts->title = title;
        Show("show_rate_dialog", "show_rate_content", {}, "transformwindow");
        // The mediator is looked up after five frames, which give the window time to open. The
        // result is null if no mediator of this type is registered by then.
        for (int i = 0; i < 5; ++i)
            app.Step();
        auto mediator = std::dynamic_pointer_cast<ShowRateViewMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(ShowRateViewMediator::NAME));
        return mediator ? mediator->View() : nullptr;
    }

    std::shared_ptr<Titles> texts = std::make_shared<Titles>();
    std::shared_ptr<Hides> hides = std::make_shared<Hides>();

private:
    std::string m_store;
};

TEST_F(ShowRateViewTest, TheTextsShowAndALongerTitleWidensItsBackgroundByTheSameAmount)
{
    auto view = Open("Rate");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->lblDesc.Get()->Text(), "dialog.rating.norewards");
    EXPECT_EQ(view->lblFiveStars.Get()->Text(), "dialog.rating.button.5star");
    // Widths are measured rather than written as numbers, so the test does not depend on the
    // font's metrics.
    const int shortTitle = view->lblTitle.Get()->Width();
    EXPECT_EQ(view->spTitleBg.Get()->Width(), shortTitle + ShowRateView::TITLE_MARGIN);
    view->OnClickClose();
    // These frames let the first dialog finish closing before the second one opens under the same
    // window and mediator names.
    for (int i = 0; i < 30; ++i)
        app.Step();

    view = Open("Rate this game, please");
    ASSERT_TRUE(view);
    const int longTitle = view->lblTitle.Get()->Width();
    // Since the two titles differ in width, a background of constant width could not satisfy both
    // equalities.
    EXPECT_GT(longTitle, shortTitle);
    EXPECT_EQ(view->spTitleBg.Get()->Width(), longTitle + ShowRateView::TITLE_MARGIN);
}

TEST_F(ShowRateViewTest, FiveStarsCloseTheDialogBeforeTheStorePageOpensAndCloseOnlyCloses)
{
    NetAPI::UPGRADE_SERVER = "https://play.google.com/store/apps/details?id=com.brelvo.hlv";
    auto view = Open("Rate");
    ASSERT_TRUE(view);
    view->CallByName("OnClickFiveStars");
    // Zero pages at the hide and one opened page afterwards together prove the order.
    EXPECT_EQ(hides->lines, std::vector<std::string> { "show_rate_dialog after 0 pages" });
    EXPECT_EQ(engine::SystemServices::OpenedURLs(), std::vector<std::string> { NetAPI::UPGRADE_SERVER });

    view->CallByName("OnClickClose");
    // The one page counted here is still the one from the five stars, and the next check shows
    // that closing added no second.
    EXPECT_EQ(hides->lines.back(), "show_rate_dialog after 1 pages");
    EXPECT_EQ(engine::SystemServices::OpenedURLs().size(), 1u);
}


}
