#pragma once
#include "platform/IPlatForm.h"
#include <functional>

// The maker's own edition: the sign-in succeeds at once, the line-server arguments are
// the account's, and the store calls go to the purchase service (headless: recorded).
class BRELVOPlatformCaller final : public IPlatForm {
public:
    // The account lives in the game layer above; start-up hands its arguments in.
    explicit BRELVOPlatformCaller(std::function<ZR::Net::ZRArgs()> accountArgs) : m_accountArgs(std::move(accountArgs)) { }

    void ILoginPlatForm() override;
    ZR::Net::ZRArgs ILineSvrArgs() override;
    void IInitIAPForLogic() override;
    void IClearPendingIapDic() override;

private:
    std::function<ZR::Net::ZRArgs()> m_accountArgs;
};
