#include "game/player/PlayerProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "platform/PaymentProxy.h"
#include "ui/toast/ToasterProxy.h"
#include <string>

bool PlayerProxy::HasEnoughGold(int32_t needGold, bool openPayment)
{
    if (player.gold >= needGold)
        return true;
    if (openPayment) {
        DefaultNotication::Send(DefaultNotication::GOLD_NOT_ENOUGH);
        if (auto payment = PaymentProxy::Instance())
            payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
    }
    return false;
}

void PlayerProxy::ShowSilence()
{
    auto toaster = ToasterProxy::Instance();
    if (!toaster)
        return;
    const std::string text = ZR::Translate(SILENCE_TOAST, { { "time", Utils::formatterTimestampToLocal(player.forbid_chat_endtime) } });
    toaster->ShowToaster(text, std::string(SILENCE_ICON), 0);
}
