// A mail report's layout as the dialog busy indicator sees it: the indicator covers the
// report's area, centred on it.
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/social/ReportLayout.h"
#include "net/transport/Indicator.h"
#include "net/transport/NetIndicator.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include <gtest/gtest.h>
#include <memory>

// Puts a report of known size at a known place, asks for a dialog indicator on it and compares the
// indicator's position, mask and collider with the report's area.
TEST(ReportLayoutTest, ADialogBusyIndicatorCoversTheReport)
{
    engine::Application app { engine::Clock::Mode::Manual };
    auto screen = engine::SceneObject::Create("screen");
    auto report = engine::SceneObject::Create("report", screen);
    report->SetLocalPosition({ 10, 20, 0 });
    auto layout = report->AddComponent<ReportLayout>();
    layout->width = 640;
    layout->height = 360;

    auto vo = std::make_shared<NetIndicatorVO>();
    vo->trigger = report;
    // The report is both the trigger and the object on which the indicator component is then
    // found.
    vo->POS = INDICATOR_POS::DIALOG;
    NetIndicatorManager::Instance().ShowIndicator("report", vo);
    auto ni = report->GetComponent<NetIndicator>();
    ASSERT_TRUE(ni);
    auto made = ni->indicator.Get();
    ASSERT_TRUE(made);
    // The report's position is its top left corner and y grows upwards, so the centre is 10 + 640
    // / 2 = 330 and 20 - 360 / 2 = -160.
    EXPECT_EQ(made->Object()->LocalPosition(), (engine::Vector3 { 330, -160, 0 }));
    EXPECT_EQ(made->mask.Get()->Width(), 640);
    EXPECT_EQ(made->mask.Get()->Height(), 360);
    EXPECT_EQ(made->indiCollider.Get()->Size().x, 640);
    EXPECT_EQ(made->indiCollider.Get()->Size().y, 360);
    // The manager is a singleton and outlives this scene, so its list is emptied before the
    // objects go.
    NetIndicatorManager::Instance().IndicatorList.clear();
}
