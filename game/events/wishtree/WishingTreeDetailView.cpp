/*
 * Fills the table of tree levels and marks the player's current one. The mediator reads the level
 * table into rows of text and passes them to the view, which reloads its list. The list then asks
 * the view for each row, and the view hands the row its strings together with the tree's level
 * from WishingTreeProxy.
 */
#include "game/events/wishtree/WishingTreeDetailView.h"
#include "content/GDSManager.h"
#include "content/tables/QuestTables.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/events/wishtree/WishingTreeProxy.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/list/ZRListView.h"
#include <exception>

namespace {

// Initialising this constant runs the registration that pairs the view with its mediator, before
// any explicit call.
const bool registered = ZR::MVC::RegisterAttribute::Register<WishingTreeDetailView, WishingTreeDetailViewMediator>();

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

}

// Fills as many labels as there are both labels and strings, so a length mismatch leaves the
// surplus untouched.
void WishingTreeDetailItem::setData(const std::vector<std::string>& strList, int32_t wishingTreeLevel)
{
    for (size_t i = 0; i < lblArray.size() && i < strList.size(); ++i)
        SetText(lblArray[i], strList[i]);
    auto sprite = bg.Get();
    if (!sprite)
        return;
    // The highlight takes precedence over the stripes; otherwise even indexes are light and odd
    // ones dark, starting with light at 0.
    if (!strList.empty() && strList[0] == std::to_string(wishingTreeLevel))
        sprite->SetSpriteName(std::string(SELECT));
    else
        sprite->SetSpriteName(std::string(itemIndex % 2 != 0 ? DARK : LIGHT));
}

void WishingTreeDetailItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(bg);
    for (auto& label : lblArray)
        map.Remap(label);
}

void WishingTreeDetailView::Awake()
{
    BaseListView::Awake();
    SetText(lblDetailTips, ZR::Translate("wishingtree.ui.detail.tips"));
    SetText(lblLevel, ZR::Translate("common.level"));
    SetText(lblWood, ZR::Translate("common.wood.name"));
    SetText(lblFood, ZR::Translate("common.food.name"));
    SetText(lblStone, ZR::Translate("common.stone.name"));
    SetText(lblOre, ZR::Translate("common.ore.name"));
    SetText(lblSliver, ZR::Translate("common.sliver.name"));
    SetText(Free, ZR::Translate("common.free"));
}

// Also shows the window's close button, if the window has one.
void WishingTreeDetailView::initData(const Rows& data)
{
    auto w = window.Get();
    auto head = w ? w->head.Get() : nullptr;
    if (auto close = head ? head->closeButton.Get() : nullptr; close && close->Object())
        close->Object()->SetActive(true);
    // The rows must be in place before the reload, because the row count and the contents are read
    // from them.
    rows = data;
    if (auto list = listView.Get())
        list->ReloadData();
}

std::shared_ptr<IListItem> WishingTreeDetailView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = BaseListView::ItemForRowAtIndexPath(list, index);
    // A row of another type, or an index outside the data, is returned unfilled.
    auto item = std::dynamic_pointer_cast<WishingTreeDetailItem>(row);
    if (item && index >= 0 && static_cast<size_t>(index) < rows.size()) {
        // The index has to be set before setData, which picks the stripe from it.
        item->SetItemIndex(index);
        auto model = WishingTreeProxy::Instance();
        // Without a proxy the level counts as 0.
        item->setData(rows[static_cast<size_t>(index)], model ? model->wishVO->wish_level : 0);
    }
    return row;
}

void WishingTreeDetailViewMediator::OnCreate(const std::any&)
{
    auto view = m_view.Get();
    if (!view)
        return;
    // Null table rows are skipped. The strings go in as level, wood, food, stone, ore, silver and
    // free, the order of the captions.
    if (strList.empty()) {
        try {
            if (auto gds = GDSManager::Instance())
                for (const auto& row : gds->wishingGDS())
                    if (row)
                        strList.push_back({ ExtraMethods::FormatWithComma(row->LEVEL), ExtraMethods::FormatWithComma(row->WISH_WOOD),
                            ExtraMethods::FormatWithComma(row->WISH_FOOD), ExtraMethods::FormatWithComma(row->WISH_STONE),
                            ExtraMethods::FormatWithComma(row->WISH_ORE), ExtraMethods::FormatWithComma(row->WISH_SILVER),
                            ExtraMethods::FormatWithComma(row->FREE) });
        } catch (const std::exception& e) {
            // A failure is only logged, and the view still receives whatever rows were gathered
            // before it.
            ZRLog::PrintfError(std::string("WishingTreeDetailView: the wishing tree table: ") + e.what());
        }
    }
    view->initData(strList);
}
