/*
 * Runs the login chest dialog: the view draws chests, countdown and banners, and the mediator
 * links it to the proxy and the rewards. Chest data arrives through SetData, either straight from
 * OnCreate or later through the GET_LOGIN_CHEST_LIST notification. Clicks go the other way, from
 * the widgets to the view's OpenChest or OnOpenBanner and on to handlers the mediator has set. Two
 * named timers drive the countdown and the carousel, and currentIndex is shared by timer, drag and
 * page points.
 */
#include "game/events/loginchest/ActivityLoginView.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Formatter.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "game/events/loginchest/BronzeLoginChest.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemNotication.h"
#include "game/player/GameSupportManager.h"
#include "game/purchase/PaymentProxy.h"
#include "net/records/RewardRecords.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <string>

namespace {

// Runs during static initialisation and pairs the view type with its mediator type.
const bool registered = ZR::MVC::RegisterAttribute::Register<ActivityLoginView, ActivityLoginViewMediator>();

using ADVERT_TYPE = ActivityLoginView::ADVERT_TYPE;

// The view while its object lives.
std::shared_ptr<ActivityLoginView> Live(const std::weak_ptr<ActivityLoginView>& weak)
{
    // Rewards can arrive after the dialog was closed, so a locked pointer alone is not enough: the
    // view must also not be destroyed and must still have its scene object.
    auto view = weak.lock();
    return view && !view->IsDestroyed() && view->Object() ? view : nullptr;
}

}

const engine::MethodTable& ActivityLoginView::Methods() const
{
    (void)registered;
    // These strings are how timers and messages find the methods. "UpdateTime" and "SwitchImage"
    // are used by InvokeRepeating here, and "OpenChest" by the SendMessageUpwards of the chest
    // widgets, so a renamed entry must be changed in those places too.
    static const engine::MethodTable t = engine::MethodTable::Of<ActivityLoginView>(ZRContent::Methods(),
        { { "OpenChest", &ActivityLoginView::OpenChest }, { "OnOpenBanner", &ActivityLoginView::OnOpenBanner },
            { "OnClickHelp", &ActivityLoginView::OnClickHelp }, { "UpdateTime", &ActivityLoginView::UpdateTime },
            { "SwitchImage", &ActivityLoginView::SwitchImage } });
    return t;
}

void ActivityLoginView::Awake()
{
    ZRContent::Awake();
    if (auto list = imageListView.Get()) {
        // The callbacks stored in the list hold the view weakly. A shared pointer here would let
        // the list keep its own dialog alive. Once the view is gone they report no rows and do
        // nothing.
        const std::weak_ptr<ActivityLoginView> self = std::static_pointer_cast<ActivityLoginView>(shared_from_this());
        list->itemForRowAtIndexPath = [self](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
            auto v = self.lock();
            return v ? v->image_ItemForRowAtIndexPath(l, index) : nullptr;
        };
        list->numOfRows = [self](ZRListView& l) {
            auto v = self.lock();
            return v ? v->image_GetTotalNum(l) : 0;
        };
        list->onListViewDragBegin = [self] {
            if (auto v = self.lock())
                v->image_HandleOnDragBegin();
        };
        list->onListViewDragFinished = [self] {
            if (auto v = self.lock())
                v->image_HandleOnFinished();
        };
        list->onMoveFinished = [self] {
            if (auto v = self.lock())
                v->image_OnFinished();
        };
    }
    if (auto* o = Object()) {
        UIHelpContent::CopyUnder(*o, helpContent, { 300, -190, 0 });
        UIHelpContent::SetTexts(helpContent, btnHelp, ZR::Translate("dialogs.loginchest.title"), ZR::Translate("dialogs.loginchest.desc"), false);
    }
}

