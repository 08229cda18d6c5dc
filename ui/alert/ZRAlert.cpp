/*
 * Opens alert windows and runs the page inside them. Show and ShowStyle pack their arguments into
 * an AlertVO, which Open hands to the frame manager; ZRAlertMediator passes it on to SetData,
 * which fills the page, places the buttons and hooks the window's close handler. The player's
 * answer arrives through OnOK, OnCancel or that handler, and m_answered lets only the first of
 * them run a callback.
 */
#include "ui/alert/ZRAlert.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "ui/alert/ZRAlertMediator.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"

namespace {
// Here rather than beside the mediator: this unit is always linked in.
const bool registered = ZR::MVC::RegisterAttribute::Register<ZRAlert, ZRAlertMediator>();

// Calling an empty std::function throws, so the wrapper turns a missing callback into one that
// does nothing.
std::function<void()> Guard(std::function<void()> callback)
{
    return [callback = std::move(callback)] {
        if (callback)
            callback();
    };
}

void SetActive(const engine::Weak<engine::UIButton>& b, bool on)
{
    if (auto button = b.Get(); button && button->Object())
        button->Object()->SetActive(on);
}

void Place(const engine::Weak<engine::UIButton>& b, float x, float y)
{
    if (auto button = b.Get(); button && button->Object()) {
        auto* o = button->Object();
        o->SetLocalPosition({ x, y, o->LocalPosition().z });
    }
}

// The mediator casts the payload to exactly a shared_ptr to AlertVO; it would ignore any other
// pointer type.
void Open(std::shared_ptr<ZRClient::AlertVO> vo)
{
    auto frames = ZRFrameManager::Instance();
    if (!frames) {
        ZRLog::PrintfError("ZRAlert: no frame manager for \"" + vo->desc + "\"");
        return;
    }
    frames->Show(std::string(WindowID::ALERT), std::string(ContentID::ALERT), std::move(vo), std::string(WindowStyle::NPC_WINDOW));
}
}

const engine::MethodTable& ZRAlert::Methods() const
{
    static const engine::MethodTable t
        = engine::MethodTable::Of<ZRAlert>(ZRContent::Methods(), { { "OnOK", &ZRAlert::OnOK }, { "OnCancel", &ZRAlert::OnCancel } });
    return t;
}

void ZRAlert::Show(const std::string& content, const std::string& title, ZRClient::ALERT_LEVEL level, int32_t flag, const std::string& confirmLabel,
    std::function<void()> confirmCallback, std::function<void()> cancelCallback, const std::string& cancelLabel, int32_t alignment)
{
    Open(std::make_shared<ZRClient::AlertVO>(
        content, title, level, flag, confirmLabel, Guard(std::move(confirmCallback)), Guard(std::move(cancelCallback)), cancelLabel, alignment, "", ""));
}

void ZRAlert::ShowStyle(const std::string& content, const std::string& title, ZRClient::ALERT_LEVEL level, int32_t flag, const std::string& confirmLabel,
    std::function<void()> confirmCallback, const std::string& confirmiconName, std::function<void()> cancelCallback, const std::string& cancelLabel,
    const std::string& canceliconName, int32_t alignment)
{
    Open(std::make_shared<ZRClient::AlertVO>(content, title, level, flag, confirmLabel, Guard(std::move(confirmCallback)), Guard(std::move(cancelCallback)),
        cancelLabel, alignment, confirmiconName, canceliconName));
}

void ZRAlert::PlaceLabel(const engine::Weak<engine::UIButton>& button, const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::UISprite>& icon,
    const std::string& iconName)
{
    auto b = button.Get();
    auto l = label.Get();
    if (!b || !b->Object() || !l || !l->Object())
        return;
    auto widget = b->Object()->GetComponent<engine::UIWidget>();
    int width = widget ? widget->Width() : 0;
    auto* labelObject = l->Object();
    auto p = labelObject->LocalPosition();
    auto i = icon.Get();
    // With no icon name or no icon object, the label is centred over the button's full width, and
    // an icon left from an earlier alert is hidden.
    if (iconName.empty() || !i || !i->Object()) {
        if (i && i->Object())
            i->Object()->SetActive(false);
        labelObject->SetLocalPosition({ static_cast<float>(width / 2), p.y, p.z });
        return;
    }
    auto* iconObject = i->Object();
    iconObject->SetActive(true);
    if (LanguageManager::isGameLangRTL())
        iconObject->SetLocalScale({ -1, 1, 1 });
    i->SetSpriteName(iconName);
    // The label goes midway between c and the button's width. With a button 200 wide and an icon
    // 40 wide at x 30, c is 30 + 20 = 50 and the label lands at 50 + 150 * 0.5 = 125; without an
    // icon it would be at 100.
    float c = iconObject->LocalPosition().x + static_cast<float>(i->Width() / 2);
    labelObject->SetLocalPosition({ c + (static_cast<float>(width) - c) * 0.5f, p.y, p.z });
}

