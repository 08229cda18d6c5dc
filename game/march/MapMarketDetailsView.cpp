/*
 * Shows an obtain record as a popup: the good's icon, name and description, a confirm button and a
 * list of items. Awake binds the list to the view, the mediator's OnCreate passes the record to
 * InitUI, and the list then asks for its rows through GetItem. Confirming runs the record's
 * callback and closes the page. The row callbacks and the button handlers read the same vo that
 * InitUI stores.
 */
#include "game/march/MapMarketDetailsView.h"
#include "content/LanguageManager.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemRowParts.h"
#include "game/items/ObtainHeadViewVO.h"
#include "game/items/ObtainItem.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<MapMarketDetailsView, MapMarketDetailsViewMediator>();

}

const engine::MethodTable& MapMarketDetailsView::Methods() const
{
    // Extends the popup base's table with the two handlers that can be called by name. The strings
    // must match the names the page's buttons are bound to.
    static const engine::MethodTable table = engine::MethodTable::Of<MapMarketDetailsView>(
        PopupContent::Methods(), { { "OnConfirm", &MapMarketDetailsView::OnConfirm }, { "OnClose", &MapMarketDetailsView::OnClose } });
    return table;
}

void MapMarketDetailsView::RemapReferences(const engine::ReferenceMap& map)
{
    PopupContent::RemapReferences(map);
    map.Remap(icoItem);
    map.Remap(icoBG);
    for (auto* l : { &lblItemName, &lblDesc, &lblTitle, &lblConfirm })
        map.Remap(*l);
    map.Remap(btnConfirm);
    map.Remap(listView);
    map.Remap(itemTemplate);
}

void MapMarketDetailsView::Awake()
{
    (void)registered;
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    // The callbacks are stored in the list, so they hold the page weakly and do not keep it alive.
    // Once the page is gone, or while it has no record, the list counts 0 rows.
    const engine::Weak<MapMarketDetailsView> self(std::static_pointer_cast<MapMarketDetailsView>(shared_from_this()));
    list->numOfRows = [self](ZRListView&) {
        auto page = self.Get();
        return page && page->vo ? static_cast<int>(page->vo->items.size()) : 0;
    };
    list->itemForRowAtIndexPath = [self](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
        auto page = self.Get();
        return page ? page->GetItem(l, index) : nullptr;
    };
}

void MapMarketDetailsView::InitUI(const ObtainViewPtr& data)
{
    vo = data;
    // A null record is stored but draws nothing: labels and icon stay as they were, and the row
    // count falls to 0 at the next load.
    if (!vo)
        return;
    const auto& head = vo->headVO;
    const auto item = head ? head->item : nullptr;
    ItemRowParts::ShowIcon(item, icoItem, {}, 0, this);
    // Flips the icon left to right in right-to-left languages; the scale is written in both cases,
    // so a change of language is undone too.
    if (auto icon = icoItem.Get(); icon && icon->Object())
        icon->Object()->SetLocalScale({ LanguageManager::isGameLangRTL() ? -1.f : 1.f, 1, 1 });
    if (auto bg = icoBG.Get(); bg && bg->Object()) {
        // The frame shows for materials and gems. It is switched off otherwise, so that a frame
        // from an earlier record does not linger.
        const bool framed = item && (item->IsMaterial() || item->IsGem());
        bg->Object()->SetActive(framed);
        if (framed) {
            bg->SetMainTexture(ItemProxy::loadIcoBGTexture(*item));
            bg->SetColor(Utils::getQualityColor(item->quality()));
        }
    }
    if (auto name = lblItemName.Get()) {
        name->SetRtlConvert(false);
        name->SetText(head ? head->itemDesc : std::string());
    }
    ViewEvents::SetText(lblDesc, head ? head->exchangeDesc : std::string());
    ViewEvents::SetText(lblTitle, vo->title);
    ViewEvents::SetText(lblConfirm, vo->btnLabel);
    ViewEvents::SetActive(btnConfirm, vo->displayButton);
    if (auto* object = Object())
        object->SetActive(true);
    // Reloads after vo is set, since the row count and the rows are read from it.
    if (auto list = listView.Get())
        list->ReloadData();
    if (vo->playAnim)
        PlayAnimation();
}

std::shared_ptr<IListItem> MapMarketDetailsView::GetItem(ZRListView& list, int index)
{
    return vo ? ObtainItem::RowOf(list, itemTemplate, vo->items, index) : nullptr;
}

void MapMarketDetailsView::OnConfirm()
{
    // The local copy keeps the record, and with it the running callback, alive even if the
    // callback replaces vo. The page closes afterwards whether or not there was a callback.
    if (auto keep = vo; keep && keep->callBack)
        keep->callBack();
    OnClose();
}

void MapMarketDetailsView::OnClose()
{
    CloseAsPlayed(vo && vo->playAnim);
}

void MapMarketDetailsViewMediator::OnCreate(const std::any& data)
{
    auto view = std::dynamic_pointer_cast<MapMarketDetailsView>(Page());
    const auto* record = std::any_cast<ObtainViewPtr>(&data);
    if (!view || !record || !*record)
        return;
    view->InitUI(*record);
    PopupContent::SendWindowCloseTo(view);
}
