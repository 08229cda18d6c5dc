/*
 * Drives the dragon travel dialog through a view and its mediator. SetData picks one of two
 * layouts: a countdown while the dragon is away, or a list of items with a button that starts a
 * travel or claims its rewards. A click goes from the view through ClickHandler to the mediator,
 * which calls DragonProxy; an UPDATE_DRAGON_STATUS notification brings a dragon back into SetData.
 * ClickHandler is set in OnRegister and cleared in OnRemove, so the view's clicks reach the
 * mediator only between the two.
 */
#include "game/dragon/DragonTravalConfirm.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/dragon/DragonVO.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/AttackMonsterItem.h"
#include "net/records/RewardRecords.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/alert/ZRAlert.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {

// The view and its mediator are registered as a side effect of initialising this constant; its
// value decides nothing.
const bool registered = ZR::MVC::RegisterAttribute::Register<DragonTravalConfirm, DragonTravalConfirmMediator>();

constexpr std::string_view ALREADY_DRAGON_EYE = "ALREADY_DRAGON_EYE";

void Enable(const engine::Weak<engine::UIButton>& button, bool on)
{
    if (auto b = button.Get())
        b->SetIsEnabled(on);
}

// The label shows the text converted by hand in a right-to-left language.
void SetConverted(const engine::Weak<engine::UILabel>& label, const std::string& text, const std::string& rtlText)
{
    auto l = label.Get();
    if (!l)
        return;
    if (LanguageManager::isGameLangRTL()) {
        l->SetRtlConvert(false);
        l->SetText(rtlText);
    } else {
        l->SetText(text);
    }
}

void CloseWindow() { ZRFrameManager::Instance() ? ZRFrameManager::Instance()->Hide(std::string(WindowID::DRAGON_TRVAL_DIALOG)) : void(); }

}

const engine::MethodTable& DragonTravalConfirm::Methods() const
{
    (void)registered;
    // SetData passes "updatetime" and "SendAlreadyEye" to its timer calls as strings, so a rename
    // has to reach both places.
    static const engine::MethodTable t = engine::MethodTable::Of<DragonTravalConfirm>(ZRContent::Methods(),
        { { "updatetime", &DragonTravalConfirm::updatetime }, { "OnClick", &DragonTravalConfirm::OnClick }, { "GotoMap", &DragonTravalConfirm::GotoMap },
            { "SendAlreadyEye", &DragonTravalConfirm::SendAlreadyEye } });
    return t;
}

void DragonTravalConfirm::SetData(const std::shared_ptr<DragonVO>& vo)
{
    dragon = vo;
    // The repeat of an earlier call is stopped before anything else, so repeated status updates
    // don't stack timers and an idle or null dragon isn't left with a running countdown.
    CancelInvoke("updatetime");
    if (!dragon)
        return;
    if (!dragon->IsIdle()) {
        ViewEvents::SetActive(travalGroup, false);
        ViewEvents::SetActive(travalingGroup, true);
        ViewEvents::SetText(lblTravalDesc, ZR::Translate("dialogs.dragontraval.travaling"));
        ViewEvents::SetText(lblDesc, "");
        ViewEvents::SetText(lblBtn, ZR::Translate("common.finishdragontraval"));
        // The repeat first fires after a second, so the direct call below fills the label at once.
        // It has to come second: with no time left it cancels the repeat, which must already exist
        // by then.
        InvokeRepeating("updatetime", 1, 1);
        updatetime();
        if (auto map = btnGotomap.Get())
            map->SetNormalSprite("ico_dragoneye_" + std::to_string(dragon->DragonType()));
        Invoke("SendAlreadyEye", 0.1f);
        return;
    }
    ViewEvents::SetActive(travalGroup, true);
    ViewEvents::SetActive(travalingGroup, false);
    // Both labels are set before UpdateListView runs, because with no items it writes its own
    // texts into them; in the other order the "no items" text would be wiped.
    ViewEvents::SetText(lblCenterDesc, "");
    const bool pending = dragon->TravalRewardStatus() == DragonTravalRewardStatus::PENDING;
    ViewEvents::SetText(lblDesc, ZR::Translate(pending ? "dialogs.dragontraval.finish.desc" : "dialogs.dragontraval.desc"));
    ViewEvents::SetText(lblBtn, ZR::Translate(pending ? "common.confirm" : "common.dragontraval"));
    if (auto list = listView.Get())
        list->AskRowsOf(std::weak_ptr<DragonTravalConfirm>(std::static_pointer_cast<DragonTravalConfirm>(shared_from_this())));
    UpdateListView();
}

