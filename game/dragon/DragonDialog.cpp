/*
 * Runs the dragon pager: rows that show an egg or a model, and a header for the dragon in focus.
 * Row and page indexes are both positions in the proxy's dragonList. A page change goes through
 * setPageUI to setDragon, which fills the header and starts the one-second updatetime timer; that
 * timer cancels itself once nothing needs refreshing. Button methods pass the current dragon to
 * handlers assigned from outside. Models and textures arrive through callbacks, which look their
 * row up again before touching it.
 */
#include "game/dragon/DragonDialog.h"
#include "core/text/PlayerText.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/Resources.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonGiftVO.h"
#include "game/dragon/DragonUIModel.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "ui/list/VisibleRows.h"
#include "ui/widgets/DepthAdjust.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/render/Material.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIScrollView.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/SimpleWater.h"
#include "game/dragon/SpinWithMouse.h"
#include "game/equip/EquipHelpPanel.h"
#include "net/transport/NetIndicatorManager.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <string>

namespace {

using ViewEvents::SetText;

const bool registered = ZR::MVC::RegisterAttribute::Register<DragonDialog, DragonDialogViewMediator>();

constexpr float EDIT_NAME_OFFSET = 550 + 10;

void EnableButton(const engine::Weak<engine::UIButton>& button, bool on)
{
    if (auto b = button.Get())
        b->SetIsEnabled(on);
}

// Points into the proxy's own list, not a copy, so read it at once and do not keep it; null
// without a proxy.
const std::vector<std::shared_ptr<DragonVO>>* Dragons()
{
    const auto proxy = DragonProxy::Instance();
    return proxy ? &proxy->dragonList : nullptr;
}

size_t DragonCount()
{
    const auto* list = Dragons();
    return list ? list->size() : 0;
}

// Gives null for a negative index, for one at or past the end, and when there is no proxy, so
// callers need just one test.
std::shared_ptr<DragonVO> DragonAt(int32_t index)
{
    const auto* list = Dragons();
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size())
        return nullptr;
    return (*list)[static_cast<size_t>(index)];
}

std::string Clock(int64_t seconds) { return Formatter::FormatTime(seconds, false); }

}

// ---- the page row ----

const engine::MethodTable& DragonDialogItem::Methods() const
{
    // The name playDragonIdle is also used as a string by Invoke and CancelInvoke, so a rename has
    // to change those places too.
    static const engine::MethodTable t = engine::MethodTable::Of<DragonDialogItem>(ViewListItem::Methods(),
        { { "OnClickTouch", &DragonDialogItem::OnClickTouch }, { "playDragonIdle", &DragonDialogItem::playDragonIdle } });
    return t;
}

void DragonDialogItem::RemapReferences(const engine::ReferenceMap& map)
{
    // dragonPanel is not remapped because SetData assigns it on each call.
    ViewListItem::RemapReferences(map);
    map.Remap(dragonTarget);
    map.Remap(dragonPrefab);
    map.Remap(eggTexture);
    map.Remap(depth);
}

