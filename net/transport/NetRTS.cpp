/*
 * Turns server result codes and version checks into alerts, and tears the game down for a restart.
 * In game, HandleSvrCode picks a reaction from a table or shows a generic alert through IZRAlert;
 * on the loading screen an alert travels as a START_UP_NET_ERROR notification instead. The alert
 * buttons lead back here, to Contact, Upgrade or RestartGame. Services are looked up at the time
 * of use and may be absent, in which case their step is skipped or replaced by a plain fallback.
 */
#include "net/transport/NetRTS.h"
#include "core/text/CompareVersion.h"
#include "core/time/Settings.h"
#include "core/logging/ZRLog.h"
#include "core/constants/ZRVersion.h"
#include "core/mvc/Facade.h"
#include "core/services/IAccountProxy.h"
#include "core/services/IGDSVersionController.h"
#include "core/services/IGameSupportManager.h"
#include "core/services/II18n.h"
#include "core/services/IItemProxy.h"
#include "core/services/INetPlayerProxy.h"
#include "core/services/IQuickWindow.h"
#include "core/services/ISoundManager.h"
#include "core/services/IWordFilterSystem.h"
#include "core/services/IZRAlert.h"
#include "core/services/IZRFrameManager.h"
#include "core/services/IZRPlatform.h"
#include "core/services/Service.h"
#include "engine/Application.h"
#include "engine/platform/SystemServices.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetErrorNotication.h"
#include "net/transport/ZRNet.h"
#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <chrono>
#include <vector>

namespace {

constexpr std::string_view LOADING_SCENE = "Loading";
constexpr std::string_view ALERT_WINDOW = "alert";

void Send(std::shared_ptr<NetErrorNotication> notification)
{
    ZR::MVC::Facade::Instance().SendNotification(notification);
}

void HideLoadingAlert()
{
    Send(std::make_shared<NetErrorNotication>(NetErrorNotication::HIDE_START_UP_NET_ERROR));
}

void ResetAccount()
{
    if (auto account = IAccountProxy::Instance())
        account->ForgetAccount();
}

void OpenSecondBuildingItems()
{
    auto window = Service<IQuickWindow>::Get();
    if (!window)
        return;
    auto items = IItemProxy::Instance();
    // Without the item proxy the window is still asked for, with an empty std::any as its data.
    window->Show("getanduse_item_content", items ? items->getSecondBuildingJobItemData() : std::any {});
}

// Dotted parts as numbers; nothing when a part is not a decimal number.
std::optional<std::vector<int64_t>> VersionParts(std::string_view text)
{
    std::vector<int64_t> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int64_t n = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        // from_chars accepts a minus sign and stops at the first character that is no digit, so
        // both need their own check: "1.2.10" gives 1, 2 and 10, while "1..2", "1.-2" and "1.2b"
        // give nothing.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || n < 0)
            return std::nullopt;
        parts.push_back(n);
        if (dot == std::string_view::npos)
            return parts;
        start = dot + 1;
    }
}

// Server result codes with a reaction of their own; all others get the generic alert.
using CodeReaction = void (*)(int32_t code);
const std::map<int32_t, CodeReaction>& InGameCodes()
{
    // The lambdas capture nothing, which lets them convert to the plain function pointers of
    // CodeReaction.
    static const std::map<int32_t, CodeReaction> table {
        { NetRTS::BAN_USER_MSG_ID,
            [](int32_t) {
                if (auto player = INetPlayerProxy::Instance())
                    player->ShowSilence();
            } },
        { NetRTS::OTHER_LOGIN,
            [](int32_t) {
                // An alert already open is closed before this one is asked for. Confirm leads to
                // support here, and the restart sits on the cancel side.
                NetRTS::CloseOpenAlert();
                NetRTS::ShowAlert("another.login.warning", "common.warning", IZRAlert::ERROR, 6, "common.contact", NetRTS::Contact,
                    NetRTS::RestartGame, "common.restart");
            } },
        { NetRTS::SECOND_BUILDING_NOT_ENOUGH,
            [](int32_t) {
                NetRTS::ShowAlert("alert.notice.paybuilding.time.notenough", "common.notice", IZRAlert::NOTICE, 6, "common.continue",
                    OpenSecondBuildingItems, {}, "common.cancel");
            } },
        { NetRTS::CLEAR_USER_INFO,
            [](int32_t) {
                NetRTS::ShowAlert("net.error.connect", "common.warning", IZRAlert::ERROR, 2, "common.try.again",
                    [] {
                        // The account is forgotten before RestartGame, which ends by removing all
                        // proxies from the facade.
                        ResetAccount();
                        NetRTS::RestartGame();
                    },
                    {}, "");
            } },
    };
    return table;
}

}

