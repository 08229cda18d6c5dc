/*
 * Asks the proxies anew on every call and falls back to kid when either one is absent.
 */
#include "core/records/ZRGameVO.h"
#include "core/services/ICityProxy.h"
#include "core/services/ICrossKVKProxy.h"

int32_t ZRGameVO::write_kid()
{
    auto crossKvk = ICrossKVKProxy::Instance();
    if (crossKvk && crossKvk->isTravelingToAnotherKingdom())
        if (auto city = ICityProxy::Instance())
            return city->CityFromWorldId();
    return kid;
}
