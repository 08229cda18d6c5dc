/*
 * Fetches the mail behind a shared scout link and passes it to the dialog. OnCreate checks the id
 * and sends the request; the reply comes back through CallBack, which hands it on if the dialog
 * still exists, the mail is a scout report and its id is the requested one.
 */
#include "game/social/reports/ScoutSingleDialogMediator.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetProxy.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/ScoutSingleDialog.h"
#include <cstdint>

ScoutSingleDialogMediator::ScoutSingleDialogMediator(const std::shared_ptr<ScoutSingleDialog>& view) : ZRContentMediator(std::string(NAME), view) { }

// Null covers a page of another type as well as one already destroyed, so callers need a single
// test.
std::shared_ptr<ScoutSingleDialog> ScoutSingleDialogMediator::Scout() const
{
    auto page = std::dynamic_pointer_cast<ScoutSingleDialog>(Page());
    return page && !page->IsDestroyed() ? page : nullptr;
}

void ScoutSingleDialogMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("dialogs.message.scoutreport.share.title"));
    // The pointer form of any_cast gives null for another type, where the reference form would
    // throw.
    const auto* values = std::any_cast<std::vector<std::string>>(&data);
    if (!values || values->empty()) {
        ZRLog::PrintfError("ScoutSingleDialogMediator: the link needs a mail id");
        return;
    }
    // Kept before the request goes out, since CallBack compares the reply with the first entry.
    valueList = *values;
    const auto& mailId = valueList[0];
    // The order matters: front() needs a non-empty id and is reached just when the parse has
    // succeeded. The sign is tested apart, as a signed parse can accept a negative number.
    if (!ParseIdText<int64_t>(mailId) || mailId.front() == '-') {
        ZRLog::PrintfError("ScoutSingleDialogMediator: not a mail id: " + mailId);
        return;
    }
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // Looked up again on the reply: a mediator removed with its dialog is not called.
    net->OnRequestSingleMessage(mailId, [](const std::shared_ptr<ZRClient::MessageContentVO>& vo) {
        if (auto self = std::dynamic_pointer_cast<ScoutSingleDialogMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(NAME)))
            self->CallBack(vo);
    });
}

void ScoutSingleDialogMediator::CallBack(const std::shared_ptr<ZRClient::MessageContentVO>& vo)
{
    // The dialog may have closed while the request was under way.
    auto view = Scout();
    if (!view)
        return;
    // Another kind of mail, or none, leaves the report row unfilled.
    auto report = std::dynamic_pointer_cast<ZRClient::ScoutContent>(vo);
    if (!report) {
        ZRLog::PrintfError("ScoutSingleDialogMediator: the shared mail is no scout report");
        return;
    }
    // A late answer to an earlier link is not the report this view asked for.
    if (valueList.empty() || std::to_string(report->id) != valueList[0]) {
        ZRLog::PrintfWarning("ScoutSingleDialogMediator: mail " + std::to_string(report->id) + " is not the shared one, not shown");
        return;
    }
    view->SetData(report);
}
