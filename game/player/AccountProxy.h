#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/IAccountProxy.h"
#include "net/transport/ZRArgs.h"
#include <cstdint>
#include <functional>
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

    // Forgets the account on this device; it needs no registered proxy.
    static void ResetAccountInfo();
    void ForgetAccount() override { ResetAccountInfo(); }

    // The outside sign-in services; only Facebook, Google and WeChat have flows.
    enum class AccountType : int32_t { GAME_CENTER = 1, FACEBOOK = 2, GOOGLE = 3, AMAZON = 4, WECHAT = 5 };
    // "gc_id", "fb_id", "gg_id", "amazon_id", "wx_id".
    static std::string_view AccountKey(AccountType type);
    // The service's own id of the signed-in user; empty text when there is none.
    static std::string Get3rdPartyID(AccountType type);
    // 13504, 13506, 13512: "user_id", the service's id key, "t", "v" signed over the user
    // id, the service id and t.
    static ZR::Net::ZRArgs BindAccountArgs(AccountType type);
    static ZR::Net::ZRArgs BindFBArgs() { return BindAccountArgs(AccountType::FACEBOOK); }
    static ZR::Net::ZRArgs BindGPArgs() { return BindAccountArgs(AccountType::GOOGLE); }
    static ZR::Net::ZRArgs BindWXArgs() { return BindAccountArgs(AccountType::WECHAT); }
    // 13505, 13507, 13513: the service's id key, "t", "v" signed over the service id and t.
    static ZR::Net::ZRArgs GetAccountInfoArgs(AccountType type);
    static ZR::Net::ZRArgs GetFBInfoArgs() { return GetAccountInfoArgs(AccountType::FACEBOOK); }
    static ZR::Net::ZRArgs GetGPInfoArgs() { return GetAccountInfoArgs(AccountType::GOOGLE); }
    static ZR::Net::ZRArgs GetWXInfoArgs() { return GetAccountInfoArgs(AccountType::WECHAT); }

    // Bound when the stored id is neither empty nor "undefined".
    static bool isBindFB();
    static bool isBindGP();
    static bool isBindWX();
    // Google or Facebook bound, or WeChat bound while the game speaks Chinese.
    bool isBinded() const;
    // The Facebook bind arguments with the signed-in user's "email" and "id" from Facebook
    // ("/me?fields=email,id"); a failed query is logged and the callback never runs.
    static void getFBInfo(std::function<void(const ZR::Net::ZRArgs&)> callback);

    // The platform code sent as "os_type".
    static constexpr int32_t OS_TYPE = 1;
};