void DragonTravalConfirm::UpdateListView()
{
    items.clear();
    const auto pairs = dragon ? dragon->travelItemIds() : DragonVO::Pairs {};
    auto list = listView.Get();
    if (pairs.empty()) {
        ViewEvents::SetActive(empty, true);
        ViewEvents::SetText(lblDesc, ZR::Translate("dialogs.dragontraval.desc"));
        const std::string text = ZR::Translate("dialogs.dragontraval.noitems.desc");
        // The colour tag stays outside Convert, so that only the readable text is converted and
        // the tag keeps its form.
        SetConverted(lblCenterDesc, "[242217]" + text, "[242217]" + ZRRTL::Convert(text));
        if (list && list->Object())
            list->Object()->SetActive(false);
        return;
    }
    ViewEvents::SetActive(empty, false);
    if (list && list->Object())
        list->Object()->SetActive(true);
    const auto itemProxy = ItemProxy::Instance();
    for (const auto& pair : pairs) {
        // A pair holds the item id and its count; a shorter one is skipped, so items can end up
        // with fewer entries than pairs.
        if (pair.size() < 2)
            continue;
        auto entry = std::make_shared<AttackMonsterItemVo>();
        entry->item = itemProxy ? itemProxy->getGdsItemRecord(pair[0]) : nullptr;
        // An item without a record gets a bare one with its id, since the icon path below is read
        // from it without a further check.
        if (!entry->item)
            entry->item = std::make_shared<ZRClient::ItemVO>(pair[0], 0);
        entry->ico = entry->item->getIcoPath();
        entry->type = RewardType::ITEM;
        entry->count = pair[1];
        items.push_back(std::move(entry));
    }
    if (list)
        list->ReloadData();
}

std::shared_ptr<IListItem> DragonTravalConfirm::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        return nullptr;
    // A row the list can reuse is taken first, and a new one is made from the template only when
    // there is none. The reused row may still carry another entry, so index and data are set again
    // below.
    auto row = std::dynamic_pointer_cast<AttackMonsterItem>(list.DequeueReusableItem(std::string(AttackMonsterItem::TYPE_NAME)));
    if (!row)
        if (auto tmpl = itemTemplate.Get())
            row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    row->SetVisible(true);
    row->SetItemIndex(index);
    // True only in the state where SetData offers the claim, an idle dragon with pending rewards;
    // a list shown before a travel passes false.
    const bool counts = dragon && dragon->IsIdle() && dragon->TravalRewardStatus() == DragonTravalRewardStatus::PENDING;
    row->initData(items[static_cast<size_t>(index)], true, counts);
    return row;
}

void DragonTravalConfirm::updatetime()
{
    // Less than one unit of time left ends the countdown: the repeat stops and the whole window
    // closes.
    if (!dragon || dragon->travalTime() < 1) {
        CancelInvoke("updatetime");
        CloseWindow();
        return;
    }
    const std::string text = ZR::Translate("dialogs.dragontraval.travaling.time");
    const std::string clock = Formatter::FormatTime(dragon->travalTime(), false);
    // The right-to-left form puts the clock before the text, and converts each part on its own so
    // that the colour tags between them are left alone.
    SetConverted(lblCenterDesc, "[242217]" + text + " [00519c]" + clock, "[00519c]" + ZRRTL::Convert(clock) + " [242217]" + ZRRTL::Convert(text));
}

void DragonTravalConfirm::OnClick()
{
    if (ClickHandler && dragon)
        ClickHandler(dragon);
}