// Called again whenever the list refreshes a row, so it rebuilds the picture or model just when
// the dragon type or the egg state has changed.
void DragonDialogItem::SetData(const std::shared_ptr<DragonVO>& vo, const engine::Weak<engine::SceneObject>& indicator, const engine::Weak<engine::UIPanel>& panel)
{
    dragonPanel = panel;
    dragon = vo;
    if (auto* o = Object())
        if (auto box = o->GetComponent<engine::BoxCollider>())
            box->SetEnabled(false);
    if (!dragon)
        return;
    const bool egg = DragonProxy::isShowEgg(dragon);
    ViewEvents::SetActive(eggTexture, egg);
    ViewEvents::SetActive(dragonTarget, !egg);
    // The stored mode starts at 0, which counts as the first fill. When an egg hatches it goes
    // from 1 to 2, and that flip forces a load although the type is the same.
    const int32_t mode = egg ? 1 : 2;
    const bool flipped = dragonSwitch != 0 && dragonSwitch != mode;
    const bool first = dragonSwitch == 0;
    dragonSwitch = mode;
    const int32_t type = dragon->DragonType();
    // Same type and same mode: the model already shown, or still loading, is kept, and so is a
    // running greeting.
    if (!first && !flipped && type == preDragonType)
        return;
    // The loop ends because immediate destruction lowers the child count at once; a deferred one
    // would leave the first child in place and spin forever.
    if (auto holder = dragonTarget.Get())
        while (holder->ChildCount() > 0)
            engine::SceneObject::DestroyImmediate(holder->GetChild(0));
    dragonPrefab = {};
    depth = {};
    isAnimationPlaying = false;
    // A pending return to idle belongs to the model just removed and would otherwise act on the
    // new one and clear its playing flag early.
    CancelInvoke("playDragonIdle");
    preDragonType = type;
    auto self = std::static_pointer_cast<DragonDialogItem>(shared_from_this());
    // The callbacks capture this weak reference, so a load that ends after the row is gone finds
    // null and does nothing to it.
    const engine::Weak<DragonDialogItem> weak(self);
    if (!egg) {
        // The prefab name doubles as the key of the busy indicator, so the callback must hide with
        // the same string.
        const std::string key = DragonProxy::getDragonPrefabName(type);
        auto busy = std::make_shared<NetIndicatorVO>();
        busy->trigger = indicator;
        busy->POS = INDICATOR_POS::CUSTOM;
        busy->Mask = false;
        NetIndicatorManager::Instance().ShowIndicator(key, busy);
        DragonProxy::loadDragonPrefab(type, self, [weak, key, type](std::shared_ptr<engine::Template> model) {
            // Hidden before the row is checked, so the indicator also goes away when the model is
            // dropped or the load gave none.
            NetIndicatorManager::Instance().HideIndicator(key);
            auto row = weak.Get();
            // A late model of a type the row no longer shows is dropped.
            if (row && row->preDragonType == type && row->dragonSwitch == 2)
                row->OnModel(model);
        });
    } else {
        DragonProxy::loadEggTexture2D(
            type,
            [weak](std::shared_ptr<engine::Texture> texture) {
                if (auto row = weak.Get())
                    if (auto picture = row->eggTexture.Get())
                        picture->SetMainTexture(std::move(texture));
            },
            this);
    }
}

// Puts a copy of the loaded model under dragonTarget and keeps its parts for the greeting and for
// Update. A null model or a missing holder leaves the page empty.
void DragonDialogItem::OnModel(const std::shared_ptr<engine::Template>& model)
{
    auto holder = dragonTarget.Get();
    if (!model || !holder)
        return;
    auto shown = DragonUIModel::Show(*model, holder);
    dragonPrefab = shown.copy;
    // A model without a depth part leaves the reference empty, as SetData cleared it, and Update
    // then does nothing.
    if (shown.depth)
        depth = shown.depth;
}

void DragonDialogItem::Update()
{
    auto adjust = depth.Get();
    auto panel = dragonPanel.Get();
    // Repeated each frame because the panel's starting queue can change. With the panel at 3000
    // the model gets 3002, so it is drawn after what the panel puts at its start.
    if (adjust && panel)
        adjust->renderQueue = panel->StartingRenderQueue() + 2;
}

void DragonDialogItem::OnClickTouch()
{
    if (!dragon)
        return;
    const auto holder = dragonTarget.Get();
    // A hidden or missing holder means the egg is showing: a prepared egg is opened, any other
    // opens the ability view. With the model showing, the tap plays the greeting.
    if (!holder || !holder->ActiveSelf()) {
        if (dragon->IsPrePare()) {
            // The type is copied so that the callback needs neither the row nor its dragon, which
            // may have changed by the time it runs.
            const int32_t type = dragon->DragonType();
            if (auto proxy = DragonProxy::Instance())
                proxy->OpenDragonEgg(type, [type] {
                    if (auto p = DragonProxy::Instance())
                        ZR::MVC::Facade::Instance().SendNotification(
                            std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_GIFT, p->getDragonGiftVOByType(type)));
                });
        } else {
            DragonProxy::OpenDragonAbility(dragon);
        }
        return;
    }
    // Taps during a greeting are ignored, so no second return to idle is scheduled on top of the
    // first.
    if (isAnimationPlaying)
        return;
    playDragonAnimation();
}

