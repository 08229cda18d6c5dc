#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// The reactions to server result codes, the alerts of the network errors, and the soft
// restart. Main thread.
class NetRTS final {
public:
    NetRTS() = delete;

    static constexpr int32_t BAN_USER_MSG_ID = 10004;
    static constexpr int32_t OTHER_LOGIN = 11004;
    static constexpr int32_t SECOND_BUILDING_NOT_ENOUGH = 13053;
    static constexpr int32_t CLEAR_USER_INFO = 20064;

    // In game. reason is the translation key of the code's own text
    // ("alert.notice.server." + code), or empty.
    static void HandleSvrCode(int32_t code, const std::string& reason);
    // The same before start-up has finished, on the loading screen.
    static void HandleLoadingSvrCode(int32_t code, const std::string& reason);
    // Sends "start_up_net_error" with these (translated) texts; the loading screen shows it.
    static void ShowLoadingAlert(const std::string& title, const std::string& desc, int32_t flag, const std::string& confirmLabel,
        std::function<void()> confirmCallback, std::function<void()> cancelCallback, const std::string& cancelLabel);
    // The soft restart: back to the start-up scene with an empty facade.
    static void RestartGame();

    // The force-upgrade alert: on the loading screen before start-up has finished, modal in game.
    static void ShowForceUpgrade(bool inGame);
    // The common change block's min_ver: when the running version is older, the
    // force-upgrade reaction ("netErrorNotification", ERROR_MSG, error_type 4); compared
    // by Utils::CompareVersion.
    static void CheckMinVersion(std::string_view minVer);
    // src is older than des: dotted decimal parts compared from the left over src's
    // parts (a part des lacks counts as 0). A text with a part that is no number is
    // never older, so a malformed minimum demands nothing.
    static bool IsOlderVersion(std::string_view src, std::string_view des);

    // The pieces the alerts are made of.
    static std::string Tr(std::string_view key, const std::map<std::string, std::string>& pair = {});
    // A modal alert of these translation keys, centred.
    static void ShowAlert(std::string_view text, std::string_view title, int32_t level, int32_t flag, std::string_view confirmLabel,
        std::function<void()> confirmCallback, std::function<void()> cancelCallback, std::string_view cancelLabel);
    static void CloseOpenAlert();
    static void Contact();
    // Opens NetAPI.UPGRADE_SERVER when IsStoreUrl allows it.
    static void Upgrade();
    // What the server may send the client out to: https or an app store.
    static bool IsStoreUrl(std::string_view url);
    // Unix seconds as local "yyyy-MM-dd HH:mm:ss".
    static std::string LocalDateTime(int64_t unixSeconds);
};
