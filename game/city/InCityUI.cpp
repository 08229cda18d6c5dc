#include "game/city/InCityUI.h"
#include "game/march/MapMerchantProxy.h"

void InCityUI::ShowMerchantPeddlerFlag()
{
    const auto merchants = MapMerchantProxy::Instance();
    merchantFlagShown = merchants && merchants->currentMerchant && merchants->currentMerchant->obj_id == -1;
}
