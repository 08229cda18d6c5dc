/*
 * Fills a list row with the traps of one level, reusing the cells it already has. SetData stores
 * the job and the traps, then SetGridCell makes the missing cells, hides the surplus and hands
 * each used cell its trap and the shared job.
 */
#include "game/troops/TrapGridItem.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/troops/DefenceText.h"
#include "game/troops/TrapCellItem.h"
#include <string>

void TrapGridItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblLevel);
    map.Remap(trapCellItemPrefabs);
}

void TrapGridItem::SetData(const ZRClient::WorkerPtr& job, const std::vector<ZRClient::TroopPtr>& trapsList)
{
    worker = job;
    _trapsList = trapsList;
    // The heading takes its level from the first trap alone, so the list is expected to hold a
    // single level.
    if (auto label = lblLevel.Get(); label && !_trapsList.empty() && _trapsList.front())
        label->SetText(DefenceText::Format(ZR::Translate("common.traplevel"), std::to_string(_trapsList.front()->Level())));
    SetGridCell();
}

void TrapGridItem::SetGridCell()
{
    auto* row = Object();
    if (_trapsList.empty() || !row)
        return;
    // A reused row may hold fewer cells than this level has traps: it makes those it lacks.
    auto tmpl = trapCellItemPrefabs.Get();
    while (_cellList.size() < _trapsList.size() && tmpl && tmpl->Object()) {
        const size_t i = _cellList.size();
        auto object = engine::SceneObject::Instantiate(*tmpl->Object(), row->shared_from_this());
        object->SetLocalScale({ 1, 1, 1 });
        const int32_t column = static_cast<int32_t>(i % 4), line = static_cast<int32_t>(i / 4);
        object->SetLocalPosition({ static_cast<float>(_CellWidth * column + _CellWidth / 2 + 40),
            static_cast<float>(-(_CellHeight * line) - _CellHeight / 2 - 50), 0 });
        auto cell = object->GetComponent<TrapCellItem>();
        // Without the break, a template lacking the component would loop forever, as _cellList
        // would not grow.
        if (!cell) {
            engine::SceneObject::Destroy(object);
            break;
        }
        _cellList.push_back(cell);
    }
    for (size_t i = 0; i < _cellList.size(); ++i) {
        auto cell = _cellList[i].Get();
        if (!cell || !cell->Object())
            continue;
        const bool given = i < _trapsList.size();
        cell->Object()->SetActive(given);
        if (given)
            cell->SetData(worker, _trapsList[i]);
    }
}