void NetRTS::HandleSvrCode(int32_t code, const std::string& reason)
{
    const auto& table = InGameCodes();
    if (auto it = table.find(code); it != table.end()) {
        it->second(code);
        return;
    }
    auto i18n = Service<II18n>::Get();
    // The reason serves as text only when it is a known translation key; otherwise the generic
    // message names the code, so an unlisted code 1234 with an empty reason passes "1234" as
    // errorcode.
    std::string text = !reason.empty() && i18n && i18n->Contain(reason) ? Tr(reason)
                                                                         : Tr("alert.server.error.message", { { "errorcode", std::to_string(code) } });
    // Calls the alert directly because the text is already translated; ShowAlert would take it for
    // a key and translate it again.
    if (auto alert = Service<IZRAlert>::Get())
        alert->Show(text, "", IZRAlert::NOTICE, 2, "", {}, {}, "", IZRAlert::ALIGN_CENTER);
}

void NetRTS::HandleLoadingSvrCode(int32_t code, const std::string& reason)
{
    if (code == CLEAR_USER_INFO) {
        ShowLoadingAlert(Tr("common.warning"), Tr("net.error.connect"), 2, Tr("common.try.again"),
            [] {
                ResetAccount();
                // Sent before RestartGame, which removes the mediators and commands that could
                // receive it.
                HideLoadingAlert();
                RestartGame();
            },
            {}, "");
        return;
    }
    ShowLoadingAlert(Tr("common.warning"), Tr(reason), 2, Tr("common.contact"), Contact, {}, "");
}

void NetRTS::ShowLoadingAlert(const std::string& title, const std::string& desc, int32_t flag, const std::string& confirmLabel,
    std::function<void()> confirmCallback, std::function<void()> cancelCallback, const std::string& cancelLabel)
{
    // The texts go into AlertInfo as they are, so callers have to translate them first.
    AlertInfo info { title, desc, flag, confirmLabel, std::move(confirmCallback), std::move(cancelCallback), cancelLabel };
    Send(std::make_shared<NetErrorNotication>(std::move(info), 0));
}

void NetRTS::RestartGame()
{
    auto platform = Service<IZRPlatform>::Get();
    // A true answer ends the restart here, before any scene, socket or facade entry is touched.
    if (platform && platform->StoreRestartsGame())
        return;
    // A whole-scene load takes effect after this frame, so the facade below is empty
    // before the new start-up object registers anything.
    if (auto* app = engine::Application::Current())
        app->Scenes().LoadScene(std::string(LOADING_SCENE));
    else
        ZRLog::PrintfWarning("RestartGame: no application to load the start-up scene");
    Settings::InitDone = false;
    if (platform) {
        platform->closeFloatView();
        platform->setEnterSence(false);
    }
    // Connections close while the facade still has its mediators, commands and proxies; those go
    // last.
    ZR::Net::ZRNet::Instance().CloseAll();
    if (platform) {
        platform->RestartGameHandler();
        platform->ClearPendingIapDic();
    }
    if (auto sound = Service<ISoundManager>::Get())
        sound->StopAllSound();
    if (auto versions = Service<IGDSVersionController>::Get())
        versions->Clear();
    if (auto filter = Service<IWordFilterSystem>::Get())
        filter->Clear();
    // Mediators first: their removal hooks still find the proxies.
    auto& facade = ZR::MVC::Facade::Instance();
    facade.RemoveAllMediator();
    facade.RemoveAllCommand();
    facade.RemoveAllProxy();
}

void NetRTS::ShowForceUpgrade(bool inGame)
{
    // Both branches offer the same two ways out, Contact on confirm and Upgrade on cancel, but
    // ShowAlert takes translation keys where ShowLoadingAlert needs finished text.
    if (inGame)
        ShowAlert("alert.warning.forceupgrade", "common.warning", IZRAlert::ERROR, 6, "common.contact", Contact, Upgrade, "common.upgrade");
    else
        ShowLoadingAlert(Tr("common.warning"), Tr("alert.warning.forceupgrade"), 6, Tr("common.contact"), Contact, Upgrade, Tr("common.upgrade"));
}

