/*
 * Hands the alert's data to the page and sets the window title, using a translated default when it
 * is empty.
 */
#include "ui/alert/ZRAlertMediator.h"
#include "content/I18n.h"
#include "ui/alert/ZRAlert.h"

ZRAlertMediator::ZRAlertMediator(const std::shared_ptr<ZRAlert>& alert) : ZRContentMediator(NAME, alert) { }

void ZRAlertMediator::OnCreate(const std::any& data)
{
    ZRContentMediator::OnCreate(data);
    auto alert = std::dynamic_pointer_cast<ZRAlert>(Page());
    // The pointer form of any_cast gives null on a wrong type instead of throwing.
    const auto* vo = std::any_cast<std::shared_ptr<ZRClient::AlertVO>>(&data);
    if (!alert || !vo || !*vo)
        return;
    alert->SetData(*vo);
    SetTitle((*vo)->title.empty() ? ZR::I18N::I18n::T("common.notice") : (*vo)->title);
}
