// The dragon dialog's buttons that act on their own, and its mediator.
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "core/utils/Translate.h"
#include "core/widgets/CollectionEffects.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/dragon/DragonDialog.h"
#include "game/dragon/DragonGiftVO.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/purchase/PaymentProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/popup/QuickWindow.h"
#include <map>
#include <string>

namespace {

constexpr int32_t RENAME_DRAGON_ITEM = 40103;

// Does nothing when the button is already gone, so replies that arrive late can call it without a
// test of their own.
void Enable(const engine::Weak<engine::UIButton>& button, bool on)
{
    if (auto b = button.Get())
        b->SetIsEnabled(on);
}

engine::Vector3 WorldOf(const engine::Component* c)
{
    return c && c->Object() ? c->Object()->Position() : engine::Vector3 {};
}

}

void DragonDialog::OnClickChangeName()
{
    if (!dragon)
        return;
    // The dragon's type travels in a std::any, so its reader has to cast to the exact type that
    // DragonType() returns. The three callbacks are empty std::functions; calling one untested
    // would throw.
    auto data = std::make_shared<GetAndUseItemData>(std::vector<int32_t> { RENAME_DRAGON_ITEM }, std::any(dragon->DragonType()), "",
        std::function<void()> {}, std::function<void()> {}, std::function<void(int32_t)> {});
    if (auto quick = QuickWindow::instance.Get())
        quick->Show(std::string(ContentID::PLAYER_CHANGENAME_CONTENT), std::any(data), [] { }, true);
}

void DragonDialog::OnClickChest()
{
    if (dragon)
        PaymentProxy::OpenDragonGift(dragon);
}

void DragonDialog::OnClickGrassion()
{
    if (!dragon)
        return;
    // The button goes off before the alert opens, so a second tap cannot stack another alert.
    // Cancel runs reenable directly, while confirm hands it to Garrison as both callbacks.
    Enable(btnGarrison, false);
    // Only a weak handle and the id go into the lambdas: the alert may outlast the dialog, and the
    // id stays that of the dragon tapped even if the dialog shows another by then.
    const engine::Weak<DragonDialog> weak(std::static_pointer_cast<DragonDialog>(shared_from_this()));
    const int64_t id = dragon->id();
    const auto reenable = [weak] {
        if (auto view = weak.Get())
            Enable(view->btnGarrison, true);
    };
    ZRAlert::Show(ZR::Translate("confirm.notice.dragon.switch"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.confirm"),
        [id, reenable] {
            if (auto proxy = DragonProxy::Instance())
                proxy->Garrison(id, reenable, reenable);
        },
        reenable, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

void DragonDialogViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = m_view.lock();
    if (!view)
        return;
    // Each handler captures a bare this, so it may run only while this mediator exists; OnRemove
    // empties the same six.
    view->OnCallDragonHandler = [this](const auto& d) { OnCallDragon(d); };
    view->OnTravalHandler = [this](const auto& d) { OnTravalDragon(d); };
    view->OnStrokeHandler = [this](const auto& d) { OnStrokeHandler(d); };
    view->OnFeedHandler = [this](const auto& d) { OnFeedHandler(d); };
    view->OnTalkHandler = [this](const auto& d) { OnTalkHandler(d); };
    view->OnOpenDragonPropHandler = [this](const auto& d, DRAGON_PROP type) { OnOpenDragonPropHandler(d, type); };
}

void DragonDialogViewMediator::OnRemove()
{
    // The view can outlive the mediator, and a handler left in place would then call into a dead
    // object. A view that is already gone needs no clearing.
    if (auto view = m_view.lock()) {
        view->OnCallDragonHandler = {};
        view->OnTravalHandler = {};
        view->OnStrokeHandler = {};
        view->OnFeedHandler = {};
        view->OnTalkHandler = {};
        view->OnOpenDragonPropHandler = {};
    }
    ZRContentMediator::OnRemove();
}

ZR::MVC::NotificationInterests DragonDialogViewMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    interests.emplace_back(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, [this](const ZR::MVC::NotificationPtr& n) {
        // A notification of another class casts to null, and UpdateData(nullptr) then redraws the
        // dragon already shown.
        const auto note = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
        UpdateData(note ? note->dragon : nullptr);
    });
    return interests;
}

void DragonDialogViewMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("dialogs.dragon.title"));
    auto view = m_view.lock();
    if (!view)
        return;
    // A dragon already set on the view wins over the opening data. The pointer form of any_cast
    // gives null on another type instead of throwing, so SetData may be called with a null dragon.
    auto dragon = view->dragon;
    if (!dragon)
        if (const auto* vo = std::any_cast<std::shared_ptr<DragonVO>>(&data))
            dragon = *vo;
    view->SetData(dragon);
    if (auto w = view->window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
    if (dragon && dragon->IsDragon())
        DefaultNotication::Send(DefaultNotication::OPEN_SMALL_DRAGON_FTE);
}

