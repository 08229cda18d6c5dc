/*
 * Fills one march entry from its record and keeps the countdown moving until the march arrives.
 * SetData draws the fixed parts, takes colours, texts and the target picture from WatchtowerLook,
 * then starts a repeating call by name. Each repeat asks ProgressStep to redraw and stops the
 * timer once nothing is left to count. The double item passes two records on to its two halves.
 */
#include "game/march/WatchtowerItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/march/WatchTowerVO.h"
#include "game/player/PlayerProxy.h"
#include "ui/widgets/UICastleSlot.h"
#include "ui/widgets/ViewEvents.h"

namespace {

// Tested with >=, and only for the arrival label. The progress bar does not depend on it and moves
// at lower levels too.
constexpr int32_t ARRIVAL_LEVEL = 5;

}

const engine::MethodTable& WatchtowerItem::Methods() const
{
    // Built on the first call and shared by all items. updateProgress has to be listed here
    // because the timer starts and cancels it by name.
    static const engine::MethodTable t = engine::MethodTable::Of<WatchtowerItem>(ViewListItem::Methods(),
        { { std::string(UPDATE_PROGRESS), &WatchtowerItem::updateProgress }, { "OnClickItem", &WatchtowerItem::OnClickItem } });
    return t;
}

void WatchtowerItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(avatar);
    map.Remap(lblName);
    map.Remap(lblMarchType);
    map.Remap(lblResType);
    map.Remap(lblArrive);
    map.Remap(targetTexture);
    map.Remap(towerPart);
    map.Remap(throneIcon);
    map.Remap(ignored);
    map.Remap(castleSlot);
    map.Remap(progressBar);
    map.Remap(barBg);
}

void WatchtowerItem::OnDestroy()
{
    CancelInvoke(std::string(UPDATE_PROGRESS));
    ViewListItem::OnDestroy();
}

void WatchtowerItem::SetData(const std::shared_ptr<ZRView::WatchTowerVO>& record, int32_t level)
{
    using ViewEvents::SetActive;
    using ViewEvents::SetText;
    vo = record;
    // An item is filled again when its row is reused, so the timer of the previous record stops
    // first. This comes before the null test, so an empty record leaves no timer running.
    CancelInvoke(std::string(UPDATE_PROGRESS));
    if (!vo)
        return;
    // The picture may arrive after the widget is gone. The callback holds only a weak reference
    // and checks both widget and texture before it sets anything.
    const engine::Weak<engine::UITexture> target = avatar;
    PlayerProxy::loadIconTexture(vo->attacker_avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto t = target.Get(); t && texture)
            t->SetMainTexture(std::move(texture));
    });
    SetActive(ignored, vo->ignore != 0);
    SetText(lblName, vo->lorder_name());
    SetText(lblMarchType, WatchtowerLook::MarchTypeText(vo->attack_type));
    const auto colors = WatchtowerLook::ListColors(vo->attack_type);
    if (auto l = lblMarchType.Get())
        l->SetColor(colors.text);
    if (auto l = lblArrive.Get())
        l->SetColor(colors.text);
    if (auto bg = barBg.Get())
        bg->SetSpriteName(colors.bar);
    WatchtowerLook::ShowTarget({ targetTexture, towerPart, castleSlot, throneIcon }, *vo, false);
    SetActive(lblResType, false);
    SetActive(lblArrive, level >= ARRIVAL_LEVEL);
    // Draws the current state at once instead of waiting for the first tick. With 0 seconds left
    // this already shows the arrived text and a full bar, and no timer is started.
    updateProgress();
    if (vo && vo->arrive_lefttime() >= 1)
        InvokeRepeating(std::string(UPDATE_PROGRESS), 1, 1);
}

void WatchtowerItem::updateProgress()
{
    // False from ProgressStep means the march has arrived and the last state is drawn, so the
    // repeat can end.
    if (!vo || !WatchtowerLook::ProgressStep(*vo, lblArrive, progressBar))
        CancelInvoke(std::string(UPDATE_PROGRESS));
}

void WatchtowerItem::OnClickItem()
{
    if (vo && OnClickItemHandler)
        OnClickItemHandler(vo);
}

void DoubleWatchtowerItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(leftItem);
    map.Remap(rightItem);
}

void DoubleWatchtowerItem::SetData(const std::shared_ptr<ZRView::WatchTowerVO>& left, const std::shared_ptr<ZRView::WatchTowerVO>& right, int32_t level)
{
    // The left half is passed on even when null, and its SetData then just stops the timer.
    if (auto item = leftItem.Get())
        item->SetData(left, level);
    ViewEvents::SetActive(rightItem, right != nullptr);
    if (auto item = rightItem.Get(); item && right)
        item->SetData(right, level);
}
