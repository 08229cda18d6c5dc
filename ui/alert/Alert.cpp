/*
 * Fills an alert panel from an AlertInfo and runs that object's callbacks when the buttons are
 * pressed. setData keeps the info, writes the labels and shows one, two or no buttons by the flag
 * bits; OnOK and OnCancel, bound by name in Methods, do nothing while no info is set.
 */
#include "ui/alert/Alert.h"
#include "content/LanguageManager.h"

namespace {
void Text(const engine::Weak<engine::UILabel>& l, const std::string& text)
{
    if (auto label = l.Get())
        label->SetText(text);
}

// The position is set only when showing, so a hidden button keeps its old place.
void Place(const engine::Weak<engine::UIButton>& b, bool shown, engine::Vector3 at = {})
{
    auto button = b.Get();
    if (!button || !button->Object())
        return;
    button->Object()->SetActive(shown);
    if (shown)
        button->Object()->SetLocalPosition(at);
}
}

const engine::MethodTable& Alert::Methods() const
{
    static const engine::MethodTable t
        = engine::MethodTable::Of<Alert>(Component::Methods(), { { "OnOK", &Alert::OnOK }, { "OnCancel", &Alert::OnCancel } });
    return t;
}

void Alert::Start()
{
    if (LanguageManager::isGameLangRTL())
        if (auto o = Object()) {
            auto s = o->LocalScale();
            o->SetLocalScale({ -1, s.y, s.z });
        }
}

void Alert::setData(const std::shared_ptr<AlertInfo>& data)
{
    if (!data)
        return;
    info = data;
    Text(lblTitle, info->title);
    // Read after the title is set, so that the width belongs to the new text: a label 100 wide
    // gives a background of 325.
    if (auto bg = titleBg.Get(); bg && lblTitle.Get())
        bg->SetWidth(lblTitle.Get()->Width() + TITLE_MARGIN);
    Text(lblContent, info->desc);
    Text(lblOK, info->confirmLabel);
    Text(lblCancel, info->cancelLabel);
    // Without the confirm bit both buttons are hidden, even if the cancel bit is set.
    if (!(info->flag & AlertInfo::CONFIRM_BIT)) {
        Place(btnOk, false);
        Place(btnCanel, false);
        return;
    }
    if (info->flag & AlertInfo::CANCEL_BIT) {
        Place(btnOk, true, { -114, -200, 0 });
        Place(btnCanel, true, { 116, -200, 0 });
    } else {
        Place(btnOk, true, { 0, -200, 0 });
        Place(btnCanel, false);
    }
}

void Alert::OnOK()
{
    if (info && info->confirmCallBack)
        info->confirmCallBack();
}

void Alert::OnCancel()
{
    if (info && info->cancelCallback)
        info->cancelCallback();
}
