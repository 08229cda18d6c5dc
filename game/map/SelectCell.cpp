/*
 * Moves one shared highlight to the selected cell and starts the matching move on that cell's
 * HexCell. Show undoes the previous selection before making the new one, and currentObj is its
 * only record of what to undo.
 */
#include "game/map/SelectCell.h"
#include "game/map/HexCell.h"

void SelectCell::Awake()
{
    if (auto highlight = selectCell.Get())
        highlight->SetActive(false);
}

void SelectCell::Show(const std::shared_ptr<engine::SceneObject>& hitObj)
{
    // This must come before currentObj is overwritten, or the old cell would stay moved. Showing
    // the same object twice moves it to 0, then back to 1.
    if (auto previous = currentObj.Get())
        HideObj(previous);
    currentObj = hitObj;
    auto highlight = selectCell.Get();
    if (!hitObj) {
        if (highlight)
            highlight->SetActive(false);
        return;
    }
    auto* parent = hitObj->Parent();
    if (!parent)
        return;
    ShowObj(hitObj);
    if (!highlight)
        return;
    highlight->SetActive(true);
    // The grandparent is the cell's node of the hex layer.
    if (auto* cellNode = parent->Parent()) {
        // Only x and z come from the cell; the highlight keeps its own y.
        const auto at = cellNode->LocalPosition();
        highlight->SetLocalPosition({ at.x, highlight->LocalPosition().y, at.z });
    }
}

void SelectCell::ShowObj(const std::shared_ptr<engine::SceneObject>& obj) { MoveCellOf(obj, 1); }

void SelectCell::HideObj(const std::shared_ptr<engine::SceneObject>& obj) { MoveCellOf(obj, 0); }

void SelectCell::MoveCellOf(const std::shared_ptr<engine::SceneObject>& obj, int32_t state)
{
    if (!obj)
        return;
    auto cell = obj->GetComponentInParent<HexCell>();
    if (cell && cell->needMove())
        cell->Move(state, time, height);
}
