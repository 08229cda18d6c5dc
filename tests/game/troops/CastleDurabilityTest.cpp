// The castle durability dialog: its texts, one repeating call however often it opens,
// the capture's timing and its refusal without a castle, and the fill-up item.
#include "engine/Application.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/GetAndUseItemData.h"
#include "game/troops/DurabilityView.h"
#include "tests/game/troops/WallDialogFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/popup/QuickWindow.h"

namespace {

// Opens the durability dialog on the wall fixture and steps the frames by hand to follow its two
// timed calls, the repeating fire refresh and the single city capture. The pending call count is
// compared before and after an action, so calls left over from a reopening or a closed dialog show
// up as a difference.
class CastleDurabilityTest : public walltest::WallDialogTest {
protected:
    std::shared_ptr<DurabilityView> Open() { return WallDialogTest::Open<DurabilityView>(DurabilityView::WINDOW_ID, DurabilityView::CONTENT_ID); }
};

TEST_F(CastleDurabilityTest, OpeningTwiceLeavesOneRepeatAndCapturesOnceAfterAThirdOfASecond)
{
    LogCapture log;
    auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(DurabilityView::WINDOW_ID), "common.durability");
    EXPECT_EQ(Text(view->introductionsLabel), "durability.introductions");
    EXPECT_EQ(Text(view->fillupLabel), "common.fillup");
    EXPECT_EQ(Text(view->extinguishLabel), "common.extinguish");
    EXPECT_TRUE(view->IsInvoking("refreshCastleFire"));
    EXPECT_TRUE(view->IsInvoking("setCityCapture"));
    // Taken with both calls of the first opening waiting, as the figure that a second opening must
    // not exceed.
    const size_t pending = app.PendingInvokeCount();
    auto mediator = std::dynamic_pointer_cast<DurabilityViewMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(DurabilityViewMediator::NAME));
    ASSERT_TRUE(mediator);
    // Runs the opening again on the live view. It schedules both calls anew, so the earlier pair
    // has to be cancelled or the count would grow by two.
    mediator->OnCreate({});
    Frame(0.01f);
    EXPECT_EQ(app.PendingInvokeCount(), pending) << "the first opening's calls are gone";

    // The frames since the reopening add up to 0.21 s, still short of a third of a second. The
    // next 0.15 s brings them to 0.36 s and the capture fires.
    Frame(0.2f);
    EXPECT_TRUE(view->IsInvoking("setCityCapture"));
    Frame(0.15f);
    EXPECT_FALSE(view->IsInvoking("setCityCapture"));
    EXPECT_TRUE(view->IsInvoking("refreshCastleFire"));
    // No camera and no castle in this city: nothing is captured.
    EXPECT_FALSE(view->cityCapture.Get()->MainTexture());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "DurabilityView"));
    EXPECT_EQ(log.Count("DurabilityView"), 1);
    Frame(1);
    Frame(1);
    EXPECT_EQ(log.Count("DurabilityView"), 1) << "the capture is tried once";

    // The capture has already run, so of this dialog's calls only the repeat is left to disappear.
    const size_t open = app.PendingInvokeCount();
    ZRFrameManager::Instance()->Hide(std::string(DurabilityView::WINDOW_ID));
    engine::SceneObject::DestroyImmediate(view->ObjectPtr());
    Frame(0.01f);
    EXPECT_EQ(app.PendingInvokeCount(), open - 1) << "the repeat ends with the dialog";
}

TEST_F(CastleDurabilityTest, FillingUpOpensTheGetAndUseWindowForTheDurabilityItem)
{
    auto view = Open();
    ASSERT_TRUE(view);
    view->onFillUp();
    app.Step();
    auto quick = QuickWindow::instance.Get();
    ASSERT_TRUE(quick && quick->subContent);
    // The pointer form of any_cast gives null for another type and does not throw, so wrong data
    // fails the assertion below.
    const auto* data = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&quick->subContent->Data());
    ASSERT_TRUE(data && *data);
    EXPECT_EQ((*data)->ids, std::vector<int32_t> { 40301 });
    EXPECT_TRUE((*data)->title.empty());
}

}