// Can run again on the same page: a call replaces vo and allows a new answer. A null pointer
// leaves the page as it was.
void ZRAlert::SetData(const std::shared_ptr<ZRClient::AlertVO>& data)
{
    if (!data)
        return;
    vo = data;
    m_answered = false;
    auto w = window.Get();
    auto text = lblContent.Get();
    // Set before the layout below, which reads the label's height to choose the size.
    if (text)
        text->SetText(vo->desc);
    if (auto l = lblOK.Get())
        l->SetText(vo->confirmLabel);
    if (auto l = lblCancel.Get())
        l->SetText(vo->cancelLabel);

    if (w) {
        auto bgSprite = w->bg.Get() ? w->bg.Get()->bg.Get() : nullptr;
        switch (vo->level) {
        case ZRClient::ALERT_LEVEL::ERROR:
            // An ERROR alert also gets no close handler below, so only its buttons can run a
            // callback.
            w->ChangeMaskClickEvent(false);
            break;
        case ZRClient::ALERT_LEVEL::WARNING:
            if (bgSprite)
                bgSprite->SetSpriteName("alert_bg_red");
            break;
        case ZRClient::ALERT_LEVEL::NOTICE:
            if (bgSprite)
                bgSprite->SetSpriteName("alert_bg");
            break;
        default:
            break;
        }
    }

    float offsetX = 0;
    float y = -175;
    // Text taller than 84 gets its own window size, label width and clip region, and the buttons
    // sit 5 further right and 30 lower: a pair goes from x 35 and 235 at y -175 to x 40 and 240 at
    // y -205.
    if (text && text->Height() > LINE_3_HEIGHT) {
        if (w) {
            w->AdjustSize(550, 300);
            if (auto h = w->head.Get(); h && h->Object())
                h->Object()->SetLocalPosition({ 0, 23, 0 });
        }
        text->SetWidth(460);
        if (auto s = scroll.Get())
            if (auto panel = s->Panel())
                panel->SetBaseClipRegion({ 0, 0, 460, 170 });
        offsetX = 5;
        y = -205;
    }

    if (vo->flag & ZRClient::AlertVO::CONFIRM_BIT) {
        SetActive(btnOk, true);
        if (vo->flag & ZRClient::AlertVO::CANCEL_BIT) {
            SetActive(btnCanel, true);
            Place(btnOk, offsetX + 35, y);
            Place(btnCanel, offsetX + 235, y);
        } else {
            // A lone button sits midway between the pair's places: (35 + 235) / 2 = 135.
            Place(btnOk, offsetX + 135, y);
            SetActive(btnCanel, false);
        }
    } else {
        SetActive(btnOk, false);
        SetActive(btnCanel, false);
    }

    PlaceLabel(btnOk, lblOK, okIcon, vo->confirmIcon);
    PlaceLabel(btnCanel, lblCancel, cancelIcon, vo->cancelIcon);

    if (text) {
        // An alignment outside the enum's range is ignored, and the label keeps the one it had.
        int a = vo->alignment;
        if (a >= 0 && a <= static_cast<int>(engine::UILabel::Alignment::Justified))
            text->SetAlignment(static_cast<engine::UILabel::Alignment>(a));
    }

    if (w) {
        // Every close but an ERROR alert's counts as the player's cancel.
        if (vo->level != ZRClient::ALERT_LEVEL::ERROR) {
            // Weak, because the window stores the handler: a strong pointer in it would keep this
            // page alive.
            engine::Weak<ZRAlert> me = std::static_pointer_cast<ZRAlert>(shared_from_this());
            w->OnCustomCloseHandler = [me] {
                if (auto a = me.Get())
                    a->OnCancel();
            };
        } else {
            // Clears a handler that an earlier SetData may have set on this window.
            w->OnCustomCloseHandler = nullptr;
        }
    }
    if (text)
        text->SetText(vo->desc);
}

void ZRAlert::OnOK()
{
    if (m_answered || !vo)
        return;
    // Set before CloseWindow: if closing runs the handler from SetData, that handler calls
    // OnCancel, which then returns at once instead of running the cancel callback.
    m_answered = true;
    // Copied out so that it stays valid even if closing drops the page or its vo.
    auto confirm = vo->confirmCallBack;
    // Confirming closes without the cancel callback: the two buttons may mean opposite things.
    if (auto w = window.Get())
        w->CloseWindow();
    if (confirm)
        confirm();
}

// Serves the cancel button and the window's close handler alike, so closing without an answer
// cancels.
void ZRAlert::OnCancel()
{
    if (m_answered || !vo)
        return;
    m_answered = true;
    auto cancel = vo->cancelCallback;
    if (auto w = window.Get())
        w->CloseWindow();
    if (cancel)
        cancel();
}

void ZRAlertService::Show(const std::string& content, const std::string& title, int32_t level, int32_t flag, const std::string& confirmLabel,
    std::function<void()> confirmCallback, std::function<void()> cancelCallback, const std::string& cancelLabel, int32_t alignment)
{
    // A level outside 1 to 4 falls back to NOTICE, so 0 or 7 gives 1.
    auto l = level >= 1 && level <= 4 ? static_cast<ZRClient::ALERT_LEVEL>(level) : ZRClient::ALERT_LEVEL::NOTICE;
    ZRAlert::Show(content, title, l, flag, confirmLabel, std::move(confirmCallback), std::move(cancelCallback), cancelLabel, alignment);
}