// Closes the open windows in any scene, this dialog among them, but changes the scene only when
// coming from the city.
void DragonTravalConfirm::GotoMap()
{
    if (auto frames = ZRFrameManager::Instance())
        if (auto frame = frames->ZRFrame())
            frame->CloseAllOpenWindows();
    if (MainGame::state == SceneState::CITY)
        if (auto scenes = SceneProxy::Instance())
            scenes->ChangeScene(SceneState::MAP);
}

void DragonTravalConfirm::SendAlreadyEye() { DefaultNotication::Send(ALREADY_DRAGON_EYE); }

engine::Vector3 DragonTravalConfirm::GetFlyPos() const
{
    const auto list = listView.Get();
    return list && list->Object() ? list->Object()->Position() : engine::Vector3 {};
}

void DragonTravalConfirmMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // The handler holds the mediator by plain pointer, so OnRemove has to clear it in case the
    // view lives longer.
    if (auto view = m_view.lock())
        view->ClickHandler = [this](const std::shared_ptr<DragonVO>& dragon) { OnClick(dragon); };
}

void DragonTravalConfirmMediator::OnRemove()
{
    if (auto view = m_view.lock())
        view->ClickHandler = {};
    ZRContentMediator::OnRemove();
}

ZR::MVC::NotificationInterests DragonTravalConfirmMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    interests.emplace_back(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, [this](const ZR::MVC::NotificationPtr& n) {
        const auto note = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
        if (auto view = m_view.lock(); view && note && note->dragon)
            view->SetData(note->dragon);
    });
    return interests;
}

void DragonTravalConfirmMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.travaldragon"));
    // The pointer form of any_cast gives null for data of another type instead of throwing; the
    // view is then left unfilled.
    const auto* dragon = std::any_cast<std::shared_ptr<DragonVO>>(&data);
    if (auto view = m_view.lock(); view && dragon)
        view->SetData(*dragon);
}

// One button, three actions: an idle dragon with pending rewards claims them, any other idle
// dragon sets out, and a travelling one is called back early after a confirmation.
void DragonTravalConfirmMediator::OnClick(const std::shared_ptr<DragonVO>& dragon)
{
    auto view = m_view.lock();
    auto proxy = DragonProxy::Instance();
    if (!view || !proxy || !dragon)
        return;
    // Replies can arrive after the dialog has closed, so the callbacks hold the view weakly and
    // look it up again.
    const engine::Weak<DragonTravalConfirm> weak(view);
    const auto reenable = [weak] {
        if (auto v = weak.Get())
            Enable(v->btnSet, true);
    };
    if (dragon->IsIdle()) {
        // Off until the reply, so a second press can't send the same request twice.
        Enable(view->btnSet, false);
        if (dragon->TravalRewardStatus() == DragonTravalRewardStatus::PENDING) {
            proxy->ClaimTravalReward(
                dragon,
                [weak](const ZRServer::ApiReceiveRewardsVO* rewards) {
                    auto v = weak.Get();
                    if (!v || !rewards)
                        return;
                    const auto gains = GameRewardsProxy::Instance() ? GameRewardsProxy::Instance()->GetChangeRewards(*rewards) : GameRewardsProxy::Counts {};
                    // Where the rewards fly from is read while the list is still on screen, before
                    // CloseWindow below.
                    const auto at = v->GetFlyPos();
                    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<OpenRewardsEffectNotication>(at.x, at.y, at.z, *rewards, gains));
                    CloseWindow();
                    Enable(v->btnSet, true);
                },
                reenable);
        } else {
            proxy->Traval(dragon, reenable, reenable);
        }
        return;
    }
    ZRAlert::Show(ZR::Translate("confirm.notice.dragontraval.cancel"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.ok"),
        [weak, dragon, reenable] {
            // The alert may stay open for a while, so view and proxy are fetched anew. The button
            // goes off only here, after the confirmation, which leaves it usable when the player
            // cancels.
            auto v = weak.Get();
            auto p = DragonProxy::Instance();
            if (!v || !p)
                return;
            Enable(v->btnSet, false);
            p->FinishTraval(dragon, reenable, reenable);
        },
        {}, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}