void DragonDialogItem::playDragonAnimation()
{
    isAnimationPlaying = true;
    // The value Play returns is used as the delay, so idle begins when that time has passed.
    Invoke("playDragonIdle", DragonGreeting::Play(dragonPrefab.Get().get()));
}

void DragonDialogItem::playDragonIdle()
{
    DragonGreeting::Idle(dragonPrefab.Get().get());
    isAnimationPlaying = false;
}

// ---- the dialog ----

const engine::MethodTable& DragonDialog::Methods() const
{
    (void)registered;
    static const engine::MethodTable t = engine::MethodTable::Of<DragonDialog>(PagedListView::Methods(),
        { { "updatetime", &DragonDialog::updatetime }, { "OnCallDragon", &DragonDialog::OnCallDragon },
            { "OnStrokeDragon", &DragonDialog::OnStrokeDragon }, { "OnFeedDragon", &DragonDialog::OnFeedDragon },
            { "OnTalkDragon", &DragonDialog::OnTalkDragon }, { "OnTravalDragon", &DragonDialog::OnTravalDragon },
            { "OnClickChangeName", &DragonDialog::OnClickChangeName }, { "OnClickUpgrade", &DragonDialog::OnClickUpgrade },
            { "OnClickSkill", &DragonDialog::OnClickSkill }, { "OnClickTalent", &DragonDialog::OnClickTalent },
            { "OnClickChest", &DragonDialog::OnClickChest }, { "OnClickGrassion", &DragonDialog::OnClickGrassion },
            { "OnClickHelp", &DragonDialog::OnClickHelp }, { "OnClickLove", &DragonDialog::OnClickLove } });
    return t;
}

void DragonDialog::Awake()
{
    // The base class sets itself up before the dialog adds its texts and looks for the panel.
    PagedListView::Awake();
    if (auto* o = Object())
        EquipHelpPanel::Make(*o, helpContent, lblHelp, "dialogs.dragon.title", "dragon.help.helpcontent");
    SetText(lblLoveTitle, ZR::Translate("common.dragon.lovetitle"));
    SetText(lblStroke, ZR::Translate("common.strokedragon"));
    SetText(lblFeed, ZR::Translate("common.feeddragon"));
    SetText(lblTalk, ZR::Translate("common.talkdragon"));
    SetText(lblUpgrade, ZR::Translate("common.upgrade"));
    SetText(lblSkills, ZR::Translate("common.skills"));
    SetText(lblEvolve, ZR::Translate("common.evolve"));
    SetText(lblTraval, ZR::Translate("common.travaldragon"));
    auto list = listView.Get();
    if (!list)
        return;
    // The panel of the list's scroll view is handed to the rows, which order their models by its
    // render queue; without it their Update changes nothing.
    if (auto sv = list->dragPanel.Get(); sv && sv->Object())
        dragPanel = sv->Object()->GetComponent<engine::UIPanel>();
}

void DragonDialog::Update()
{
    auto gauge = water.Get();
    auto panel = waterPanel.Get();
    if (!gauge || !gauge->myMaterial || !panel)
        return;
    const int queue = panel->StartingRenderQueue() + 1;
    // Written only on a difference, so the material is not touched in frames where the panel's
    // queue stands still. At a panel queue of 3000 the water gets 3001.
    if (gauge->myMaterial->RenderQueue() != queue)
        gauge->myMaterial->SetRenderQueue(queue);
}

