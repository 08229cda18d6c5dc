/*
 * Shows the researches of one group as a list of rows under a header that is laid out by hand. The
 * mediator takes the group number from the opening data, sets the title and calls initData, which
 * refreshes the header, gathers records through the proxy and gives them to the base list. The
 * list then asks for its rows one at a time through ItemForRowAtIndexPath. A tap on a cell arrives
 * by message name and opens the detail content, and a research change notification rebuilds the
 * list for the group already shown.
 */
#include "game/alliance/AllianceResearchListView.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceResearchGridItem.h"
#include "game/alliance/AllianceResearchItem.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceResearchVO.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include <exception>
#include <string>
#include <vector>

namespace {

// The initialiser does the work: it pairs the view with its mediator while statics are set up. The
// value itself decides nothing.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceResearchListView, AllianceResearchListViewMediator>();

// Gives the tail of the title's translation key, so group 2 leads to "common.battle". An unknown
// group falls back to its digits: 7 leads to "common.7".
std::string GroupName(int32_t group)
{
    using T = AllianceResearchProxy::ALLIANCE_TECH_TYPE;
    switch (group) {
    case T::production:
        return "production";
    case T::battle:
        return "battle";
    case T::other:
        return "other";
    default:
        return std::to_string(group);
    }
}

float Width(const engine::Weak<engine::UILabel>& label)
{
    auto l = label.Get();
    return l ? static_cast<float>(l->Width()) : 0.f;
}

void SetX(const engine::Weak<engine::UILabel>& label, float x, float y, float z)
{
    if (auto l = label.Get())
        l->ObjectPtr()->SetLocalPosition({ x, y, z });
}

}

const engine::MethodTable& AllianceResearchListView::Methods() const
{
    // The key must be the same constant the cell sends with, or taps would not reach this view.
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceResearchListView>(GridItemListView::Methods(), {
        { std::string(AllianceResearchItem::CLICK_MESSAGE), &AllianceResearchListView::OnAllianceResearchItemClick },
    });
    return t;
}

void AllianceResearchListView::Awake()
{
    (void)registered;
    GridItemListView::Awake();
    // The list gets a weak pointer, so asking for rows does not keep the view alive.
    // shared_from_this requires the view to be owned by a shared pointer by now.
    if (auto list = listView.Get())
        list->AskRowsOf(std::weak_ptr<AllianceResearchListView>(std::static_pointer_cast<AllianceResearchListView>(shared_from_this())));
    if (auto label = lblTotal.Get())
        label->SetText(ZR::Translate("common.research.alliance.total") + ": ");
    if (auto label = lblCurrent.Get())
        label->SetText("   " + ZR::Translate("common.research.alliance.current") + ": ");
}

void AllianceResearchListView::initData(int32_t group)
{
    type = group;
    // The header is refreshed before the table is read, so it is current even when reading fails
    // or the group has no rows.
    setOverview();
    std::vector<std::shared_ptr<ZRClientVO>> records;
    auto proxy = AllianceResearchProxy::Instance();
    auto gds = GDSManager::Instance();
    if (proxy && gds) {
        try {
            for (const auto& row : gds->allianceResearchGDS()) {
                if (!row || row->TYPE != group)
                    continue;
                auto record = proxy->getResearchVO(row->ID, proxy->getAllianceResearchLevel(row->ID, group));
                // Recommended researches go to the front and the rest keep the table's order: rows
                // A, B, C with B recommended become B, A, C.
                if (record->isRecommend())
                    records.insert(records.begin(), record);
                else
                    records.push_back(record);
            }
        } catch (const std::exception& e) {
            // A failure part way through is logged, and the records gathered until then are still
            // shown.
            ZRLog::PrintfError("AllianceResearchListView: the research table: " + std::string(e.what()));
        }
    }
    GridItemListView::initData(records);
}

