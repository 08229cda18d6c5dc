/*
 * Runs the pop-up menu of a chat line or a private mail, with entries to copy the text and block
 * the sender. Init takes the record, and at most one of chatMessage and message is set; the other
 * methods choose their path by which one it is. Show freezes the list's scrolling and moves the
 * menu from its row to an object higher up, and Hide undoes both. A click on an entry, or a press
 * elsewhere, ends in Hide, so any new way of closing the menu must go through it too.
 */
#include "game/social/chat/PrivateMessageTooltipMenu.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIScrollView.h"
#include "game/social/chat/ChatNavigation.h"
#include "game/social/chat/ChatVO.h"
#include "game/social/mail/PrivateTemplate.h"
#include "game/social/mail/PrivateContent.h"
#include "platform/native/ClipboardManager.h"

namespace {

void SetLabel(const engine::Weak<engine::UILabel>& label, std::string_view key)
{
    if (auto l = label.Get())
        l->SetText(ZR::Translate(key));
}

// A press on a child, such as a button's label, counts as a press on the button. A null on either
// side is no hit.
bool IsOn(const engine::SceneObject* pressed, const engine::SceneObject* target)
{
    return pressed && target && (pressed == target || pressed->IsChildOf(*target));
}

// The reference may hold a scene object itself or a component on one, and the choice is made at
// compile time. The raw pointer returned does not keep the object alive, so use it at once.
template <typename T>
const engine::SceneObject* ObjectOf(const engine::Weak<T>& w)
{
    auto p = w.Get();
    if constexpr (std::is_base_of_v<engine::SceneObject, T>)
        return p.get();
    else
        return p ? p->Object() : nullptr;
}

}

const engine::MethodTable& PrivateMessageTooltipMenu::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<PrivateMessageTooltipMenu>(Component::Methods(), {
        { "OnClickCopy", &PrivateMessageTooltipMenu::OnClickCopy },
        { "OnClicBlock", &PrivateMessageTooltipMenu::OnClicBlock },
        { "OnClicReport", &PrivateMessageTooltipMenu::OnClicReport },
    });
    return t;
}

void PrivateMessageTooltipMenu::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(CopyButton);
    map.Remap(copyLabel);
    map.Remap(BlockButton);
    map.Remap(blockLabel);
    map.Remap(ReportButton);
    map.Remap(reportLabel);
    map.Remap(trigger);
    map.Remap(messageContainer);
    // The cached view is dropped and not remapped; ScrollView() then finds the copy's own through
    // its row.
    m_scrollView.Reset();
}

void PrivateMessageTooltipMenu::Awake()
{
    SetLabel(copyLabel, "common.copy");
    SetLabel(blockLabel, "common.block");
    SetLabel(reportLabel, "common.report");
}

void PrivateMessageTooltipMenu::Init(const std::any& record)
{
    // Both are cleared first, so a row reused for the other kind does not keep its old record. The
    // casts need the exact shared_ptr type; any other content leaves both null, and the menu then
    // has nothing to copy or block.
    chatMessage.reset();
    message.reset();
    if (const auto* chat = std::any_cast<std::shared_ptr<ZRView::ChatVO>>(&record))
        chatMessage = *chat;
    else if (const auto* mail = std::any_cast<std::shared_ptr<ZRClient::PrivateContent>>(&record))
        message = *mail;
    // A recycled row may be refilled while its menu is open above the list: the row
    // stays the one first remembered.
    if (auto* o = Object(); !messageContainer && o && o->Parent())
        messageContainer = o->Parent()->shared_from_this();
    // This must follow the remembering of the row, because Hide moves the menu back into
    // messageContainer.
    Hide();
}

std::shared_ptr<engine::UIScrollView> PrivateMessageTooltipMenu::ScrollView() const
{
    if (auto cached = m_scrollView.Get())
        return cached;
    // The search starts at the row and not at the menu, since an open menu hangs outside the list
    // and would not find the scroll view among its parents.
    if (auto row = messageContainer.Get())
        return row->GetComponentInParent<engine::UIScrollView>();
    auto* o = Object();
    return o ? o->GetComponentInParent<engine::UIScrollView>() : nullptr;
}