int32_t DragonDialog::PageCount() const { return static_cast<int32_t>(DragonCount()); }

// Reloads the pages, then moves to the given dragon. With null, or a dragon not in the list, the
// current page stays.
void DragonDialog::SetData(const std::shared_ptr<DragonVO>& vo)
{
    initUI();
    initPagePoints();
    auto list = listView.Get();
    // The reload comes before the focus so that the page to move to is among the current rows.
    if (list)
        list->ReloadData();
    if (vo && list) {
        const auto* dragons = Dragons();
        int32_t index = -1;
        // Matched by type, not by pointer, so another object describing the same dragon still
        // finds its page. The first match wins and -1 means none.
        for (size_t i = 0; dragons && i < dragons->size(); ++i)
            if ((*dragons)[i] && (*dragons)[i]->DragonType() == vo->DragonType()) {
                index = static_cast<int32_t>(i);
                break;
            }
        if (index >= 0 && index != currentIndex) {
            if (index == 0) {
                list->ResetPosition();
                list->Focus(0, 0, true);
            } else {
                list->Focus(index, 0, true);
            }
        }
    }
    // Runs even when the focus did not move, so the header picks up new values of the same dragon.
    setPageUI();
}

void DragonDialog::setPageUI()
{
    if (DragonCount() == 0)
        return;
    PagedListView::setPageUI();
    // If the list has shrunk below currentIndex, DragonAt gives null and setDragon stops after
    // storing it.
    setDragon(DragonAt(currentIndex));
}

void DragonDialog::setArrows(int32_t index)
{
    PagedListView::setArrows(index);
    ViewEvents::SetActive(shadow, true);
}

void DragonDialog::hideArrows()
{
    PagedListView::hideArrows();
    // Both groups go off here; setDragon turns the fitting one on again once a page has settled,
    // while setArrows restores just the shadow.
    ViewEvents::SetActive(dragonGroup, false);
    ViewEvents::SetActive(eggGroup, false);
    ViewEvents::SetActive(shadow, false);
}

