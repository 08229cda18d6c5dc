#include "game/hud/RightButtonList.h"
#include "platform/IapVO.h"
#include "platform/PaymentProxy.h"
#include <string>

namespace {

// The first offer of type 1 whose picture (of the member given) is set; 0 for none.
int32_t TopOffer(std::string IapGDS::*picture)
{
    const auto payment = PaymentProxy::Instance();
    if (!payment)
        return 0;
    for (const auto& offer : payment->iapList)
        if (offer && offer->_iapGds.iap_type == 1 && !(offer->_iapGds.*picture).empty())
            return offer->_iapGds.iap_id;
    return 0;
}

}

void RightButtonList::OnIapChange()
{
    firstIapId = TopOffer(&IapGDS::iap_pic_p);
    secondIapId = TopOffer(&IapGDS::iap_pic_e);
}
