/*
 * Runs the compose popup from opening to sending. The mediator unpacks the record the popup was
 * opened with and hands it to the panel, which labels itself from it and keeps it. A press on send
 * reads the field, filters emoji, refuses blank text, passes the rest to the record's callback and
 * then hides the top window. Until a record has arrived, sending does nothing.
 */
#include "game/social/mail/SendMessage.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/text/TextChecks.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "game/player/PlayerProxy.h"
#include "ui/popup/TopWindow.h"
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<SendMessage, SendMessageMediator>();

void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// Only white space: ASCII, no-break and ideographic spaces.
bool Blank(std::string_view text)
{
    // Each pass strips one leading space by its UTF-8 length: two bytes for the no-break space,
    // three for the ideographic one. Empty text counts as blank.
    while (!text.empty()) {
        if (text.starts_with("\u00a0"))
            text.remove_prefix(2);
        else if (text.starts_with("\u3000"))
            text.remove_prefix(3);
        else if (std::string_view(" \t\r\n\v\f").find(text.front()) != std::string_view::npos)
            text.remove_prefix(1);
        else
            return false;
    }
    return true;
}

}

const engine::MethodTable& SendMessage::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SendMessage>(ZRContent::Methods(), { { "OnSend", &SendMessage::OnSend } });
    return t;
}

void SendMessage::Awake()
{
    (void)registered;
    Text(lblHead, ZR::Translate("common.sendmessage"));
    Text(lblSend, ZR::Translate("common.send"));
}

void SendMessage::SetActiveSelf(bool on)
{
    if (auto* o = Object())
        o->SetActive(on);
}

void SendMessage::SetData(const std::optional<ZRView::SendMessageVO>& record)
{
    if (!record)
        return;
    // Kept because OnSend needs the callback later. An empty title is shown as it is, while the
    // placeholder and button label have translated fallbacks.
    messagevo = record;
    Text(lblHead, record->title);
    if (auto input = txtInput.Get()) {
        input->SetDefaultText(record->defaultInputValue.empty() ? ZR::Translate("common.sendmessage.default") : record->defaultInputValue);
        if (record->characterLimit != 0)
            input->SetCharacterLimit(record->characterLimit);
    }
    Text(lblSend, record->defaultBtnLabel.empty() ? ZR::Translate("common.send") : record->defaultBtnLabel);
}

void SendMessage::OnSend()
{
    if (!messagevo)
        return;
    // A missing player proxy does not block sending; only a silenced player is stopped, and the
    // popup then stays open with its text.
    if (auto player = PlayerProxy::Instance(); player && player->CheckIsSilence())
        return;
    auto input = txtInput.Get();
    const std::string text = Utils::FilterEmoji(input ? input->Value() : std::string());
    if (Blank(text))
        return;
    // The text goes out filtered but not trimmed, so " hi " keeps its spaces.
    if (messagevo->callBack)
        messagevo->callBack(text);
    if (auto top = TopWindow::instance.Get())
        top->Hide();
}

void SendMessage::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lblHead);
    map.Remap(txtInput);
    map.Remap(btnSend);
    map.Remap(lblSend);
}

void SendMessageMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast gives null for another type instead of throwing; the stored
    // record is then emptied and SetData leaves the panel unchanged.
    const auto* record = std::any_cast<ZRView::SendMessageVO>(&data);
    messageVO = record ? std::optional<ZRView::SendMessageVO>(*record) : std::nullopt;
    if (auto view = std::dynamic_pointer_cast<SendMessage>(Page()))
        view->SetData(messageVO);
}