// Fills the header for one dragon, picking the egg group or the dragon group, and makes sure the
// timer runs. Null clears the stored dragon and leaves the labels as they are.
void DragonDialog::setDragon(const std::shared_ptr<DragonVO>& vo)
{
    dragon = vo;
    if (!dragon)
        return;
    SetText(lblDragonName, dragon->name().Markup());
    if (auto name = lblDragonName.Get())
        if (auto edit = btnEditName.Get(); edit && edit->Object()) {
            const auto at = edit->Object()->LocalPosition();
            // Moves the edit button along with the width of the name, so it must follow the
            // SetText above. A name 200 wide and a button 40 wide give 120 + 560 = 680.
            const float x = static_cast<float>(name->Width() + edit->Width()) * 0.5f + EDIT_NAME_OFFSET;
            edit->Object()->SetLocalPosition({ x, at.y, at.z });
        }
    SetText(lblTouchPoint, "+" + std::to_string(dragon->touchPoint()));
    SetText(lblTalkPoint, "+" + std::to_string(dragon->talkPoint()));
    if (DragonProxy::isShowEgg(dragon)) {
        ViewEvents::SetActive(eggGroup, true);
        ViewEvents::SetActive(dragonGroup, false);
        SetText(lblLevel, "");
        SetText(lblDragon, ZR::Translate(dragon->IsNotOpen() ? "common.hatch" : "common.calldragon"));
        // The countdown shows just in the state for which updatetime writes it.
        ViewEvents::SetActive(lblCountDown, dragon->IsEgg());
    } else {
        ViewEvents::SetActive(eggGroup, false);
        ViewEvents::SetActive(dragonGroup, true);
        const bool full = dragon->LoveFull();
        EnableButton(btnStroke, full || dragon->touchTime() < 1);
        EnableButton(btnTalkTime, full || dragon->talkTime() < 1);
        EnableButton(btnFeed, true);
        SetText(lblLevel, ExtraMethods::FormatWithComma(dragon->level));
        SetText(lblPower, ZR::Translate("common.power") + ": " + ExtraMethods::FormatWithComma(dragon->power()));
        if (auto gauge = water.Get()) {
            // The test for max avoids a division by zero, and the casts keep the fraction: 30 of
            // 120 gives 0.25, where integers would give 0.
            const int32_t max = dragon->maxLoveValue();
            gauge->SetHeight(max > 0 ? static_cast<float>(dragon->loveValue()) / static_cast<float>(max) : 0.f, false, false);
        }
        const bool away = dragon->IsGarrison() || dragon->IsMarching();
        // Garrison is tested first, so it wins if the dragon is also marching.
        SetText(lblDragonStatus, ZR::Translate(dragon->IsGarrison() ? "common.status.troopreside" : dragon->IsMarching() ? "common.outside" : "common.idle"));
        ViewEvents::SetActive(btnGarrison, !away);
    }
    // Looks among the visible rows for the page of this dragon, so that dragging turns its model.
    // If none is found, the spinner keeps its former target.
    if (auto row = PickVisible<DragonDialogItem>(listView, [&](const auto& r) { return r->dragon && r->dragon->DragonType() == dragon->DragonType() ? r : nullptr; })) {
        if (auto turner = spin.Get())
            turner->target = row->dragonTarget;
        // Back to the starting angle on each refill, undoing any turn made by hand.
        if (auto holder = row->dragonTarget.Get())
            holder->SetLocalRotation(engine::Quaternion::Euler(0, -45, 0));
    }
    ViewEvents::SetActive(btnGiftChest, DragonProxy::isShowDragonChest(dragon));
    if (!IsInvoking("updatetime")) {
        // The timer starts before the direct call, because updatetime may cancel it at once when
        // nothing is counting; in the other order that cancel would be lost. The direct call
        // spares the labels a second of waiting.
        InvokeRepeating("updatetime", 1, 1);
        updatetime();
    }
    const bool soulStones = dragon->soulStoreCount() >= dragon->maxSoulStoreCount();
    // The flag needs either the last step or enough soul stones, and in both cases a further stage
    // and no staging under way: 12 stones of 10 show it, unless the dragon is staging.
    ViewEvents::SetActive(talentFlag, (dragon->stage_step == DragonProxy::DRAGON_STEP_MAX || soulStones) && !dragon->hasMaxStage() && !dragon->IsStaging());
}

// One tick of the header. A dragon not yet open stops the timer, an egg counts down to its birth,
// and a hatched dragon refreshes its travel time, cooldowns and love value.
void DragonDialog::updatetime()
{
    if (!dragon || dragon->IsNotOpen()) {
        CancelInvoke("updatetime");
        return;
    }
    if (dragon->IsEgg()) {
        if (dragon->bornTime() < 1) {
            // Cancelled before the request, so the finished egg is asked about once and not on
            // every tick. A later setDragon can start the timer again.
            CancelInvoke("updatetime");
            if (auto proxy = DragonProxy::Instance())
                proxy->GetDragonInfo(dragon->DragonType());
        } else {
            SetText(lblCountDown, ZR::Translate("common.hatching") + ": " + Clock(dragon->bornTime()));
        }
        return;
    }
    // Becomes true when a travel or cooldown is still running, which keeps the timer alive below.
    bool keep = false;
    if (dragon->IsTravaling()) {
        SetText(lblTravalTime, Clock(dragon->travalTime()));
        keep = true;
    } else {
        SetText(lblTravalTime, "");
    }
    const auto coolDown = [&keep](int64_t left, const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::UIButton>& button) {
        // Less than one second left counts as over: the label empties and the button comes on.
        // With 5 left the clock shows and the button is off.
        if (left < 1) {
            SetText(label, "");
            EnableButton(button, true);
        } else {
            SetText(label, Clock(left));
            EnableButton(button, false);
            keep = true;
        }
    };
    coolDown(dragon->touchTime(), lblStokeTime, btnStroke);
    coolDown(dragon->talkTime(), lblTalkTime, btnTalkTime);
    const int32_t love = dragon->loveValue();
    const int32_t max = dragon->maxLoveValue();
    SetText(lblLoveDownTime, "");
    if (love < 1) {
        SetText(lblLoveValue, "0/" + std::to_string(max));
        // The timer ends here only when love is zero and nothing counts down; with love left it
        // goes on, so the value keeps being refreshed.
        if (!keep)
            CancelInvoke("updatetime");
    } else {
        // Capped for display, so 130 of 120 reads "120/120".
        SetText(lblLoveValue, std::to_string(std::min(love, max)) + "/" + std::to_string(max));
    }
}

