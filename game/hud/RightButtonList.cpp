#include "game/hud/RightButtonList.h"
#include "content/GameConfigGDS.h"
#include "core/scene/SceneState.h"
#include "core/time/Settings.h"
#include "core/utils/Formatter.h"
#include "core/utils/TimeText.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/events/ActivityProxy.h"
#include "game/events/ActivityVO.h"
#include "game/player/PlayerProxy.h"
#include "platform/IapVO.h"
#include "platform/PaymentProxy.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>

namespace {

constexpr char REFRESH_ALL[] = "refreshAllTime";
constexpr char REFRESH_IAP[] = "timeRefreshIapList";
constexpr char REFRESH_RANDOM[] = "timeRefreshIapRandomList";
constexpr int32_t HOUR = 3600, FIVE_MINUTES = 300;

engine::SceneObject* ObjectOf(const engine::Component* c) { return c ? c->Object() : nullptr; }

template <typename T>
engine::SceneObject* ObjectOf(const engine::Weak<T>& w) { return ObjectOf(w.Get().get()); }

void SetShown(engine::SceneObject* o, bool on)
{
    if (o && o->ActiveSelf() != on)
        o->SetActive(on);
}

template <typename T>
void SetShown(const engine::Weak<T>& w, bool on) { SetShown(ObjectOf(w), on); }

void SetShown(const engine::Weak<engine::SceneObject>& w, bool on) { SetShown(w.Get().get(), on); }

template <typename T>
bool ShownInHierarchy(const engine::Weak<T>& w)
{
    auto* o = ObjectOf(w);
    return o && o->ActiveInHierarchy();
}

void SetText(const engine::Weak<engine::UILabel>& w, const std::string& text)
{
    if (auto label = w.Get())
        label->SetText(text);
}

bool Tutored() { return PlayerProxy::FTEComplete(); }
bool InCity() { return CurrentScene::state == SceneState::CITY; }

// The first offer of type 1 whose picture (of the member given) is set.
ZRClient::IapPtr TopOffer(std::string IapGDS::*picture)
{
    const auto payment = PaymentProxy::Instance();
    if (!payment)
        return nullptr;
    for (const auto& offer : payment->iapList)
        if (offer && offer->_iapGds.iap_type == 1 && !(offer->_iapGds.*picture).empty())
            return offer;
    return nullptr;
}

int32_t NextHour() { return Utils::getToNextHourSeconds(); }

// Seconds until the offer's next change. Rows with dates wait for the next full hour:
// reading their date texts is the store's.
int32_t NextChange(const IapGDS& row)
{
    const int64_t now = Settings::ServerTime();
    switch (row.time_type) {
    case 1:
        if (row.start_time.empty() || row.end_time.empty() || row.iap_refresh_time == 1)
            return NextHour();
        return row.iap_refresh_time == 0 ? NextHour() : 0;
    case 4:
        if (row.end_time.empty())
            return static_cast<int32_t>(FIVE_MINUTES - (now % FIVE_MINUTES + FIVE_MINUTES) % FIVE_MINUTES);
        return NextHour();
    default:
        return NextHour();
    }
}

// The picture of a new top offer: cleared, then the placeholder until the offer's own.
void ShowOffer(const engine::Weak<engine::UITexture>& picture, const ZRClient::IapPtr& offer, int32_t& shownId)
{
    auto texture = picture.Get();
    if (!offer) {
        if (texture)
            texture->SetMainTexture(nullptr);
        shownId = 0;
        return;
    }
    if (offer->_iapGds.iap_id == shownId)
        return;
    if (texture) {
        texture->SetMainTexture(nullptr);
        texture->SetMainTexture(engine::Resources::Load<engine::Texture2D>(std::string(RightButtonList::PLACEHOLDER)));
    }
    shownId = offer->_iapGds.iap_id;
}

bool HasPicture(const engine::Weak<engine::UITexture>& picture)
{
    auto texture = picture.Get();
    return texture && texture->MainTexture();
}

void Open(std::string_view window, std::string_view content)
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(window), std::string(content), {}, "popbigwindow");
}

}

void RightButtonList::Awake()
{
    for (const auto* label : { &iapTimeLabel, &eIapTimeLabel, &lblThroneWarTip, &lblTopUp, &lblChestTime, &iapRandomLabel, &lblEvaGift, &lblEvent,
             &lblDragonTraval, &lblDailyIapTime, &lblKVKTime })
        SetShown(*label, false);
    SetShown(sprIAPEffect, false);
    SetShown(sprEIAPEffect, false);
    SetShown(sprIAPRandomEffect, false);
    SetShown(watchTower, false);
    if (!IsInvoking(REFRESH_ALL))
        InvokeRepeating(REFRESH_ALL, 0, 1);
}