void ActivityLoginView::SetData(const std::vector<ZRClient::LoginChestPtr>& list)
{
    chests = list;
    // A list short of a chest leaves its widget empty.
    auto at = [&](size_t i) { return i < chests.size() ? chests[i] : nullptr; };
    if (auto w = bronzeChest.Get())
        w->SetData(at(0));
    if (auto w = silverChest.Get())
        w->SetData(at(1));
    if (auto w = goldChest.Get())
        w->SetData(at(2));
    if (auto lv = imageListView.Get()) {
        auto row = imageItem.Get();
        // The cell takes its size from the template row's box collider. Without a row or a
        // collider the list keeps the cell size it has.
        const auto* box = row && row->Object() ? row->Object()->GetComponent<engine::BoxCollider>().get() : nullptr;
        if (box) {
            lv->cellWidth = box->Size().x;
            lv->cellHeight = box->Size().y;
        }
        // Half a cell, so a cell 600 wide gives an offset of 300. It is computed after the cell
        // width was set above.
        lv->focusOffset = lv->cellWidth / 2;
        lv->focusScale = 1;
        lv->focusItem = true;
    }
    GetImageData();
    // SetData runs again on every chest notification, so the old timer is cancelled first to keep
    // a single one. The direct call fills the label at once, because the repeat first fires after
    // a second.
    CancelInvoke("UpdateTime");
    UpdateTime();
    InvokeRepeating("UpdateTime", 1, 1);
    // Unlike the countdown, a running carousel timer is left alone, so a chest update does not
    // disturb its five second rhythm.
    if (!IsInvoking("SwitchImage"))
        InvokeRepeating("SwitchImage", 0, SWITCH_SECONDS);
}

void ActivityLoginView::UpdateTime()
{
    auto label = lblbottomDesc.Get();
    if (!label)
        return;
    const std::string t = Formatter::FormatTime(Utils::getToNextDaySeconds(), false);
    const std::string desc = ZR::Translate("dialogs.loginchest.resetdesc");
    // For right-to-left languages the time is put before the description and only the description
    // is converted. The label's own conversion is switched off so that it does not work on the
    // finished string with its colour tags and digits.
    if (LanguageManager::isGameLangRTL()) {
        label->SetRtlConvert(false);
        label->SetText("[242217][00519D]" + t + "[-] " + ZRRTL::Convert(desc));
        return;
    }
    label->SetText("[242217]" + desc + " [00519D]" + t);
}

void ActivityLoginView::GetImageData()
{
    // The banners are built once and kept, so later SetData calls leave the carousel and its
    // position untouched. isShowBanner is therefore asked again only after ClearImageData has
    // reset the list.
    if (image_list)
        return;
    image_list.emplace();
    for (const auto type : { ADVERT_TYPE::TIMECARD, ADVERT_TYPE::CASTLE_LEVEL_ACHIEVE }) {
        auto banner = std::make_shared<ZRClient::ActivityLoginAdvertVO>(type);
        if (banner->isShowBanner())
            image_list->push_back(std::move(banner));
    }
    if (auto lv = imageListView.Get())
        lv->ReloadData();
    // InitPoint must come before UpdatePoint, which looks up the points by name and gives up while
    // their holder is inactive.
    InitPoint();
    UpdatePoint();
    UpdateFocus(false);
}

void ActivityLoginView::ClearImageData()
{
    if (image_list)
        image_list->clear();
    // Resetting, not just emptying, is what lets GetImageData build the banners again. Until then
    // imageTotal is 0 and no rows are served.
    image_list.reset();
}

std::shared_ptr<IListItem> ActivityLoginView::image_ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (!image_list || index < 0 || index >= imageTotal())
        return nullptr;
    // A row the list has finished with is reused if there is one. Only a newly created row needs
    // initUI, while SetData runs for both.
    auto row = std::dynamic_pointer_cast<ActivityLoginAdvertItem>(list.DequeueReusableItem(std::string(ActivityLoginAdvertItem::TYPE_NAME)));
    if (!row) {
        auto templ = imageItem.Get();
        if (!templ)
            return nullptr;
        row = list.CreateNewItem(templ);
        if (!row)
            return nullptr;
        row->initUI();
    }
    auto points = pagePointsParent.Get();
    // The row gets a depth one above the page points' panel: a panel at depth 5 gives 6, and no
    // panel gives 1.
    row->SetData((*image_list)[static_cast<size_t>(index)], (points ? points->Depth() : 0) + 1);
    return row;
}

