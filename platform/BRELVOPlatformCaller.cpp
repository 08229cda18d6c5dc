/*
 * Answers the platform interface without an outside service: sign-in is announced at once through
 * the facade, and store calls are only recorded.
 */
#include "platform/BRELVOPlatformCaller.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "platform/NativeInvoke.h"
#include "platform/SDKNotification.h"
#include <memory>

void BRELVOPlatformCaller::ILoginPlatForm()
{
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<SDKNotification>(true));
}

// Calling an empty std::function would throw, so without a supplied one a default-made argument
// set is returned.
ZR::Net::ZRArgs BRELVOPlatformCaller::ILineSvrArgs() { return m_accountArgs ? m_accountArgs() : ZR::Net::ZRArgs {}; }

void BRELVOPlatformCaller::IInitIAPForLogic()
{
    // There is no store here: the set-up is only started and never answers.
    NativeInvoke::Record("ZRPayment.InitIAPForLogic");
    ZRLog::Printf("store set-up started (no store on this platform)");
}

void BRELVOPlatformCaller::IClearPendingIapDic() { NativeInvoke::Record("ZRPayment.ClearPendingIapDic"); }
