#include "game/items/ResQuickGetListView.h"
#include "core/services/Service.h"

void ResQuickGetListView::Awake() { m_service.Install(std::dynamic_pointer_cast<IResQuickGetListView>(shared_from_this())); }

void ResQuickGetListView::OnDestroy() { m_service.Release(); }

void ResQuickGetListView::closeImmediately()
{
    isShow = false;
    if (auto o = Object())
        o->SetActive(false);
}