void NetRTS::CheckMinVersion(std::string_view minVer)
{
    // An empty minimum means that there is nothing to check against.
    if (minVer.empty() || !Utils::CompareVersion(ZRVersion::GAME_VERSION(), minVer))
        return;
    // The outcome is reported like a server error: a NET_ERROR notification with ERROR_MSG and a
    // record of type 4. No connection stands behind it, so receivers have to accept a null socket.
    ZR::Net::ServerPacket::Error error;
    error.error_type = 4;
    Send(std::make_shared<NetErrorNotication>(nullptr, ZR::Net::ZRWebSocketErrors::ERROR_MSG, error));
}

bool NetRTS::IsOlderVersion(std::string_view src, std::string_view des)
{
    auto a = VersionParts(src);
    auto b = VersionParts(des);
    // A version that cannot be parsed gives false and a log line, so false does not prove that src
    // is up to date.
    if (!a || !b) {
        ZRLog::PrintfWarning(fmt::format("version not comparable: \"{}\" against \"{}\"", src, des));
        return false;
    }
    for (size_t i = 0; i < a->size(); ++i) {
        // A part that des lacks counts as 0. Parts compare as numbers, so "1.9" is older than
        // "1.10" because 9 < 10, where a text comparison would say the opposite.
        int64_t other = i < b->size() ? (*b)[i] : 0;
        if ((*a)[i] != other)
            return (*a)[i] < other;
    }
    return false;
}

std::string NetRTS::Tr(std::string_view key, const std::map<std::string, std::string>& pair)
{
    if (auto i18n = Service<II18n>::Get())
        return i18n->T(key, pair);
    // Without the translation service the caller gets the key itself, and the values in pair are
    // dropped.
    return std::string(key);
}

void NetRTS::ShowAlert(std::string_view text, std::string_view title, int32_t level, int32_t flag, std::string_view confirmLabel,
    std::function<void()> confirmCallback, std::function<void()> cancelCallback, std::string_view cancelLabel)
{
    auto alert = Service<IZRAlert>::Get();
    // With no dialog the callbacks are dropped unrun, so nothing behind either button happens.
    if (!alert) {
        ZRLog::PrintfWarning(fmt::format("no alert dialog for \"{}\"", text));
        return;
    }
    // An empty label has to stay empty, so it is not looked up as a key.
    auto tr = [](std::string_view key) { return key.empty() ? std::string() : Tr(key); };
    alert->Show(tr(text), tr(title), level, flag, tr(confirmLabel), std::move(confirmCallback), std::move(cancelCallback), tr(cancelLabel),
        IZRAlert::ALIGN_CENTER);
}

void NetRTS::CloseOpenAlert()
{
    if (auto frames = IZRFrameManager::Instance())
        frames->Hide(std::string(ALERT_WINDOW));
}

void NetRTS::Contact()
{
    if (auto support = Service<IGameSupportManager>::Get())
        support->ContactUs();
}

void NetRTS::Upgrade()
{
    // UPGRADE_SERVER starts empty and NetAPI::Reset clears it, so until an address is set the
    // check below refuses and no page opens.
    const std::string& url = NetAPI::UPGRADE_SERVER;
    if (!IsStoreUrl(url)) {
        ZRLog::PrintfWarning("upgrade address refused: not https or a store");
        return;
    }
    engine::SystemServices::OpenURL(url);
}

bool NetRTS::IsStoreUrl(std::string_view url)
{
    // Sixteen characters cover the longest prefix, "itms-apps:" with ten; the rest of the address
    // plays no part in the comparison.
    std::string lower(url.substr(0, 16));
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view scheme : { "https://", "market:", "itms-apps:" })
        if (lower.rfind(scheme, 0) == 0 && url.size() > scheme.size())
            return true;
    return false;
}

std::string NetRTS::LocalDateTime(int64_t unixSeconds)
{
    using namespace std::chrono;
    // Without an application the offset stays 0 and the result is in UTC.
    seconds offset { 0 };
    if (auto* app = engine::Application::Current())
        offset = app->GetClock().LocalOffset();
    const sys_seconds local { seconds { unixSeconds } + offset };
    // floor rounds towards the past, so a moment before 1970 still gets a time of day from 0 up:
    // -1 with no offset gives "1969-12-31 23:59:59". With an offset of 3600 seconds, 0 gives
    // "1970-01-01 01:00:00".
    const auto day = floor<days>(local);
    const year_month_day date { day };
    const hh_mm_ss time { local - day };
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
        static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}