void AllianceResearchListView::updateData(int32_t group)
{
    // The old entries go first, then everything is built anew from the proxy, so a changed level
    // or recommendation also changes the records and their order.
    datas.clear();
    initData(group);
}

void AllianceResearchListView::setOverview()
{
    auto total = lblTotal.Get();
    // The total label anchors the layout, as its y and z are used for all four labels; without it
    // the header is left untouched.
    if (!total)
        return;
    auto proxy = AllianceResearchProxy::Instance();
    // Both value texts are set before the widths are read below, so the layout works with the new
    // texts.
    if (auto value = lblTotalValue.Get())
        value->SetText(std::to_string(proxy ? proxy->getTotalLevels() : 0));
    if (auto value = lblCurrentValue.Get()) {
        const int32_t recommended = proxy ? proxy->preRecommendID : 0;
        value->SetText(recommended < 1 || !proxy ? ZR::Translate("common.none") : proxy->getResearchName(recommended));
    }
    const auto at = total->ObjectPtr()->LocalPosition();
    float bgX = 0, bgWidth = 0;
    if (auto* parent = total->ObjectPtr()->Parent())
        if (auto bg = parent->Find("bg"))
            if (auto texture = bg->GetComponent<engine::UITexture>()) {
                bgX = bg->LocalPosition().x;
                bgWidth = static_cast<float>(texture->Width());
            }
    // Each x is treated as a label's centre. With bg at 0 and 600 wide, and labels 100, 40, 120
    // and 80 wide, the first centre is (100 - 600) / 2 + 38 = -212, which puts its left edge 38
    // inside the background. Adding half of both neighbouring widths makes the labels touch: -142,
    // -62 and 38. Without a bg both of its numbers stay 0.
    float x = bgX + (Width(lblTotal) - bgWidth) / 2 + 38;
    SetX(lblTotal, x, at.y, at.z);
    x += (Width(lblTotal) + Width(lblTotalValue)) / 2;
    SetX(lblTotalValue, x, at.y, at.z);
    x += (Width(lblTotalValue) + Width(lblCurrent)) / 2;
    SetX(lblCurrent, x, at.y, at.z);
    x += (Width(lblCurrent) + Width(lblCurrentValue)) / 2;
    SetX(lblCurrentValue, x, at.y, at.z);
}

std::shared_ptr<IListItem> AllianceResearchListView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto row = std::dynamic_pointer_cast<AllianceResearchGridItem>(initListViewCell(list, index));
    // An index outside the data still returns the row, only unfilled. A cell of another class
    // makes the cast null, and null is returned.
    if (row && index >= 0 && static_cast<size_t>(index) < datas.size())
        row->addItemIntoGrid(datas[static_cast<size_t>(index)]);
    return row;
}

void AllianceResearchListView::OnAllianceResearchItemClick(std::shared_ptr<ZRClient::AllianceResearchVO> record)
{
    // The any holds a shared pointer to the record, so the detail's code must cast to exactly that
    // type.
    if (auto frame = window.Get())
        frame->ShowContent(std::string(DETAIL_CONTENT_ID), std::any(record));
}

void AllianceResearchListViewMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast gives null instead of throwing when the data is empty or of
    // another type, and the group is then 0. The caller must pass exactly an int32_t.
    const auto* group = std::any_cast<int32_t>(&data);
    const int32_t shown = group ? *group : 0;
    SetTitle(ZR::Translate("common." + GroupName(shown)));
    if (auto view = View()) {
        view->clearData();
        view->initData(shown);
    }
}

ZR::MVC::NotificationInterests AllianceResearchListViewMediator::ListNotificationInterests()
{
    // The handler captures the mediator as a bare pointer, so it must not be called after the
    // mediator is destroyed.
    return { { DefaultNotication::ALLIANCE_RESEARCH_CHANGE, [this](const ZR::MVC::NotificationPtr&) { allianceResearchChange(); } } };
}

void AllianceResearchListViewMediator::allianceResearchChange()
{
    if (auto view = View())
        view->updateData(view->type);
}
