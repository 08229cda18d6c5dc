/*
 * Builds the wishing tree tutorial as four steps: a text, the tree, the wood and a closing text.
 * The tree's position is looked up once, while the task is constructed.
 */
#include "game/quest/WishTreeTutorialTask.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/city/City.h"
#include "game/events/wishtree/CityWishTree.h"
#include "game/city/MovePosNotification.h"
#include "game/mainscene/MainGame.h"
#include "game/quest/ScriptSteps.h"
#include <memory>

namespace {

// Where the tree stands in the city; the origin (logged) without a city or tree.
engine::Vector3 TreePosition()
{
    // Any link of this chain may be missing, and each is checked before the next is read.
    auto main = MainGame::Instance();
    auto city = main ? main->city.Get() : nullptr;
    auto tree = city ? city->wishTreeBuilding.Get() : nullptr;
    if (tree && tree->Object())
        return tree->Object()->LocalPosition();
    ZRLog::PrintfWarning("WishTreeTutorialTask: no wishing tree in the city");
    return {};
}

}

WishTreeTutorialTask::WishTreeTutorialTask()
{
    push_back(ScriptStep().Text(ZR::Translate("fte.unlock.dialogue.wishtree1")));
    // The city must already hold its tree here, since the move notification keeps the position
    // found now.
    push_back(ScriptStep().Target("WishTree").Sends(std::make_shared<MovePosNotification>(TreePosition(), 1.0f)).Waits("cityMoveToSlotComplete"));
    push_back(ScriptStep().Target("Wood").Waits("tween_wish_tree_ok_fte"));
    push_back(ScriptStep().Text(ZR::Translate("fte.unlock.dialogue.wishtree2")));
}
