#include "game/items/ResQuickGetListView.h"
#include "core/services/Service.h"

void ResQuickGetListView::Awake()
{
    Service<IResQuickGetListView>::Install(std::dynamic_pointer_cast<IResQuickGetListView>(shared_from_this()));
}

void ResQuickGetListView::OnDestroy()
{
    if (Service<IResQuickGetListView>::Get().get() == static_cast<IResQuickGetListView*>(this))
        Service<IResQuickGetListView>::Install(nullptr);
}

void ResQuickGetListView::closeImmediately()
{
    isShow = false;
    if (auto o = Object())
        o->SetActive(false);
}
