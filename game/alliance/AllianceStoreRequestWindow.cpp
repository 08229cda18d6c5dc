/*
 * Shows the item a member wants stocked and sends the wish as a chat line. The mediator unpacks
 * the opening data for SetData, which fills the texts and starts the icon load. The button runs
 * SendRequest, which gives the composed line to the handler installed by the mediator, so a tap
 * has an effect only between OnRegister and OnRemove.
 */
#include "game/alliance/AllianceStoreRequestWindow.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/text/TextCompose.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/items/ItemProxy.h"
#include "game/social/chat/ChatConstants.h"
#include "ui/popup/QuickWindow.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ViewEvents.h"

namespace {

// Initialised for its side effect, which pairs the window with its mediator; the value decides
// nothing.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceStoreRequestWindow, AllianceStoreRequestWindowMediator>();

constexpr int32_t CHAT_ALLIANCE = 12002;

}

const engine::MethodTable& AllianceStoreRequestWindow::Methods() const
{
    // Built once, on the first call, on top of the base table. The request button is bound by the
    // text "SendRequest", so the two names must stay equal.
    static const engine::MethodTable t
        = engine::MethodTable::Of<AllianceStoreRequestWindow>(ZRContent::Methods(), { { "SendRequest", &AllianceStoreRequestWindow::SendRequest } });
    return t;
}

void AllianceStoreRequestWindow::SetData(const BuyItemPtr& record)
{
    (void)registered;
    // Stored even when null, which makes SendRequest do nothing; the texts then stay as they were.
    vo = record;
    if (!vo)
        return;
    ViewEvents::SetText(askText, ZR::Translate("alliancestore.buyitem.warning"));
    ViewEvents::SetText(descText, ItemProxy::getItemDesc(vo->itemId));
    if (auto items = ItemProxy::Instance()) {
        // The icon may arrive after the window is gone, so the callback holds a weak reference and
        // tests it.
        const engine::Weak<engine::UITexture> target = icoTexture;
        items->loadItemIconTexture2D(items->getGdsItemVO(vo->itemId).icon, [target](std::shared_ptr<engine::Texture> texture) {
            if (auto t = target.Get())
                t->SetMainTexture(std::move(texture));
        }, nullptr);
    }
    ViewEvents::SetText(lblWarning, vo->warning.empty() ? std::string() : vo->warning);
    ViewEvents::SetText(lblRequest, ZR::Translate("common.request"));
}

void AllianceStoreRequestWindow::SendRequest()
{
    if (!HandlerSendApplyStoreRequest || !vo)
        return;
    HandlerSendApplyStoreRequest(Utils::CreatePushChat({ std::string(PushChatConstants::REQ_STORE), std::to_string(vo->itemId) }));
}

void AllianceStoreRequestWindowMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View())
        view->HandlerSendApplyStoreRequest = &AllianceStoreRequestWindowMediator::SendApplyStoreRequest;
}

void AllianceStoreRequestWindowMediator::OnRemove()
{
    if (auto view = View())
        view->HandlerSendApplyStoreRequest = nullptr;
    ZRContentMediator::OnRemove();
}

void AllianceStoreRequestWindowMediator::OnCreate(const std::any& data)
{
    auto view = View();
    if (!view)
        return;
    // The record may come as a shared pointer or as a plain value, which is copied. A null pointer
    // matches neither branch.
    if (const auto* record = std::any_cast<BuyItemPtr>(&data); record && *record)
        view->SetData(*record);
    else if (const auto* plain = std::any_cast<BuyItemVO>(&data))
        view->SetData(std::make_shared<BuyItemVO>(*plain));
}

void AllianceStoreRequestWindowMediator::SendApplyStoreRequest(const std::string& text)
{
    // The toast's lambda captures nothing, so it can run after the window is hidden.
    if (auto net = NetProxy::Instance())
        net->OnSendChatMessage(CHAT_ALLIANCE, text, {}, [] {
            if (auto toaster = ToasterProxy::Instance())
                toaster->ShowToaster(ZR::Translate("toaster.request.alliance.item"), "common_tanhao", 0);
        });
    if (auto quick = QuickWindow::instance.Get())
        quick->Hide();
}
