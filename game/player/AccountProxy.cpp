/*
 * Reads and writes the account's stored ids and builds the argument maps for logging in, binding
 * an outside service and looking up an account by such a service. Stored ids live in the
 * preferences under the keys below, while ids of signed-in services come live from the platform
 * wrappers. The signed maps follow one pattern: read each value once, put it in the map and sign
 * the same values together with the current time. The login token is used only in the game
 * server's signature, so it must be set before that map is built.
 */
#include "game/player/AccountProxy.h"
#include "core/utils/ExtraMethods.h"
#include "core/time/Settings.h"
#include "core/records/ZRGameVO.h"
#include "core/constants/ZRVersion.h"
#include "core/storage/ZRPrefs.h"
#include "content/LanguageManager.h"
#include "engine/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/player/PlayerProxy.h"
#include "game/catalogue/SigningKey.h"
#include "core/logging/ZRLog.h"
#include "platform/native/UDIDManager.h"
#include "platform/native/ZRFB.h"
#include "platform/native/ZRGoogle.h"
#include "platform/native/ZRWX.h"
#include <array>

namespace {
// Names of the stored preferences; changing one makes ids already saved on a device unreachable.
// They differ from the request keys: the Google id is stored as "googleplus_id" but sent as
// "gg_id".
constexpr std::string_view kUserId = "user_id";
constexpr std::string_view kOrgMobileId = "org_mobile_id";
constexpr std::string_view kFacebookId = "facebook_id";
constexpr std::string_view kGoogleId = "googleplus_id";
constexpr std::string_view kWechatId = "wechat_id";

// The game languages' constant names, in the enumeration's order.
constexpr std::array<std::string_view, 14> kLanguageNames { "en", "fr", "de", "it", "es", "pt", "ru", "ko", "ja", "zh_cn", "zh_tw",
    "ar", "fa", "tr" };

// Taken from UTC, so the device's time zone does not shift the "t" of a request.
int32_t Now() { return ExtraMethods::ToUnixTime(engine::Time::UtcNow()); }

// The registered player's id wins over the stored one; the preference is read only when there is
// no player proxy.
int32_t CurrentUserId()
{
    auto player = PlayerProxy::Instance();
    return player ? player->UserId : AccountProxy::UserID();
}
}

// 0 means that no user id is stored; ResetAccountInfo writes the same value.
int32_t AccountProxy::UserID() { return engine::PlayerPrefs::GetInt(kUserId, 0); }
void AccountProxy::SetUserID(int32_t id) { engine::PlayerPrefs::SetInt(kUserId, id); }
std::string AccountProxy::OrgMobileID() { return engine::PlayerPrefs::GetString(kOrgMobileId); }
void AccountProxy::SetOrgMobileID(std::string_view id) { engine::PlayerPrefs::SetString(kOrgMobileId, id); }
std::string AccountProxy::FacebookID() { return engine::PlayerPrefs::GetString(kFacebookId); }
void AccountProxy::SetFacebookID(std::string_view id) { engine::PlayerPrefs::SetString(kFacebookId, id); }
std::string AccountProxy::GooglePlusID() { return engine::PlayerPrefs::GetString(kGoogleId); }
void AccountProxy::SetGooglePlusID(std::string_view id) { engine::PlayerPrefs::SetString(kGoogleId, id); }
std::string AccountProxy::WechatID() { return engine::PlayerPrefs::GetString(kWechatId); }
void AccountProxy::SetWechatID(std::string_view id) { engine::PlayerPrefs::SetString(kWechatId, id); }

std::string AccountProxy::MobileID()
{
    // The test device is the development panel's: a release build logs in as its device only.
    if (auto test = Settings::testMobileId(); ZRVersion::IsDev() && test && !test->empty())
        return *test;
    // Reached in release builds, and in development builds when the test id is absent or empty.
    return UDIDManager::UDID();
}

