/*
 * Fills one gathering report's row in the mail list: site link, time, new mark, the centred
 * resource line and the found items. SetData runs the steps in order, storing the record first
 * because the later ones read it from the member. Item cells are pooled in itemList and reused
 * from record to record. Each cell's drags come back to DragHandler, which moves the whole mail
 * list, so dragging over the items still scrolls the mails.
 */
#include "game/social/reports/GatheringListItem.h"
#include "content/LanguageManager.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "core/widgets/LabelLayout.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/items/ItemVO.h"
#include "game/mainscene/SceneProxy.h"
#include "game/social/reports/GatheringContent.h"
#include "game/social/reports/GatheringItem.h"
#include "ui/list/LinkButton.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"

void GatheringListItem::Awake()
{
    // A second Awake would add the link handler again, and one tap would then travel twice.
    if (m_wired)
        return;
    m_wired = true;
    // The handler lives in the link button, so it holds the row weakly and does nothing once the
    // row is gone.
    std::weak_ptr<GatheringListItem> weak = std::static_pointer_cast<GatheringListItem>(shared_from_this());
    if (auto link = linkCoord.Get())
        link->OnLinkHandler.Add([weak](int x, int y, int kingdom) {
            if (auto self = weak.lock())
                self->OnLinkHandler(x, y, kingdom);
        });
}

void GatheringListItem::OnLinkHandler(int x, int y, int)
{
    // The link's third argument is ignored; the map call gets a fixed -1 in that place.
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(x, y, -1, true, nullptr);
}

void GatheringListItem::SetData(const std::shared_ptr<ZRClient::GatheringContent>& record)
{
    content = record;
    data = record;
    if (!record)
        return;
    ViewEvents::SetText(lblResType, record->title());
    if (auto link = linkCoord.Get())
        link->SetLinkText(record->x(), record->y(), -1);
    ViewEvents::SetText(lblTime, record->formatTime());
    ViewEvents::SetText(newFlag, ZR::Translate("common.new"));
    ViewEvents::SetActive(newFlagObj, record->isNew());
    ViewEvents::SetText(lblResTitle, ZR::Translate("common.resourcegathered"));
    ViewEvents::SetText(lblItemTitle, ZR::Translate("common.itemsfound"));
    // Comes after the null check above, since SetResource reads the stored record without testing
    // it.
    SetResource();
    SetItems();
    ShareDepth();
}

void GatheringListItem::SetResource()
{
    auto sprite = resIco.Get();
    auto name = lblResDesc.Get();
    if (sprite)
        sprite->SetSpriteName(content->resIco());
    if (name)
        name->SetText(content->resDesc());
    ViewEvents::SetText(lblResNumber, " +" + ExtraMethods::FormatWithComma(content->gathered_amount()));
    // Texts and sprite are set even when the line can't be laid out; only the positioning needs
    // both objects.
    if (!sprite || !name || !sprite->Object() || !name->Object())
        return;
    const float iconWidth = static_cast<float>(sprite->Width());
    const int nameWidth = name->Width();
    const auto at = sprite->Object()->LocalPosition();
    const float spriteX = (LINE_WIDTH - iconWidth - static_cast<float>(nameWidth)) * 0.5f + iconWidth * 0.5f;
    sprite->Object()->SetLocalPosition({ spriteX, at.y, at.z });
    float nameX = spriteX + iconWidth * 0.5f + 10;
    // In a right-to-left language the name moves on by half its width, to 230 in the same example.
    if (LanguageManager::isGameLangRTL())
        nameX += static_cast<float>(nameWidth / 2);
    const auto was = name->Object()->LocalPosition();
    name->Object()->SetLocalPosition({ nameX, was.y, was.z });
    // Runs last because the number is attached to the name, which must already be in its final
    // place.
    Utils::ConnectLabel(name.get(), lblResNumber.Get().get(), 0, false, 0);
}

