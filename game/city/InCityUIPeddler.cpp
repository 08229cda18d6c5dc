/*
 * Marks the merchant's flag as not shown and touches no widget.
 */
#include "game/city/InCityUI.h"

void InCityUI::RemoveMerchantPeddlerFlag() { merchantFlagShown = false; }
