/*
 * Extends the base map object's show and hide steps with a badge whose text is the cell's level.
 * Visibility is decided on each Show, and a missing or non-positive level hides the badge again.
 */
#include "game/map/MapDataObj.h"
#include "content/LanguageManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "game/map/MapCellVO.h"

void MapDataObj::Show(const std::shared_ptr<ZRClient::MapCellVO>& record, int32_t state)
{
    MapRenderObj::Show(record, state);
    // FOOD only gets past the type filter in showLevel; the number comes from vo->level, so the
    // resource shown doesn't depend on it.
    if (vo && (vo->IsView() || vo->HaveDragonView()))
        showLevel(MapTypeConstants::FOOD);
    else
        hideLevel();
    if (LanguageManager::isGameLangRTL())
        if (auto label = lblLevel.Get())
            label->SetSpacingX(-3);
}

bool MapDataObj::showLevel(MapTypeConstants mapType)
{
    if (mapType == MapTypeConstants::NONE || mapType == MapTypeConstants::MONSTER)
        return false;
    if (!vo || vo->level <= 0) {
        hideLevel();
        return false;
    }
    auto group = lblGroup.Get();
    if (group)
        group->SetActive(true);
    if (auto label = lblLevel.Get()) {
        label->SetFontSize(28);
        // One above the sprite's 10, which keeps the digits apart from their background.
        label->SetDepth(11);
        label->SetText(std::to_string(vo->level));
    }
    if (group)
        if (auto sprite = group->Find("Sprite"))
            if (auto widget = sprite->GetComponent<engine::UIWidget>())
                widget->SetDepth(10);
    return true;
}

void MapDataObj::hideLevel()
{
    if (auto group = lblGroup.Get())
        group->SetActive(false);
}

void MapDataObj::Hide()
{
    MapRenderObj::Hide();
    hideLevel();
}
