#pragma once
#include "platform/IPlatForm.h"

// The maker's own edition: the sign-in succeeds at once, the line-server arguments are
// the account's, and the store calls go to the purchase service (headless: recorded).
class BRELVOPlatformCaller final : public IPlatForm {
public:
    void ILoginPlatForm() override;
    ZR::Net::ZRArgs ILineSvrArgs() override;
    void IInitIAPForLogic() override;
    void IClearPendingIapDic() override;
};