std::shared_ptr<IListItem> DragonDialog::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = BaseListView::ItemForRowAtIndexPath(list, index);
    auto row = std::dynamic_pointer_cast<DragonDialogItem>(item);
    // A row of another type is returned as the base class made it.
    if (!row)
        return item;
    row->SetItemIndex(index);
    if (auto vo = DragonAt(index))
        row->SetData(vo, indicator, dragPanel);
    return row;
}

// The same count as PageCount, so list rows and page points stay in step.
int DragonDialog::GetTotalNum(ZRListView&) { return static_cast<int>(DragonCount()); }


void DragonDialog::ShowDialogIndicator()
{
    auto busy = std::make_shared<NetIndicatorVO>();
    // Shown at the dialog's own indicator object, under the fixed key that HideDialogIndicator
    // uses.
    busy->trigger = indicator;
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->delay = 0;
    NetIndicatorManager::Instance().ShowIndicator(std::string(INDICATOR), busy);
}

void DragonDialog::HideDialogIndicator() { NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR)); }

void DragonDialog::OnClickHelp() { EquipHelpPanel::Open(helpContent, lblHelp); }

namespace {
// Without a handler or a dragon the tap does nothing, so a handler never receives null.
void RaiseWith(const DragonDialog::DragonHandler& handler, const std::shared_ptr<DragonVO>& dragon)
{
    if (handler && dragon)
        handler(dragon);
}
}

void DragonDialog::OnCallDragon()
{
    // Checked again at the tap, since the dragon may have hatched after the button was shown.
    if (dragon && DragonProxy::isShowEgg(dragon))
        RaiseWith(OnCallDragonHandler, dragon);
}
void DragonDialog::OnStrokeDragon() { RaiseWith(OnStrokeHandler, dragon); }
void DragonDialog::OnFeedDragon() { RaiseWith(OnFeedHandler, dragon); }
void DragonDialog::OnTalkDragon() { RaiseWith(OnTalkHandler, dragon); }
void DragonDialog::OnTravalDragon() { RaiseWith(OnTravalHandler, dragon); }

void DragonDialog::OnClickUpgrade()
{
    // Upgrade, skill and talent share one handler, and the second argument tells them apart.
    if (OnOpenDragonPropHandler && dragon)
        OnOpenDragonPropHandler(dragon, DRAGON_PROP::UPGRADE);
}
void DragonDialog::OnClickSkill()
{
    if (OnOpenDragonPropHandler && dragon)
        OnOpenDragonPropHandler(dragon, DRAGON_PROP::SKILL);
}
void DragonDialog::OnClickTalent()
{
    if (OnOpenDragonPropHandler && dragon)
        OnOpenDragonPropHandler(dragon, DRAGON_PROP::TALENT);
}

const engine::MethodTable& DragonPagePoint::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<DragonPagePoint>(Component::Methods(), { { "OnClick", &DragonPagePoint::OnClick } });
    return t;
}

void DragonPagePoint::OnClick()
{
    // Sends its own object along, so the receiver further up can tell which point was tapped.
    if (auto* o = Object())
        o->SendMessageUpwards("OnClickPagePoint", o->shared_from_this());
}