void RightButtonList::OnDestroy() { CancelInvoke(); }

const engine::MethodTable& RightButtonList::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<RightButtonList>(Component::Methods(),
        { { REFRESH_ALL, &RightButtonList::refreshAllTime }, { REFRESH_IAP, &RightButtonList::timeRefreshIapList },
            { REFRESH_RANDOM, &RightButtonList::timeRefreshIapRandomList }, { "OnIap", &RightButtonList::OnIap }, { "OnEIap", &RightButtonList::OnEIap },
            { "OnIapRandom", &RightButtonList::OnIapRandom }, { "OnClickDailyIap", &RightButtonList::OnClickDailyIap },
            { "OnOpenEvent", &RightButtonList::OnOpenEvent } });
    return t;
}

void RightButtonList::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(iapTexture);
    map.Remap(iapTimeLabel);
    map.Remap(eIapTexture);
    map.Remap(eIapTimeLabel);
    map.Remap(sprEIAPEffect);
    map.Remap(lblThroneWarTip);
    map.Remap(lblTopUp);
    map.Remap(btnChest);
    map.Remap(lblChestTime);
    map.Remap(sprIAPEffect);
    map.Remap(iapRandomTexture);
    map.Remap(iapRandomLabel);
    map.Remap(sprIAPRandomEffect);
    map.Remap(lblEvaGift);
    map.Remap(btnEvaGift);
    map.Remap(lblEvent);
    map.Remap(btnEvent);
    map.Remap(lblDragonTraval);
    map.Remap(lblDailyIapTime);
    map.Remap(lblKVKTime);
    map.Remap(btnDragonEye);
    map.Remap(watchTower);
}

void RightButtonList::Layout()
{
    const auto place = [](engine::SceneObject* o, float x, int row) {
        const auto at = o->LocalPosition();
        o->SetLocalPosition({ x, topY - layoutSize.y * static_cast<float>(row), at.z });
    };
    int row = 0;
    for (const auto* label : { &iapTimeLabel, &lblEvent, &lblEvaGift })
        if (ShownInHierarchy(*label))
            place(ObjectOf(*label), rightX, row++);
    if (auto* chest = ObjectOf(lblChestTime); chest && chest->ActiveSelf())
        place(chest, rightX, row++);
    int second = 0;
    for (const auto* label : { &eIapTimeLabel, &lblTopUp })
        if (ShownInHierarchy(*label))
            place(ObjectOf(*label), rightX - layoutSize.x, second++);
    if (auto glow = watchTower.Get(); glow && glow->ActiveSelf()) {
        const auto at = glow->LocalPosition();
        glow->SetLocalPosition({ rightX - layoutSize.x * (second == 0 ? 1.0f : 2.0f), topY, at.z });
    }
}

void RightButtonList::SetIapButtonVisible(bool visible)
{
    SetShown(iapTimeLabel, Tutored() && visible);
    Layout();
}

void RightButtonList::SetEIapButtonVisible(bool visible)
{
    SetShown(eIapTimeLabel, Tutored() && visible && HasPicture(eIapTexture));
    Layout();
}

void RightButtonList::SetEventButtonVisible(bool visible)
{
    auto events = ActivityProxy::Instance();
    SetShown(lblEvent, Tutored() && visible && events && events->mainActivity);
    Layout();
}

void RightButtonList::SetTopUpButtonVisible(bool visible)
{
    auto events = ActivityProxy::Instance();
    SetShown(lblTopUp, Tutored() && visible && events && events->topupActivity);
    Layout();
}

void RightButtonList::SetDailyIapButtonVisible(bool visible) { SetShown(lblDailyIapTime, Tutored() && visible && GameConfigGDS::daily_iap_switch()); }

void RightButtonList::SetIapRandomButtonVisible(bool visible)
{
    if (GameConfigGDS::is_random_gift())
        SetShown(iapRandomLabel, Tutored() && visible);
}

void RightButtonList::SetKVKBbuttonVisible(bool)
{
    SetShown(lblKVKTime, false);
    if (auto label = lblKVKTime.Get())
        label->SetAlpha(1);
}

void RightButtonList::SetDragonTravalButtonVisible(bool visible)
{
    auto dragons = DragonProxy::Instance();
    auto dragon = dragons ? dragons->getTravalDragon() : nullptr;
    const bool show = Tutored() && !InCity() && visible && dragon;
    SetShown(lblDragonTraval, show);
    if (show)
        if (auto button = btnDragonEye.Get())
            button->SetNormalSprite("ico_dragoneye_" + std::to_string(dragon->DragonType()));
}

