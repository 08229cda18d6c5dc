/*
 * Routes two notifications to the radial menu: new title lines go to the view, and a changed
 * explore point rewrites the text and icon mask of the explore button. Both handlers fetch the
 * view again through a weak reference, so a notification that comes after the view is destroyed
 * does nothing.
 */
#include "game/hud/MenuListMediator.h"
#include "core/mvc/DefaultNotication.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListItem.h"
#include "game/hud/MenuListNotifications.h"
#include "game/march/MapFogProxy.h"
#include <string>
#include <vector>

MenuListMediator::MenuListMediator(const std::shared_ptr<::MenuList>& view) : Mediator(NAME, engine::Weak<::MenuList>(view)), m_view(view) { }

ZR::MVC::NotificationInterests MenuListMediator::ListNotificationInterests()
{
    // The handlers capture this, so they must not be called once the mediator is gone.
    return {
        { UpdateMenuListTitleNotification::NAME, [this](const ZR::MVC::NotificationPtr& n) { UpdateMenuListTitle(n); } },
        { DefaultNotication::UPDATE_MAPEXPLORE_POINT, [this](const ZR::MVC::NotificationPtr&) { UpdateExplorePoint(); } },
    };
}

void MenuListMediator::UpdateMenuListTitle(const ZR::MVC::NotificationPtr& note)
{
    auto view = MenuList();
    if (!view)
        return;
    // A bare notification has no lines: every title is emptied.
    auto titles = std::dynamic_pointer_cast<UpdateMenuListTitleNotification>(note);
    view->UpdateTitle(titles ? titles->titles : std::vector<std::string> {});
}

void MenuListMediator::UpdateExplorePoint()
{
    auto view = MenuList();
    auto item = view ? view->GetMenuItemByIcoName(EXPLORE_ICON) : nullptr;
    auto* object = view ? view->Object() : nullptr;
    if (!item || !object || !object->ActiveInHierarchy())
        return;
    auto fog = MapFogProxy::Instance();
    if (!fog)
        return;
    if (auto desc = item->lblDesc.Get()) {
        // A view without a record still gets a description, asked for at 0, 0.
        const auto& record = view->itemVO;
        desc->SetText(fog->GetExploreDesc(record ? record->x : 0, record ? record->y : 0));
    }
    if (auto mask = item->icoMask.Get())
        fog->ProcessIco(mask);
}