void PrivateMessageTooltipMenu::SetScrollViewEnabled(bool enabled)
{
    auto view = ScrollView();
    // Caching the view lets Hide enable the same one that Show disabled.
    m_scrollView = view;
    if (view)
        view->SetEnabled(enabled);
}

void PrivateMessageTooltipMenu::AttachToContainer(const std::shared_ptr<engine::SceneObject>& parent)
{
    auto self = ObjectPtr();
    // A null parent leaves the menu where it is, so Show without a host opens it inside its row.
    if (self && parent && self->Parent() != parent.get())
        self->SetParent(parent, true);
}

bool PrivateMessageTooltipMenu::IsShown() const
{
    auto* o = Object();
    return o && o->ActiveSelf();
}

void PrivateMessageTooltipMenu::Show()
{
    auto view = ScrollView();
    // Tested before anything changes, so a press that turns into a scroll leaves the menu closed
    // and the list moving.
    if (view && view->IsDragging())
        return;
    SetScrollViewEnabled(false);
    auto row = messageContainer.Get();
    std::shared_ptr<engine::SceneObject> host;
    if (row && chatMessage) {
        if (auto nav = row->GetComponentInParent<ChatNavigation>())
            host = nav->ObjectPtr();
    } else if (row && message) {
        if (auto conversation = row->GetComponentInParent<PrivateTemplate>())
            host = conversation->ObjectPtr();
    }
    AttachToContainer(host);
    auto self = ObjectPtr();
    if (!self)
        return;
    self->SetActive(true);
    // Nothing reaches the server from a report, so the entry is not offered.
    if (auto button = ReportButton.Get(); button && button->Object())
        button->Object()->SetActive(false);
    // The message carries the menu itself. It is sent after the move, so it climbs from the new
    // parent, and objects between the row and that host do not receive it.
    if (chatMessage)
        self->SendMessageUpwards("ShowChatCellTooltipMenuMessage", std::static_pointer_cast<PrivateMessageTooltipMenu>(shared_from_this()));
    else if (message)
        self->SendMessageUpwards("ShowPrivateMessageTooltipMenuMessage", std::static_pointer_cast<PrivateMessageTooltipMenu>(shared_from_this()));
}

void PrivateMessageTooltipMenu::Hide()
{
    AttachToContainer(messageContainer.Get());
    if (auto* o = Object())
        o->SetActive(false);
    SetScrollViewEnabled(true);
}

void PrivateMessageTooltipMenu::IsSenderBlocked(bool value)
{
    isSenderBlocked = value;
    SetLabel(blockLabel, value ? "common.unblock" : "common.block");
}

void PrivateMessageTooltipMenu::OnPressBegan(const engine::SceneObject* pressed)
{
    if (!IsShown())
        return;
    // The buttons are spared because hiding on the press would switch them off before their click
    // arrives. The trigger is spared so that its own press does not close the menu.
    if (IsOn(pressed, ObjectOf(trigger)) || IsOn(pressed, ObjectOf(CopyButton)) || IsOn(pressed, ObjectOf(BlockButton))
        || IsOn(pressed, ObjectOf(ReportButton)))
        return;
    Hide();
}

void PrivateMessageTooltipMenu::Update()
{
    if (engine::UICamera::PressBeganThisFrame())
        OnPressBegan(engine::UICamera::PressedObject());
}

void PrivateMessageTooltipMenu::OnClickCopy()
{
    // chatMSG() gives the text as the row shows it: the translation while that is displayed,
    // otherwise the decoded line.
    if (chatMessage)
        ClipboardManager::CopyToClipboard(chatMessage->chatMSG().Raw());
    else if (message)
        ClipboardManager::CopyToClipboard(message->ContentDetails().Raw());
    Hide();
}

void PrivateMessageTooltipMenu::OnClicBlock()
{
    // The row's owner may rebuild the list; the record is held until the call returns.
    auto* o = Object();
    // The menu changes no block list itself. The record goes up under a message name that depends
    // on its kind, and a receiver above does the rest.
    if (o && chatMessage)
        o->SendMessageUpwards("ChatCellBlockMessage", std::shared_ptr<ZRView::ChatVO>(chatMessage));
    else if (o && message)
        o->SendMessageUpwards("PrivateMessageBlockMessage", std::shared_ptr<ZRClient::PrivateContent>(message));
    Hide();
}

void PrivateMessageTooltipMenu::OnClicReport() { Hide(); }
