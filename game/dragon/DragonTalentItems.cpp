#include "game/dragon/DragonTalentItems.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonRows.h"
#include "game/dragon/DragonTalentVO.h"
#include "game/dragon/DragonTooltip.h"
#include "game/dragon/DragonVO.h"
#include "game/items/ItemProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <array>

namespace {

constexpr std::array<int32_t, 8> NO_COUNTDOWN { 610001, 620002, 620003, 630002, 630003, 640001, 640002, 650002 };

std::string Activing() { return "[66FF71]" + ZR::Translate("common.dragontalent.activing"); }

}

bool DragonTalentViewItem::IsNoCountdown(int32_t talentId) { return std::find(NO_COUNTDOWN.begin(), NO_COUNTDOWN.end(), talentId) != NO_COUNTDOWN.end(); }

const engine::MethodTable& DragonTalentViewItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DragonTalentViewItem>(ViewListItem::Methods(),
        {
            { "ClickUse", &DragonTalentViewItem::ClickUse },
            { "ClickGoto", &DragonTalentViewItem::ClickGoto },
            { "ShowTooltip", &DragonTalentViewItem::ShowTooltip },
            { "updateCooldownTime", &DragonTalentViewItem::updateCooldownTime },
            { "updateActiveTime", &DragonTalentViewItem::updateActiveTime },
            { "repeatShowUIItemTip", &DragonTalentViewItem::repeatShowUIItemTip },
        });
    return table;
}

void DragonTalentViewItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(ico);
    map.Remap(lockGroup);
    map.Remap(lblLockDesc);
    map.Remap(btnUse);
    map.Remap(lblUse);
    map.Remap(btnGoto);
    map.Remap(lblGoto);
    map.Remap(progress);
    map.Remap(lblTime);
    map.Remap(icoSelect);
}

void DragonTalentViewItem::SetData(const std::shared_ptr<DragonTalentVO>& talent)
{
    talentVO = talent;
    if (!talentVO)
        return;
    const engine::Weak<DragonTalentViewItem> self(std::static_pointer_cast<DragonTalentViewItem>(shared_from_this()));
    const engine::Weak<engine::UITexture> picture = ico;
    if (auto items = ItemProxy::Instance())
        items->loadItemIconTexture2D(
            talentVO->icoPath(),
            [self, picture](std::shared_ptr<engine::Texture> texture) {
                if (!self.Get())
                    return;
                if (auto p = picture.Get())
                    p->SetMainTexture(std::move(texture));
            },
            this);
    if (talentVO->isLock()) {
        ViewEvents::SetActive(lockGroup, true);
        ViewEvents::SetText(lblLockDesc, talentVO->reqDesc());
        ViewEvents::SetActive(progress, false);
        ViewEvents::SetActive(btnGoto, true);
        ViewEvents::SetActive(btnUse, false);
        CancelInvoke();
    } else {
        ViewEvents::SetText(lblLockDesc, talentVO->name());
        ViewEvents::SetActive(lockGroup, false);
        if (talentVO->CoolDownTime() >= 1) {
            ViewEvents::SetActive(progress, true);
            if (!IsInvoking("updateCooldownTime"))
                InvokeRepeating("updateCooldownTime", 0, 1);
        } else {
            ViewEvents::SetActive(progress, false);
            CancelInvoke("updateCooldownTime");
        }
        ViewEvents::SetActive(btnGoto, false);
        UpdateUseButton();
        if (talentVO->ActiveTime() >= 1) {
            if (!IsInvoking("updateActiveTime"))
                InvokeRepeating("updateActiveTime", 0, 1);
        } else {
            CancelInvoke("updateActiveTime");
        }
    }
    UpdateSelect();
}

void DragonTalentViewItem::UpdateUseButton()
{
    if (auto button = btnUse.Get())
        button->SetIsEnabled(!(talentVO && (talentVO->ActiveTime() > 0 || talentVO->CoolDownTime() > 0)));
}

