// The map and its marches: the HUD's map button goes to the player's castle, where the
// world's marches are drawn under way.
#include "tests/integration/Journey.h"
#include "core/mvc/Facade.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/map/MapMediator.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/MarchLine.h"
#include "game/march/MarchLineContainer.h"
#include <gtest/gtest.h>

namespace {

class MapJourneyTest : public Journey { };

TEST_F(MapJourneyTest, TheMapDrawsTheWorldsMarchesUnderWay)
{
    Enter();
    ASSERT_NE(SceneProxy::Instance(), nullptr);
    SceneProxy::Instance()->ChangeScene(SceneState::MAP);
    Run(2); // the change of scene
    std::shared_ptr<MarchLineContainer> lines;
    ASSERT_TRUE(Until([&] {
        auto mediator = std::dynamic_pointer_cast<MapMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(MapMediator::NAME));
        auto map = mediator ? mediator->MapView() : nullptr;
        auto layer = map ? map->hexLayer.Get() : nullptr;
        lines = layer ? layer->marchLine.Get() : nullptr;
        return lines && lines->marchLineViewLib.size() == 3u;
    })) << "the world's three marches";
    Run(1); // a second of marching
    for (const auto& [id, weak] : lines->marchLineViewLib) {
        auto view = weak.Get();
        ASSERT_NE(view, nullptr) << id;
        EXPECT_TRUE(view->isInited) << id;
        EXPECT_TRUE(view->ObjectPtr()->ActiveInHierarchy()) << id;
        EXPECT_NE(view->currentPos, view->start) << id << " is under way";
    }
    CollectUntranslated();
}

}
