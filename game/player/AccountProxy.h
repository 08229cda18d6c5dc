#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/IAccountProxy.h"
#include "net/transport/ZRArgs.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The account's identity on this device: its user id, the device it was created on and
// the bound outside services (stored preferences, read on every access), the login token
// (memory only), and the signed argument maps of the login requests.
class AccountProxy final : public ZR::MVC::Proxy, public IAccountProxy {
public:
    static constexpr std::string_view NAME = "AccountProxy";
    AccountProxy() : Proxy(NAME) { }
    static std::shared_ptr<AccountProxy> Instance() { return FindRegistered<AccountProxy>(NAME); }

    static int32_t UserID();
    static void SetUserID(int32_t id);
    static std::string OrgMobileID();
    static void SetOrgMobileID(std::string_view id);
    static std::string FacebookID();
    static void SetFacebookID(std::string_view id);
    static std::string GooglePlusID();
    static void SetGooglePlusID(std::string_view id);
    static std::string WechatID();
    static void SetWechatID(std::string_view id);
    // The device's identifier; not stored here.
    static std::string MobileID();

    // Process-wide, only for GameSvrArgs; never logged.
    inline static std::string LOGIN_TOKEN;
    inline static int32_t newUser { 0 };

    // 10000, 11000 and 11002; "v" is signed with the signing key.
    static ZR::Net::ZRArgs LineSvrArgs();
    static ZR::Net::ZRArgs GameSvrArgs(int32_t SvrID);
    static ZR::Net::ZRArgs StartGameArgs();

    void ResetAccountInfo() override;

    // The platform code sent as "os_type".
    static constexpr int32_t OS_TYPE = 1;
};