void DragonTalentViewItem::UpdateSelect()
{
    const auto mark = icoSelect.Get();
    if (!mark || !mark->Object())
        return;
    const bool active = talentVO && talentVO->ActiveTime() > 0;
    mark->Object()->SetActive(active);
    const auto tween = mark->Object()->GetComponent<engine::TweenAlpha>();
    if (!tween)
        return;
    if (active && tween->TweenStyle != engine::UITweener::Style::Loop) {
        tween->TweenStyle = engine::UITweener::Style::Loop;
        tween->ResetToBeginning();
        tween->PlayForward();
    } else if (!active && tween->TweenStyle == engine::UITweener::Style::Loop) {
        tween->TweenStyle = engine::UITweener::Style::Once;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void DragonTalentViewItem::updateCooldownTime()
{
    if (!talentVO || talentVO->CoolDownTime() < 1) {
        ViewEvents::SetActive(progress, false);
        UpdateUseButton();
        CancelInvoke("updateCooldownTime");
        return;
    }
    if (auto bar = progress.Get())
        bar->SetValue(talentVO->Percent());
    ViewEvents::SetText(lblTime, Formatter::FormatTime(talentVO->CoolDownTime(), false));
}

void DragonTalentViewItem::updateActiveTime()
{
    if (!talentVO || talentVO->ActiveTime() < 1) {
        UpdateUseButton();
        UpdateSelect();
        CancelInvoke("updateActiveTime");
    }
}

void DragonTalentViewItem::ClickUse()
{
    if (auto* o = Object())
        o->SendMessageUpwards("UseDragonTalent", talentVO);
}

void DragonTalentViewItem::ClickGoto()
{
    if (auto* o = Object())
        o->SendMessageUpwards("GotoDragonTalent", talentVO);
}

void DragonTalentViewItem::ShowTooltip()
{
    if (!talentVO)
        return;
    if (talentVO->ActiveTime() > 0 && !IsNoCountdown(talentVO->talent_id())) {
        const engine::Weak<DragonTalentViewItem> self(std::static_pointer_cast<DragonTalentViewItem>(shared_from_this()));
        closeCallback = [self] {
            if (auto cell = self.Get())
                cell->CancelInvoke("repeatShowUIItemTip");
        };
        CancelInvoke("repeatShowUIItemTip");
        InvokeRepeating("repeatShowUIItemTip", 0, 1);
        return;
    }
    closeCallback = nullptr;
    if (talentVO->ActiveTime() >= 1)
        status = Activing() + "[-]";
    else if (talentVO->CoolDownTime() < 1)
        status.clear();
    else
        status = "[66FF71]" + ZR::Translate("common.dragontalent.cooldowning") + "[-]";
    OpenTooltip();
}

void DragonTalentViewItem::repeatShowUIItemTip()
{
    if (!talentVO)
        return;
    status = Activing() + " " + Formatter::FormatTime(talentVO->ActiveTime(), false) + "[-]";
    OpenTooltip();
    if (talentVO->ActiveTime() < 1) {
        CancelInvoke("repeatShowUIItemTip");
        ShowTooltip();
    }
}

void DragonTalentViewItem::OpenTooltip()
{
    if (talentVO)
        DragonTooltip::ShowAbove(ico.Get().get(), talentVO->name(), status + "\n" + talentVO->desc(), closeCallback);
}

void DragonTalentViewItem::OnDisable()
{
    CancelInvoke("repeatShowUIItemTip");
    ViewListItem::OnDisable();
}

void DragonTalentViewItem::OnDestroy()
{
    CancelInvoke();
    ViewListItem::OnDestroy();
}

const engine::MethodTable& DragonTalentItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DragonTalentItem>(Component::Methods(), { { "OnClickItem", &DragonTalentItem::OnClickItem } });
    return table;
}

void DragonTalentItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(item);
    map.Remap(btnUse);
    map.Remap(lblUse);
}

void DragonTalentItem::SetData(int32_t, const std::shared_ptr<DragonTalentVO>& talent)
{
    vo = talent;
    if (auto cell = item.Get())
        cell->SetData(talent);
    ViewEvents::SetText(lblUse, ZR::Translate("common.use"));
    if (auto button = btnUse.Get())
        button->SetIsEnabled(talent && !talent->isLock() && talent->ActiveTime() <= 0 && talent->CoolDownTime() <= 0);
}

void DragonTalentItem::OnClickItem()
{
    if (auto* o = Object())
        o->SendMessageUpwards("OnClickTalent", std::static_pointer_cast<DragonTalentItem>(shared_from_this()));
}

const engine::MethodTable& DragonTalentPage::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DragonTalentPage>(Component::Methods(), { { "OnClickTalent", &DragonTalentPage::OnClickTalent } });
    return table;
}

void DragonTalentPage::OnClickTalent(const std::shared_ptr<DragonTalentItem>& cell)
{
    if (!cell || !cell->vo || !dragon)
        return;
    if (auto button = cell->btnUse.Get())
        button->SetIsEnabled(false);
    if (auto proxy = DragonProxy::Instance())
        proxy->UseDragonTalent(cell->vo->talent_id(), dragon->id(), 0, dragon->dragon_type);
}