// Uses the stored user id and not the running player's, so after a reset it sends 0 and empty
// service ids.
ZR::Net::ZRArgs AccountProxy::LineSvrArgs()
{
    int32_t userId = UserID();
    std::string mobileId = MobileID();
    // The time is kept in a local because it is both sent and signed; a second call to Now() could
    // already give the next value, and "v" would no longer match "t".
    int32_t t = Now();
    ZR::Net::ZRArgs args;
    args["user_id"] = userId;
    args["mobile_id"] = mobileId;
    args["org_mobile_id"] = OrgMobileID();
    args["gg_id"] = GooglePlusID();
    args["fb_id"] = FacebookID();
    args["wx_id"] = WechatID();
    args["t"] = t;
    args["v"] = SigningKey::Sign({ std::to_string(userId), mobileId, std::to_string(t) });
    args["os_type"] = OS_TYPE;
    args["is_new_game"] = ZRPrefs::GetNewGameFlag();
    args["platform"] = 0;
    return args;
}

ZR::Net::ZRArgs AccountProxy::GameSvrArgs(int32_t SvrID)
{
    int32_t userId = CurrentUserId();
    int32_t t = Now();
    ZR::Net::ZRArgs args;
    args["user_id"] = userId;
    args["mobile_id"] = MobileID();
    args["world_id"] = SvrID;
    args["t"] = t;
    // The token enters the signature but is not put in the map as a value of its own. The parts
    // here are user id, time, token, a different set and order from LineSvrArgs.
    args["v"] = SigningKey::Sign({ std::to_string(userId), std::to_string(t), LOGIN_TOKEN });
    args["os_type"] = OS_TYPE;
    return args;
}

ZR::Net::ZRArgs AccountProxy::StartGameArgs()
{
    auto language = static_cast<size_t>(LanguageManager::currentLanguage());
    ZR::Net::ZRArgs args;
    args["device_id"] = MobileID();
    args["lang"] = engine::Device::SystemLanguage();
    // The enumeration's value is the index: 9 gives "zh_cn". A value past the table gives "en",
    // and so does a negative one, which turns into a huge number in the cast to size_t. "lang"
    // above is the device's language and may differ.
    args["game_lang"] = language < kLanguageNames.size() ? kLanguageNames[language] : kLanguageNames[0];
    args["device_model"] = engine::Device::Model();
    args["os_ver"] = engine::Device::OperatingSystem();
    return args;
}

// The preferences are overwritten with 0 and empty text, not removed; Bound() takes empty text as
// not bound, so the isBind checks turn false at once.
void AccountProxy::ResetAccountInfo()
{
    LOGIN_TOKEN.clear();
    ZRGameVO::kid = 0;
    ZRGameVO::CurrentKid = 0;
    SetUserID(0);
    SetOrgMobileID("");
    SetFacebookID("");
    SetWechatID("");
    SetGooglePlusID("");
}

namespace {

// One row per outside service: the request key that carries its id and the name used in the log.
struct AccountKind {
    AccountProxy::AccountType type;
    std::string_view key, name;
};
constexpr std::array<AccountKind, 5> kAccountKinds { {
    { AccountProxy::AccountType::GAME_CENTER, "gc_id", "GAME_CENTER" },
    { AccountProxy::AccountType::FACEBOOK, "fb_id", "FACEBOOK" },
    { AccountProxy::AccountType::GOOGLE, "gg_id", "GOOGLE" },
    { AccountProxy::AccountType::AMAZON, "amazon_id", "AMAZON" },
    { AccountProxy::AccountType::WECHAT, "wx_id", "WECHAT" },
} };

// A type the table lacks falls back to the first row, GAME_CENTER, so the returned reference is
// valid for any value.
const AccountKind& KindOf(AccountProxy::AccountType type)
{
    for (const auto& kind : kAccountKinds)
        if (kind.type == type)
            return kind;
    return kAccountKinds[0];
}

// The id itself is an account identity and stays out of the log; whether there was one
// is enough to follow a binding.
void LogArgs(std::string_view what, const std::string& id, AccountProxy::AccountType type)
{
    ZRLog::Printf("-----" + std::string(what) + " third_party_id:" + (id.empty() ? "" : "***") + ", type:" + std::string(KindOf(type).name));
}

}

