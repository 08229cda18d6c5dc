/*
 * Turns a map cell into the content of the camp dialog. OnCreate looks up the camp row by the
 * cell's type id, turns its reward entries into display lines, sums the defenders and hands
 * everything to the view in one SetData call. The cell is kept in m_cell, because the attack
 * button comes back later through HandleAttack and needs it for the march.
 */
#include "game/march/MapBarbarianCampViewMediator.h"
#include "content/GDSManager.h"
#include "content/tables/TroopTables.h"
#include "core/logging/ZRLog.h"
#include "core/reward/RewardParseData.h"
#include "core/utils/Translate.h"
#include "game/map/MapCellVO.h"
#include "game/march/MapBarbarianCampView.h"
#include "game/march/MarchVO.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <span>

namespace {

// Gives null in three cases: no table manager, no such id, or a table that throws while being
// read. The exception is logged here and does not reach the dialog.
std::shared_ptr<CampsiteGDS> CampRow(int32_t id)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        const auto* row = gds->campsiteGDS().Find(id);
        return row ? *row : nullptr;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("MapBarbarianCampViewMediator: camp table: ") + e.what());
        return nullptr;
    }
}

RewardPtr Line(const std::vector<int32_t>& entry, bool isFirst)
{
    const auto parsed = Utils::getRewardParseData(std::span<const int32_t>(entry));
    auto line = std::make_shared<ZRClient::RewardVO>();
    line->isFirst = isFirst;
    const int32_t amount = entry.size() >= 3 ? entry[2] : 0;
    // -1 stands for an amount of 1 or less, including an entry without a third number. An entry
    // ending in 5 keeps 5; one ending in 1 becomes -1.
    line->itemCount = amount <= 1 ? -1 : amount;
    const auto text = [](const std::any& value) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a value
        // that is no string becomes an empty text.
        const auto* s = std::any_cast<std::string>(&value);
        return s ? *s : std::string();
    };
    const std::string name = parsed.name.value_or(std::string());
    // An item type without an item record falls through to the last branch and is shown by icon
    // and name.
    if (parsed.type == RewardType::ITEM && parsed.item.has_value()) {
        line->item = parsed.item;
        line->itemName = name;
        line->itemDesc = text(parsed.desc);
    } else if (parsed.type == RewardType::EQUIP) {
        // An equipment reward carries its record where a text is expected: the row shows
        // its picture and name, and no description.
        line->equip = parsed.icon;
        line->itemName = name;
        line->itemDesc.clear();
    } else {
        line->item_ico = text(parsed.icon);
        line->itemName = name;
        line->itemDesc = name;
    }
    return line;
}

}

MapBarbarianCampViewMediator::MapBarbarianCampViewMediator(const std::shared_ptr<MapBarbarianCampView>& view) : ZRContentMediator(NAME, view) { }

std::shared_ptr<MapBarbarianCampView> MapBarbarianCampViewMediator::View() const { return std::dynamic_pointer_cast<MapBarbarianCampView>(Page()); }

void MapBarbarianCampViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View())
        view->attackHandler = [this] { HandleAttack(); };
}

void MapBarbarianCampViewMediator::OnRemove()
{
    if (auto view = View())
        view->attackHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void MapBarbarianCampViewMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.barbariancamp"));
    const auto* cell = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&data);
    auto view = View();
    if (!cell || !*cell || !view)
        return;
    // Stored before the table lookup; HandleAttack builds the march from it.
    m_cell = *cell;
    const auto row = CampRow(m_cell->obj_typeid);
    if (!row) {
        ZRLog::PrintfError("MapBarbarianCampViewMediator: no camp row " + std::to_string(m_cell->obj_typeid));
        return;
    }
    auto troops = row->ParseTroops();
    auto player = PlayerProxy::Instance();
    const int32_t defeated = player ? player->campsiteAttackedLv() : 0;
    std::vector<RewardPtr> rewards;
    // First-victory rewards need a level above the highest beaten one: with 4 beaten, a level 5
    // camp adds them and a level 4 camp does not. They are pushed first so that they lead the
    // list.
    if (row->LEVEL > defeated && !m_cell->isAllianceCampsite())
        if (const auto first = row->ParseFirstRewards())
            for (const auto& entry : *first)
                rewards.push_back(Line(entry, true));
    for (const auto& entry : row->ParseCommonRewards())
        rewards.push_back(Line(entry, false));
    // Summed in 64 bits, since several 32-bit amounts may exceed that range together. This has to
    // happen before troops is moved into SetData.
    int64_t total = 0;
    for (const auto& pair : troops)
        if (pair.size() >= 2)
            total += pair[1];
    view->SetData(std::move(troops), std::move(rewards), total, row, m_cell);
}

void MapBarbarianCampViewMediator::HandleAttack()
{
    if (!m_cell)
        return;
    // The troop selection opens first, with the cell as the target of an attack march, and the
    // camp dialog is hidden after it.
    ZRFrameManager::Open(WindowID::SELECT_TROOPS, ContentID::SELECT_TROOP_LIST, std::any(std::make_shared<ZRView::MarchVO>(MarchSubType::ATTACK, m_cell, 0, 0, 0)),
        WindowStyle::POP_BIG_WINDOW);
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::MAP_BARBARIAN_CAMP_DIALOG));
}
