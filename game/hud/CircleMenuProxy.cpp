/*
 * Turns requests to open or close the radial menu into notifications and keeps no menu state of
 * its own.
 */
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuListNotifications.h"
#include <utility>

void CircleMenuProxy::ShowMenu(std::shared_ptr<ZRView::MenuListItemVO> itemvo, engine::Vector3 pos, std::any param)
{
    SendNotification(std::make_shared<ShowMenuListNotification>(std::move(itemvo), pos, std::move(param)));
}

void CircleMenuProxy::HideMenu(int32_t slot)
{
    SendNotification(std::make_shared<HideMenuListNotification>(slot));
}