std::string_view AccountProxy::AccountKey(AccountType type) { return KindOf(type).key; }

std::string AccountProxy::Get3rdPartyID(AccountType type)
{
    switch (type) {
    case AccountType::FACEBOOK:
        return ZRFB::UserId;
    case AccountType::GOOGLE:
        return ZRGoogle::getSocialID();
    case AccountType::WECHAT:
        return ZRWX::getSocialID();
    // These services yield an empty id. As the switch has no default label, a compiler that checks
    // enum switches can point out a newly added type.
    case AccountType::GAME_CENTER:
    case AccountType::AMAZON:
        break;
    }
    return {};
}

// The service id is read once, so the map, the signature and the log line agree even if the
// sign-in state changes meanwhile. Without a signed-in user the map is still built, with an empty
// id.
ZR::Net::ZRArgs AccountProxy::BindAccountArgs(AccountType type)
{
    ZRLog::Printf("-----BindAccountArgs begin");
    const int32_t userId = CurrentUserId();
    const std::string id = Get3rdPartyID(type);
    const int32_t t = Now();
    ZR::Net::ZRArgs args;
    args["user_id"] = userId;
    args[AccountKey(type)] = id;
    args["t"] = t;
    args["v"] = SigningKey::Sign({ std::to_string(userId), id, std::to_string(t) });
    LogArgs("BindAccountArgs", id, type);
    return args;
}

// Sends no user id: the account is asked for by the service's id alone, and so only that id and
// the time are signed.
ZR::Net::ZRArgs AccountProxy::GetAccountInfoArgs(AccountType type)
{
    ZRLog::Printf("-----GetAccountInfoArgs begin");
    const std::string id = Get3rdPartyID(type);
    const int32_t t = Now();
    ZR::Net::ZRArgs args;
    args[AccountKey(type)] = id;
    args["t"] = t;
    args["v"] = SigningKey::Sign({ id, std::to_string(t) });
    LogArgs("GetAccountInfoArgs", id, type);
    return args;
}

namespace {

// The literal text "undefined" counts as no id, just like empty text.
bool Bound(const std::string& id) { return !id.empty() && id != "undefined"; }

// Looks the key up without inserting it; a field Facebook left out, such as an email, becomes
// empty text.
std::string Field(const ZRFB::FBResult& result, const std::string& key)
{
    const auto it = result.ResultDictionary.find(key);
    return it == result.ResultDictionary.end() ? std::string() : it->second;
}

}

bool AccountProxy::isBindFB() { return Bound(FacebookID()); }
bool AccountProxy::isBindGP() { return Bound(GooglePlusID()); }
bool AccountProxy::isBindWX() { return Bound(WechatID()); }

bool AccountProxy::isBinded() const { return isBindGP() || isBindFB() || (LanguageManager::isGameLangChinese() && isBindWX()); }

void AccountProxy::getFBInfo(std::function<void(const ZR::Net::ZRArgs&)> callback)
{
    // The callback is moved into the handler, so it outlives this call when the answer comes
    // later.
    ZRFB::API("/me?fields=email,id", ZRFB::PlatformHttpMethod::GET, [callback = std::move(callback)](const ZRFB::FBResult& result) {
        if (!result.Error.empty()) {
            ZRLog::Printf("-----fields: " + result.Error);
            return;
        }
        // Built when the answer arrives and not when the query starts, so "t" is the time of the
        // answer.
        auto args = BindFBArgs();
        args["email"] = Field(result, "email");
        args["id"] = Field(result, "id");
        if (callback)
            callback(args);
    });
}
