// The fog's view points: one a place and kind, a newer one replacing it, announced only
// when asked.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "game/march/MapFogProxy.h"
#include "net/records/MapRecords.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class ViewPointCount final : public ZR::MVC::Mediator {
public:
    explicit ViewPointCount(int& into) : Mediator("ViewPointCount"), m_count(into) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return { { DefaultNotication::UPDATE_VIEW_POINT, [this](const ZR::MVC::NotificationPtr&) { ++m_count; } } };
    }

private:
    int& m_count;
};

ZRServer::ApiMapViewPoint View(int32_t x, int32_t y, int32_t type, int32_t radius)
{
    ZRServer::ApiMapViewPoint v;
    v.x = x;
    v.y = y;
    v.type = type;
    v.radius = radius;
    return v;
}

class MapFogProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::EmptyFacade();
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(proxy);
        facade.RegisterMediator(std::make_shared<ViewPointCount>(announced));
    }
    void TearDown() override { testsupport::EmptyFacade(); }

    // Each point as "x,y type r".
    std::string Points() const
    {
        std::string text;
        for (const auto& p : proxy->viewpoints)
            text += (text.empty() ? "" : " | ") + std::to_string(p->x) + "," + std::to_string(p->y) + " " + std::to_string(static_cast<int>(p->type)) + " r"
                + std::to_string(p->r);
        return text;
    }

    std::shared_ptr<MapFogProxy> proxy = std::make_shared<MapFogProxy>();
    int announced = 0;
};

TEST_F(MapFogProxyTest, APointIsAddedOrReplacesTheOneOfItsPlaceAndKind)
{
    proxy->SeedViewPoint(View(10, 20, 1, 3), false);
    proxy->SeedViewPoint(View(10, 20, 2, 4), false);
    EXPECT_EQ(Points(), "10,20 1 r3 | 10,20 2 r4") << "another kind at the same place is a point of its own";
    proxy->SeedViewPoint(View(10, 20, 1, 5), false);
    EXPECT_EQ(Points(), "10,20 1 r5 | 10,20 2 r4") << "replaced where it stood";
    EXPECT_EQ(announced, 0) << "an exploration's point comes quietly";
    proxy->SeedViewPoint(View(30, 40, 1, 1), true);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Points(), "10,20 1 r5 | 10,20 2 r4 | 30,40 1 r1");
}

}