void RightButtonList::refreshAllTime()
{
    if (Tutored()) {
        RefreshOffer(iapTimeLabel, iapTexture, sprIAPEffect, firstIapId);
        RefreshOffer(eIapTimeLabel, eIapTexture, sprEIAPEffect, secondIapId);
        RefreshTopUp();
        RefreshEvent();
        RefreshDaily();
        RefreshDragon();
    }
    Layout();
}

void RightButtonList::RefreshOffer(const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::UITexture>& picture,
    const engine::Weak<engine::UISprite>& glow, int32_t shownId)
{
    const bool shown = HasPicture(picture);
    SetShown(label, shown);
    SetShown(glow, shown);
    ZRClient::IapPtr offer;
    if (auto payment = PaymentProxy::Instance())
        for (const auto& o : payment->iapList)
            if (o && o->_iapGds.iap_id == shownId && shownId != 0)
                offer = o;
    const int32_t left = offer ? NextChange(offer->_iapGds) : NextHour();
    if (left <= 1)
        Invoke(REFRESH_IAP, REFRESH_DELAY);
    SetText(label, Formatter::FormatTime(left, false));
}

void RightButtonList::RefreshTopUp()
{
    auto events = ActivityProxy::Instance();
    if (!events)
        return;
    const auto& topUp = events->topupActivity;
    if (topUp && topUp->end_left_time() >= 1) {
        SetText(lblTopUp, Formatter::FormatTime(topUp->end_left_time(), false));
        SetShown(lblTopUp, true);
    } else {
        SetShown(lblTopUp, false);
    }
}

void RightButtonList::RefreshEvent()
{
    auto events = ActivityProxy::Instance();
    if (!events)
        return;
    const auto& event = events->mainActivity;
    if (!InCity()) {
        SetShown(lblEvent, false);
        return;
    }
    if (!event)
        return;
    if (event->end_left_time() < 1) {
        SetShown(lblEvent, false);
        if (auto net = NetProxy::Instance())
            net->OnGetActivityList();
        return;
    }
    SetText(lblEvent, Formatter::FormatTime(event->end_left_time(), false));
    SetShown(lblEvent, true);
}

void RightButtonList::RefreshDaily() { SetText(lblDailyIapTime, Formatter::FormatTime(Utils::getToNextDaySeconds(), false)); }

void RightButtonList::RefreshDragon()
{
    auto dragons = DragonProxy::Instance();
    auto dragon = dragons ? dragons->getTravalDragon() : nullptr;
    if (dragon)
        SetText(lblDragonTraval, Formatter::FormatTime(dragon->travalTime(), false));
    else
        SetShown(lblDragonTraval, false);
}

void RightButtonList::OnIapChange()
{
    ShowOffer(iapTexture, TopOffer(&IapGDS::iap_pic_p), firstIapId);
    ShowOffer(eIapTexture, TopOffer(&IapGDS::iap_pic_e), secondIapId);
}

void RightButtonList::timeRefreshIapList()
{
    ++iapListRefreshes;
    engine::Weak<RightButtonList> me(std::static_pointer_cast<RightButtonList>(shared_from_this()));
    if (auto net = NetProxy::Instance())
        net->OnIapList(
            [me] {
                if (auto list = me.Get())
                    list->OnIapChange();
            },
            {}, 0, 0);
}

void RightButtonList::timeRefreshIapRandomList()
{
    ++randomListRefreshes;
    if (!GameConfigGDS::is_random_gift())
        return;
    if (auto net = NetProxy::Instance())
        net->OnIapRandomList();
}

void RightButtonList::timeRefreshDailyList()
{
    ++dailyListRefreshes;
    if (auto net = NetProxy::Instance())
        net->OnDailyIapList();
}

void RightButtonList::OnIap()
{
    if (auto payment = PaymentProxy::Instance())
        payment->ShowPaymentView(IAPViewTypeConstants::GIFT, 0);
}

void RightButtonList::OnEIap()
{
    if (auto payment = PaymentProxy::Instance())
        payment->ShowPaymentView(IAPViewTypeConstants::GIFT_2, 0);
}

void RightButtonList::OnIapRandom() { Open("iapRandomDialog", "iaprandomview"); }

void RightButtonList::OnClickDailyIap() { Open("daily_iap_dialog", "daily_iap_view"); }

void RightButtonList::OnOpenEvent() { Open("activity_dialog", "activity_content"); }