void GatheringListItem::SetItems()
{
    // Everything starts hidden, so a shorter record leaves no cells of a longer one showing. The
    // pass over the grid's children also covers objects that are not in the pool.
    for (const auto& cell : itemList)
        if (cell)
            ViewEvents::SetActive(cell->Object(), false);
    auto g = grid.Get();
    if (g && g->Object())
        for (const auto& child : g->Object()->Children())
            child->SetActive(false);
    // The two arms differ in value category, so this binds to a temporary copy that lives to the
    // end of the method.
    const auto& items = content ? content->items() : std::vector<ItemPtr> {};
    if (items.empty()) {
        ViewEvents::SetActive(lblNoItems, true);
        ViewEvents::SetText(lblNoItems, ZR::Translate("common.noitems"));
        return;
    }
    ViewEvents::SetActive(lblNoItems, false);
    auto group = itemGroup.Get();
    auto tmpl = itemTemplate.Get();
    std::weak_ptr<GatheringListItem> weak = std::static_pointer_cast<GatheringListItem>(shared_from_this());
    for (size_t i = 0; i < items.size(); ++i) {
        // The pool only grows: after a record with 5 items, one with 3 reuses three cells and
        // leaves two hidden, and one with 7 creates two more. Appending in step with i keeps
        // itemList[i] the cell of item i.
        if (i >= itemList.size()) {
            auto* original = tmpl ? tmpl->Object() : nullptr;
            // Without a template or parent no further cell can be made, but those already filled
            // stay and the layout below still runs.
            if (!original || !group)
                break;
            auto o = engine::SceneObject::Instantiate(*original, group);
            o->ResetTransform();
            auto cell = o->GetComponent<GatheringItem>();
            if (!cell)
                break;
            cell->DragHandler.Add([weak](engine::Vector2 delta) {
                if (auto self = weak.lock())
                    self->DragHandler(delta);
            });
            itemList.push_back(cell);
        }
        const auto& cell = itemList[i];
        ViewEvents::SetActive(cell->Object(), true);
        cell->SetData(items[i]);
    }
    // Up to ITEMS_WITHOUT_SCROLL items sit centred with scrolling off; one more aligns them left
    // from SCROLL_GRID_X and turns it on.
    const bool scrolls = items.size() > ITEMS_WITHOUT_SCROLL;
    if (auto s = scroll.Get())
        s->SetEnabled(scrolls);
    if (g && g->Object()) {
        g->Object()->SetLocalPosition({ scrolls ? SCROLL_GRID_X : 0.f, 0, 0 });
        g->Pivot = scrolls ? engine::UIWidget::Pivot::Left : engine::UIWidget::Pivot::Center;
        // Position and pivot are set first because the grid arranges its cells by them; the scroll
        // view is reset afterwards, once the cells are in place.
        g->Reposition();
    }
    if (auto s = scroll.Get())
        s->ResetPosition();
}

void GatheringListItem::ShareDepth()
{
    auto list = ListView();
    if (!list)
        return;
    std::vector<std::shared_ptr<GatheringListItem>> shown;
    size_t rows = 0;
    for (const auto& item : list->VisibleItems()) {
        if (!item || !item->Visible())
            continue;
        ++rows;
        if (auto row = std::dynamic_pointer_cast<GatheringListItem>(item))
            shown.push_back(row);
    }
    // Rows of every kind are counted, but only gathering rows can lend a depth. A lone visible row
    // has nothing to match.
    if (rows <= 1 || shown.empty())
        return;
    auto first = shown.front()->scroll.Get();
    auto own = scroll.Get();
    auto from = first ? first->Panel() : nullptr;
    auto to = own ? own->Panel() : nullptr;
    // The scroll panel takes the depth of the first visible gathering row's panel; if this row is
    // that first one, the value does not change.
    if (from && to)
        to->SetDepth(from->Depth());
}

void GatheringListItem::DragHandler(engine::Vector2 delta)
{
    auto list = ListView();
    auto panel = list ? list->panel.Get() : nullptr;
    if (!panel || !panel->Object())
        return;
    const auto at = panel->Object()->LocalPosition();
    // The target starts from the panel's present position and changes only y, so a sideways drag
    // does not shift the list.
    engine::SpringPanel::Begin(panel->ObjectPtr(), { at.x, at.y + DRAG_FACTOR * delta.y, at.z }, SPRING_STRENGTH);
}

void GatheringListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    // The list holds addresses, so the members themselves are remapped and not copies of them.
    for (auto* l : { &lblResType, &lblTime, &newFlag, &lblResTitle, &lblItemTitle, &lblResDesc, &lblResNumber, &lblNoItems })
        map.Remap(*l);
    map.Remap(linkCoord);
    map.Remap(newFlagObj);
    map.Remap(itemGroup);
    map.Remap(resIco);
    map.Remap(itemTemplate);
    map.Remap(scroll);
    map.Remap(grid);
}
