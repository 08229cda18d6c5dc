/*
 * Turns a shared link into a filled report dialog in two steps. OnCreate checks the link's
 * strings, sets the title and requests the mail; CallBack later compares the answer with the
 * stored link and hands the report to the view. Between the two, valueList records which mail is
 * awaited, so it is stored before the request goes out.
 */
#include "game/social/reports/ReportSingleDialogMediator.h"
#include "core/text/SplitText.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetProxy.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportSingleDialog.h"
#include <cstdint>
#include <string>

// The reply handler in OnCreate finds the mediator again under this same NAME, so the two must
// agree.
ReportSingleDialogMediator::ReportSingleDialogMediator(const std::shared_ptr<ReportSingleDialog>& view) : ZRContentMediator(std::string(NAME), view) { }

std::shared_ptr<ReportSingleDialog> ReportSingleDialogMediator::Report() const
{
    // A shared pointer can outlast the destruction of its scene object, so a destroyed page counts
    // as none. Callers have to test for null.
    auto page = std::dynamic_pointer_cast<ReportSingleDialog>(Page());
    return page && !page->IsDestroyed() ? page : nullptr;
}

void ReportSingleDialogMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast yields null for another payload type instead of throwing, so
    // one test covers both a wrong type and a short list.
    const auto* values = std::any_cast<std::vector<std::string>>(&data);
    if (!values || values->size() < 3) {
        ZRLog::PrintfError("ReportSingleDialogMediator: the link needs a mail id, a type and a side");
        return;
    }
    // A type that matches neither constant leaves the title alone, and the mail is still
    // requested.
    valueList = *values;
    if (valueList[1] == std::to_string(MessageContentType::PVP_REPORT))
        SetTitle(ZR::Translate("dialogs.message.battlereport.share.title"));
    else if (valueList[1] == std::to_string(MessageContentType::PVE_REPORT))
        SetTitle(ZR::Translate("dialogs.message.barbariancamp.title"));
    if (!ZR::IsDecimalId(valueList[0])) {
        ZRLog::PrintfError("ReportSingleDialogMediator: not a mail id: " + valueList[0]);
        return;
    }
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // Looked up again on the reply: a mediator removed with its dialog is not called.
    net->OnRequestSingleMessage(valueList[0], [](const std::shared_ptr<ZRClient::MessageContentVO>& vo) {
        if (auto self = std::dynamic_pointer_cast<ReportSingleDialogMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(NAME)))
            self->CallBack(vo);
    });
}

void ReportSingleDialogMediator::CallBack(const std::shared_ptr<ZRClient::MessageContentVO>& vo)
{
    auto view = Report();
    if (!view)
        return;
    // Another kind of mail, or none, leaves the report row unfilled.
    auto report = std::dynamic_pointer_cast<ZRClient::ReportContent>(vo);
    if (!report) {
        ZRLog::PrintfError("ReportSingleDialogMediator: the shared mail is no battle report");
        return;
    }
    // A late answer to an earlier link is not the report this view asked for.
    if (valueList.empty() || std::to_string(report->id) != valueList[0]) {
        // The ids are compared as text: mail 512 matches "512" but not "0512".
        ZRLog::PrintfWarning("ReportSingleDialogMediator: mail " + std::to_string(report->id) + " is not the shared one, not shown");
        return;
    }
    // Just the text "1" selects the attacking side; "0" or an empty third value passes false.
    view->SetData(report, valueList.size() > 2 && valueList[2] == "1");
}
