/*
 * Fills the cave board with one row for each monster tier SmallGameProxy holds and keeps the sword
 * count current. The mediator drives it: opening the dialog or a cave monster update clears the
 * rows and calls initData, which collects the tiers and reloads the list. The list then asks
 * ItemForRowAtIndexPath for its rows. A tap on an unlocked row comes back by message name to
 * clickSmallGameBoardItem, which opens the game content with that tier's record.
 */
#include "game/events/smallgame/SmallGameBoard.h"
#include "content/tables/TroopTables.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/events/smallgame/SmallGameBoardItem.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"

namespace {

// Registration runs during static initialisation and ties the board to its mediator; Awake reads
// the constant so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<SmallGameBoard, SmallGameBoardMediator>();

}

const engine::MethodTable& SmallGameBoard::Methods() const
{
    // Rows reach clickSmallGameBoardItem through this name, so the string must match the one
    // SmallGameBoardItem sends.
    static const engine::MethodTable t = engine::MethodTable::Of<SmallGameBoard>(BaseListView::Methods(),
        { { "clickSmallGameBoardItem", &SmallGameBoard::clickSmallGameBoardItem }, { "OnClickHelp", &SmallGameBoard::OnClickHelp } });
    return t;
}

void SmallGameBoard::Awake()
{
    (void)registered;
    BaseListView::Awake();
    if (auto* o = Object()) {
        UIHelpContent::CopyUnder(*o, helpContent, { 300, -190, 0 });
        UIHelpContent::SetTexts(helpContent, lblHelp, ZR::Translate("dialogs.cavemonster.title"), ZR::Translate("smallgame.help.content"), false);
    }
}

// Appends to datas without emptying it, so clearData has to run first or each tier would get a
// second row.
void SmallGameBoard::initData()
{
    initUI();
    setEnergyValue();
    if (auto game = SmallGameProxy::Instance())
        for (const auto& tier : game->GameGdsList())
            if (tier)
                datas.push_back(tier);
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
}

void SmallGameBoard::setEnergyValue()
{
    auto game = SmallGameProxy::Instance();
    if (auto label = lblEnergyValue.Get())
        label->SetText(ExtraMethods::FormatWithComma(game ? game->swords : 0));
}

std::shared_ptr<IListItem> SmallGameBoard::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = BaseListView::ItemForRowAtIndexPath(list, index);
    auto row = std::dynamic_pointer_cast<SmallGameBoardItem>(item);
    if (row && index >= 0 && static_cast<size_t>(index) < datas.size()) {
        const auto panel = list.panel.Get();
        // The row's reward panel goes one depth above the list's own: a list at 5 gives 6, a list
        // with no panel gives 1.
        row->initData(std::static_pointer_cast<MonsterGameGDS>(datas[static_cast<size_t>(index)]), index, (panel ? panel->Depth() : 0) + 1);
    }
    return item;
}

void SmallGameBoard::clickSmallGameBoardItem(std::shared_ptr<MonsterGameGDS> record)
{
    // The record travels in std::any as a shared_ptr<MonsterGameGDS>, so the receiver must cast to
    // exactly that type.
    if (auto w = window.Get(); w && record)
        w->ShowContent(std::string(ContentID::SMALL_GAME), std::any(record));
}

void SmallGameBoard::OnClickHelp() { UIHelpContent::Open(helpContent, lblHelp); }

void SmallGameBoard::RemapReferences(const engine::ReferenceMap& map)
{
    BaseListView::RemapReferences(map);
    map.Remap(lblEnergyValue);
    map.Remap(helpContent);
    map.Remap(lblHelp);
}

// ---- the mediator ----

std::shared_ptr<SmallGameBoard> SmallGameBoardMediator::View() const
{
    // The view can be destroyed in the scene while something still holds its pointer, so both
    // conditions count as having no view.
    auto view = m_view.lock();
    return view && !view->IsDestroyed() ? view : nullptr;
}

void SmallGameBoardMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("dialogs.cavemonster.title"));
    if (auto view = View()) {
        view->clearData();
        view->initData();
    }
}

ZR::MVC::NotificationInterests SmallGameBoardMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    // Only the sword label changes here, so the rows and the scroll position stay as they are.
    // Both handlers capture this, so the mediator must outlive them.
    interests.emplace_back(DefaultNotication::RESOURCE_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
        if (auto view = View())
            view->setEnergyValue();
    });
    interests.emplace_back(DefaultNotication::UPDATE_CAVE_MONSTER_INFO, [this](const ZR::MVC::NotificationPtr&) {
        if (auto view = View()) {
            view->clearData();
            view->initData();
        }
    });
    return interests;
}