// Matches the number of page points to the number of banners. Points are named by their index,
// "0", "1" and so on, and UpdatePoint relies on those names.
void ActivityLoginView::InitPoint()
{
    auto panel = pagePointsParent.Get();
    if (!panel || !panel->Object())
        return;
    auto holder = panel->ObjectPtr();
    const int n = imageTotal();
    // A single banner needs no points, so the holder is hidden and its children stay as they are.
    holder->SetActive(n > 1);
    if (n < 2)
        return;
    // The child count stands for the points already made, so new ones continue the numbering from
    // there.
    const int c = holder->ChildCount();
    auto point = pagePointTemp.Get();
    if (n > c && point && point->Object()) {
        // The division is between integers. Two banners start at 160 - 28 * 1 = 132 and get points
        // at 132 and 160; three also start at 132 and add one at 188.
        const float first = POINT_FIRST_X - POINT_STEP * static_cast<float>(n / 2);
        for (int i = c; i < n; ++i) {
            auto made = engine::SceneObject::Instantiate(*point->Object(), holder);
            made->ResetTransform();
            made->SetName(std::to_string(i));
            made->SetActive(true);
            made->SetLocalPosition({ first + POINT_STEP * static_cast<float>(i), 0, 0 });
        }
    }
    // Surplus points go from the highest index down: with four points and two banners, "3" and
    // then "2" are destroyed. Immediate destruction means UpdatePoint no longer finds them.
    for (int i = c - 1; i >= n; --i)
        if (auto extra = holder->Find(std::to_string(i)))
            engine::SceneObject::DestroyImmediate(extra);
}

void ActivityLoginView::UpdatePoint()
{
    auto panel = pagePointsParent.Get();
    if (!panel || !panel->Object() || !panel->Object()->ActiveSelf())
        return;
    for (int i = 0; i < imageTotal(); ++i)
        if (auto point = panel->Object()->Find(std::to_string(i)))
            if (auto sprite = point->GetComponent<engine::UISprite>())
                sprite->SetSpriteName(i == currentIndex ? "common_lighton" : "common_lightoff");
}

void ActivityLoginView::UpdateFocus(bool instant)
{
    if (auto lv = imageListView.Get())
        lv->Focus(currentIndex, FOCUS_SECONDS, instant);
}

void ActivityLoginView::SwitchImage()
{
    auto lv = imageListView.Get();
    // The index stands still while the list is hidden, so the carousel resumes from the same
    // banner.
    if (!lv || !lv->Object() || !lv->Object()->ActiveInHierarchy() || imageTotal() < 1)
        return;
    // Wraps to the first banner after the last: with two banners it goes 0, 1, 0, and with one it
    // stays at 0.
    currentIndex = currentIndex + 1 >= imageTotal() ? 0 : currentIndex + 1;
    UpdateFocus(false);
    UpdatePoint();
}

void ActivityLoginView::image_HandleOnFinished()
{
    // Takes over the banner the user dragged to, so the next automatic switch goes on from there.
    // The inner max keeps the clamp's upper bound from falling to -1 when there are no banners.
    if (auto lv = imageListView.Get())
        currentIndex = std::clamp(lv->FocusedItemIndex(), 0, std::max(0, imageTotal() - 1));
    UpdatePoint();
}

void ActivityLoginView::OpenChest(const ZRClient::LoginChestPtr& chest)
{
    // The handler is empty before the mediator registers and after it is removed; a click then
    // does nothing.
    if (OpenChestHandler)
        OpenChestHandler(chest);
}

void ActivityLoginView::OnOpenBanner(ADVERT_TYPE type)
{
    if (OpenBannerHandler)
        OpenBannerHandler(type);
}

void ActivityLoginView::OnClickHelp() { UIHelpContent::Open(helpContent, btnHelp); }

// ---- the mediator ----

void ActivityLoginViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.lock()) {
        // The handlers capture the mediator as a plain pointer, so they must not outlive its
        // registration. OnRemove clears them for that reason.
        view->OpenChestHandler = [this](const ZRClient::LoginChestPtr& chest) { OpenChestHandler(chest); };
        view->OpenBannerHandler = [this](ActivityLoginView::ADVERT_TYPE type) { OpenBannerHandler(type); };
    }
}

void ActivityLoginViewMediator::OnRemove()
{
    if (auto view = m_view.lock()) {
        view->OpenChestHandler = {};
        view->OpenBannerHandler = {};
    }
    ZRContentMediator::OnRemove();
}

ZR::MVC::NotificationInterests ActivityLoginViewMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    interests.emplace_back(ActivityLoginProxy::GET_LOGIN_CHEST_LIST, [this](const ZR::MVC::NotificationPtr&) { GetChestList(); });
    // A change in the player's items touches only the key counts, so the chests are not set again.
    interests.emplace_back(ItemNotication::PLAYER_ITEM_CHANGE, [this](const ZR::MVC::NotificationPtr&) { UpdateItemCount(); });
    return interests;
}

void ActivityLoginViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("dialogs.loginchest.title"));
    auto model = ActivityLoginProxy::Instance();
    auto view = Live(m_view);
    if (!model || !view)
        return;
    if (!model->loginChests) {
        // No callback is passed. The dialog is filled by GetChestList when the seeded chests are
        // announced.
        model->GetLoginChestList();
        return;
    }
    view->SetData(*model->loginChests);
}

void ActivityLoginViewMediator::GetChestList()
{
    // Serves the first list and single chest updates alike, since the proxy sends the same
    // notification for both.
    auto model = ActivityLoginProxy::Instance();
    auto view = Live(m_view);
    if (model && model->loginChests && view)
        view->SetData(*model->loginChests);
}

void ActivityLoginViewMediator::UpdateItemCount()
{
    auto view = Live(m_view);
    if (!view)
        return;
    // The bronze chest shows no key count, so only silver and gold are refreshed.
    if (auto w = view->silverChest.Get())
        w->UpdateItemCount();
    if (auto w = view->goldChest.Get())
        w->UpdateItemCount();
}

void ActivityLoginViewMediator::OpenChestHandler(const ZRClient::LoginChestPtr& chest)
{
    auto model = ActivityLoginProxy::Instance();
    auto view = Live(m_view);
    if (!chest || !model || !view)
        return;
    // The reward callbacks hold the view weakly. If the dialog is gone when the rewards come, the
    // flying effect is skipped.
    const std::weak_ptr<ActivityLoginView> weak = view;
    const int32_t type = chest->chest_type;
    // Silver and gold send no request here. They open the obtain chest dialog, which receives the
    // chest and this callback for its rewards. Bronze skips that dialog and is opened directly.
    if (type == LoginChestType::silver || type == LoginChestType::gold) {
        model->OpenChestRewards(chest, [weak, chest, type](const ZRServer::ApiReceiveRewardsVO& rewards) {
            auto v = Live(weak);
            if (!v)
                return;
            // Both branches are cast to the shared base because the conditional needs one common
            // type.
            const std::shared_ptr<BronzeLoginChest> widget = type == LoginChestType::silver ? std::static_pointer_cast<BronzeLoginChest>(v->silverChest.Get())
                                                                                            : std::static_pointer_cast<BronzeLoginChest>(v->goldChest.Get());
            if (widget)
                OpenRewards(*widget, *chest, rewards);
        });
        return;
    }
    if (type != LoginChestType::bronze)
        return;
    auto bronze = view->bronzeChest.Get();
    auto button = bronze ? bronze->btnOpen.Get() : nullptr;
    // The busy indicator belongs on the bronze button; without that button the trigger is null and
    // the request is still sent.
    model->LoginChest(button ? button->ObjectPtr() : nullptr, chest, [weak, chest](const ZRServer::ApiReceiveRewardsVO& rewards) {
        auto v = Live(weak);
        if (auto widget = v ? v->bronzeChest.Get() : nullptr)
            OpenRewards(*widget, *chest, rewards);
    });
}

void ActivityLoginViewMediator::OpenRewards(const BronzeLoginChest& widget, const ZRClient::LoginChestVO& chest, const ZRServer::ApiReceiveRewardsVO& rewards)
{
    auto picture = widget.texChest.Get();
    // Without a chest picture the effect starts from a default vector.
    const engine::Vector3 at = picture && picture->Object() ? picture->Object()->Position() : engine::Vector3 {};
    auto gains = GameRewardsProxy::Instance() ? GameRewardsProxy::Instance()->GetChangeRewards(rewards) : GameRewardsProxy::Counts {};
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<OpenRewardsEffectNotication>(at.x, at.y, at.z, rewards, std::move(gains)));
    // The app rating check follows bronze chests only, after the rewards effect was announced.
    if (chest.chest_type == LoginChestType::bronze)
        if (const auto& support = GameSupportManager::Instance())
            support->CheckIfOpenAppRating();
}

void ActivityLoginViewMediator::OpenBannerHandler(ActivityLoginView::ADVERT_TYPE type)
{
    switch (type) {
    case ADVERT_TYPE::CASTLE_LEVEL_ACHIEVE:
        ZRFrameManager::Open(WindowID::CASTLELEVELACHIEVEMENTVIEW_DIALOG, ContentID::CASTLELEVELACHIEVEMENTVIEW_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
        break;
    case ADVERT_TYPE::TIMECARD:
        if (auto payment = PaymentProxy::Instance())
            payment->OpenTimeCard();
        break;
    }
}
