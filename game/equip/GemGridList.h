#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipGemVO.h"
#include "ui/list/GridItemListView.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include <climits>
#include <cstdint>
#include <memory>

// A list of gem rows, each a grid of gem cells, with one chosen gem: the gem showcase's and
// the gem selection's section. Row is the grid row type, Cell its gem cell (vo, setSelect).
template <typename Row, typename Cell>
class GemGridList : public GridItemListView {
public:
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index)
    {
        auto row = std::dynamic_pointer_cast<Row>(initListViewCell(list, index));
        if (row && index >= 0 && static_cast<size_t>(index) < datas.size())
            row->addItemIntoGrid(datas[static_cast<size_t>(index)]);
        return row;
    }
    int GetTotalNum(ZRListView& list) { return GridItemListView::GetTotalNum(list); }

    // The chosen gem again where its cell shows, else the first gem.
    void autoSelect()
    {
        if (datas.empty())
            return;
        ZRClient::EquipGemPtr gem;
        if (auto cell = VisibleCell(currItem); cell && cell->vo)
            gem = cell->vo;
        else if (!datas.front().empty())
            gem = std::static_pointer_cast<ZRClient::EquipGemVO>(datas.front().front());
        if (!gem)
            return;
        setItemDesc(*gem);
        if (auto c = VisibleCell(gem->ID))
            c->setSelect(true);
    }
    // The chosen gem's description.
    virtual void setItemDesc(const ZRClient::EquipGemVO& gem) = 0;

    void Awake() override
    {
        GridItemListView::Awake();
        if (auto list = listView.Get())
            list->AskRowsOf(std::weak_ptr<GemGridList>(std::static_pointer_cast<GemGridList>(shared_from_this())));
    }

protected:
    // A tapped gem becomes the chosen one, its cell marked instead of the last one's.
    void Choose(const ZRClient::EquipGemPtr& gem)
    {
        if (!gem)
            return;
        if (currItem != -1)
            if (auto old = VisibleCell(currItem))
                old->setSelect(false);
        currItem = gem->ID;
        setItemDesc(*gem);
        if (auto cell = VisibleCell(gem->ID))
            cell->setSelect(true);
    }

    std::shared_ptr<Cell> VisibleCell(int64_t id) const
    {
        if (id < 0 || id > INT32_MAX)
            return nullptr;
        return PickVisible<Row>(listView, [id](const auto& row) { return row->getItem(static_cast<int32_t>(id)); });
    }
};

namespace engine {
class UITexture;
}
class GridItem;

namespace GemGridCell {

// A cell takes its gem: its id and name, and the gem's icon once loaded.
void Take(GridItem& cell, const ZRClient::EquipGemVO& gem);
// The cell's frame: the gem's background in its level's colour.
void Frame(const engine::Weak<engine::UITexture>& quality, const ZRClient::EquipGemVO& gem);

// A gem cell copied from the template under parent, set up and showing gem.
template <typename Cell>
std::shared_ptr<engine::SceneObject> Make(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<engine::SceneObject>& cellTemplate,
    const ZRClient::EquipGemPtr& gem)
{
    if (!parent || !cellTemplate || !gem)
        return nullptr;
    auto object = engine::SceneObject::Instantiate(*cellTemplate, parent);
    object->ResetTransform();
    object->SetActive(true);
    if (auto cell = object->template GetComponent<Cell>()) {
        cell->initUI(object);
        cell->setData(gem);
    }
    return object;
}

}