void DragonDialogViewMediator::UpdateData(const std::shared_ptr<DragonVO>& notified)
{
    auto view = m_view.lock();
    if (!view)
        return;
    // With a dragon on show, a notification for the same type brings in the new object, but one
    // for another type only redraws. Showing type 2, a notice for type 3 calls SetData with the
    // type 2 dragon. With nothing on show, the notified dragon is taken as it is.
    if (view->dragon) {
        if (!notified || notified->DragonType() != view->dragon->DragonType())
            view->SetData(view->dragon);
        else
            view->SetData(notified);
    } else if (notified) {
        view->SetData(notified);
    }
}

void DragonDialogViewMediator::OnCallDragon(const std::shared_ptr<DragonVO>& dragon)
{
    if (!dragon)
        return;
    // The first state that matches decides, and a dragon in none of the three leaves the tap
    // without effect.
    if (dragon->IsNotOpen()) {
        if (auto quick = Service<IQuickWindow>::Get())
            quick->Show(std::string(ContentID::DRAGON_CONDITION), dragon);
    } else if (dragon->IsEgg()) {
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(WindowID::DRAGON_DIALOG));
        PaymentProxy::OpenDragonGift(dragon);
    } else if (dragon->IsPrePare()) {
        const int32_t type = dragon->DragonType();
        // The callback keeps just the type and looks up the proxy and the gift when it runs, so
        // the notification carries the gift as it stands at that moment.
        if (auto proxy = DragonProxy::Instance())
            proxy->OpenDragonEgg(type, [type] {
                if (auto p = DragonProxy::Instance())
                    ZR::MVC::Facade::Instance().SendNotification(
                        std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_GIFT, p->getDragonGiftVOByType(type)));
            });
    }
}

void DragonDialogViewMediator::OnTravalDragon(const std::shared_ptr<DragonVO>& dragon) { DragonProxy::OpenDragonTraval(dragon); }

namespace {

// Stroke and talk: the button waits for the answer; a success sends a heart to the gauge.
void Caress(const std::weak_ptr<DragonDialog>& weakView, const std::shared_ptr<DragonVO>& dragon, engine::Weak<engine::UIButton> DragonDialog::*button,
    void (DragonProxy::*action)(int32_t, DragonProxy::Callback, DragonProxy::Callback))
{
    auto view = weakView.lock();
    auto proxy = DragonProxy::Instance();
    // All three are tested before the button goes off, since nothing after an early return would
    // switch it on again.
    if (!view || !proxy || !dragon)
        return;
    Enable((*view).*button, false);
    const engine::Weak<DragonDialog> weak(view);
    ((*proxy).*action)(
        dragon->DragonType(),
        [weak, button] {
            auto v = weak.Get();
            if (!v)
                return;
            Enable((*v).*button, true);
            // The heart's target is the object above the title, the love group made in
            // BuildDragonDialog; without a title it falls back to a default vector.
            const auto title = v->lblLoveTitle.Get();
            const auto* parent = title && title->Object() ? title->Object()->Parent() : nullptr;
            Utils::collectionLove(WorldOf(((*v).*button).Get().get()), parent ? parent->Position() : engine::Vector3 {}, "red_heart");
        },
        [weak, button] {
            if (auto v = weak.Get())
                Enable((*v).*button, true);
        });
}

}

void DragonDialogViewMediator::OnStrokeHandler(const std::shared_ptr<DragonVO>& dragon) { Caress(m_view, dragon, &DragonDialog::btnStroke, &DragonProxy::Stroke); }

void DragonDialogViewMediator::OnTalkHandler(const std::shared_ptr<DragonVO>& dragon) { Caress(m_view, dragon, &DragonDialog::btnTalkTime, &DragonProxy::Talk); }

void DragonDialogViewMediator::OnFeedHandler(const std::shared_ptr<DragonVO>& dragon)
{
    auto view = m_view.lock();
    if (!view || !dragon)
        return;
    const engine::Weak<DragonDialog> weak(view);
    // The callback holds the dragon strongly but the view weakly, so an item used after the dialog
    // has closed touches no view.
    auto data = ItemProxy::getAddDragonLoveData(dragon, [weak, dragon] {
        auto v = weak.Get();
        if (!v || !v->Object())
            return;
        v->SetData(dragon);
        // Below full love the quick window stays open, so another item can be fed straight away.
        if (dragon->LoveFull())
            if (auto quick = QuickWindow::instance.Get())
                quick->Hide();
    });
    if (auto quick = Service<IQuickWindow>::Get())
        quick->Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::move(data));
}

void DragonDialogViewMediator::OnOpenDragonPropHandler(const std::shared_ptr<DragonVO>& dragon, DRAGON_PROP type)
{
    auto view = m_view.lock();
    auto w = view ? view->window.Get() : nullptr;
    if (!w || !dragon)
        return;
    // The enum is stored as int32_t, so the reader has to cast "type" to int32_t; a cast to
    // DRAGON_PROP would fail.
    std::map<std::string, std::any> data { { "dragon", dragon }, { "type", static_cast<int32_t>(type) } };
    w->ShowContent(std::string(ContentID::DRAGON_PROP_CONTENT), std::any(data));
}
