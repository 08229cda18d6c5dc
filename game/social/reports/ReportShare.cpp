/*
 * Holds the steps of sharing a report for callers to put together: the alliance test, the question
 * and the sending. None calls another, so their order is the caller's to keep, and a manager that
 * is not there is passed over silently.
 */
#include "game/social/reports/ReportShare.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/toast/ToasterProxy.h"
#include <cstdint>

namespace ReportShare {
namespace {

// Alliance chat.
constexpr int32_t ALLIANCE_CHAT = 12002;
// The alert text centred (the label alignment Center).
constexpr int32_t CENTRED = 2;

}

// Returns at once; confirm is handed to the alert and runs later, so what it captures must still
// be valid then.
void Ask(std::function<void()> confirm)
{
    ZRAlert::Show(ZR::Translate("alert.notice.share.confirm"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE, 6, ZR::Translate("common.confirm"),
        std::move(confirm), nullptr, ZR::Translate("common.cancel"), CENTRED);
}

bool InAllianceElseTutorial()
{
    auto alliance = AllianceProxy::Instance();
    if (alliance && alliance->HasAlliance())
        return true;
    if (auto frames = ZRFrameManager::Instance()) {
        frames->Show(std::string(WindowID::ALLIANCE_TUTORIAL_DIALOG), std::string(ContentID::ALLIANCE_TUTORIAL_CONTENT), {}, "popalliancewindow");
        frames->Hide("messagedialog");
    }
    // False even when no frame manager could open the tutorial, so the caller stops either way.
    return false;
}

// Left to right, the names are the link's text; right to left, they stand before the link, whose
// own text is a single space. The toast does not wait for the message to be sent.
void Send(const std::string& names, const std::string& target, bool rtl)
{
    if (auto toasts = ToasterProxy::Instance())
        toasts->ShowToaster(ZR::Translate("toaster.share.battlefield"), "common_tanhao", 0);
    // Both directions close the link: left open, it would run on into whatever the chat
    // line shows after it.
    const std::string line = rtl ? names + " [url=" + target + "][u][9d1e0c] [-][/u][/url]" : "[url=" + target + "][u][9d1e0c]" + names + "[-][/u][/url]";
    if (auto net = NetProxy::Instance())
        net->OnSendChatMessage(ALLIANCE_CHAT, line);
}

}
