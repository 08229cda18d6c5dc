/*
 * Builds the scene objects of the conversation view in code and registers that builder under the
 * private mail's template path. Build creates each part under the root, stores it in the view's
 * references and then attaches the view, followed by the mediator's registration. Buttons reach
 * the view by method name, so those names must be in PrivateTemplate's method table.
 */
#include "game/social/mail/PrivateTemplates.h"
#include "core/mvc/__RegisterMediator.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/social/chat/ChatEmojiPanel.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "game/social/chat/ChatTemplates.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageTemplates.h"
#include "game/social/mail/PrivateTemplate.h"
#include "platform/native/IosNativeInput.h"
#include "ui/frame/TemplateParts.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

using namespace TemplateParts;

constexpr float WIDTH = PrivateTemplates::CLIP_WIDTH;
constexpr float HEIGHT = PrivateTemplates::CLIP_HEIGHT;
constexpr float INPUT_Y = -250;

std::shared_ptr<ZRListView> BuildList(const Obj& root)
{
    // The list's origin is its top left corner, at x -480 and y 220 under the root. The clip
    // region is given by its centre, 480 and -210, and its size of 960 by 420, so it reaches from
    // y 220 down to -200, above the reply field at -250.
    auto o = Child(root, "listView", { -WIDTH / 2, 220, 0 });
    auto scroll = Child(o, "scrollView");
    auto clip = scroll->AddComponent<engine::UIPanel>();
    clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
    clip->SetBaseClipRegion({ WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT });
    scroll->AddComponent<engine::UIScrollView>()->SetMovement(engine::UIScrollView::Movement::Vertical);
    auto list = o->AddComponent<ZRListView>();
    list->dragPanel = scroll->GetComponent<engine::UIScrollView>();
    list->cellWidth = WIDTH;
    return list;
}

std::shared_ptr<ChatMessageListItem> BuildRow(const Obj& root, const std::string& name, int side)
{
    auto o = Child(root, name);
    ChatTemplates::BuildMessageRow(o, side, WIDTH);
    // Kept inactive because it is a pattern to copy; the view makes its copies visible.
    o->SetActive(false);
    return o->GetComponent<ChatMessageListItem>();
}

// Older mails: a tap, or the spinner coming into view, loads the next page.
std::shared_ptr<ListViewItemMoreLoading> BuildFooter(const Obj& root)
{
    return TemplateParts::LoadMoreRow(root, "itemMoreTemplate", WIDTH, PrivateTemplate::MORE_HEIGHT, true);
}

std::shared_ptr<engine::UIInput> BuildInput(const Obj& root)
{
    auto field = Child(root, "txtContent", { -60, INPUT_Y, 0 });
    field->AddComponent<engine::BoxCollider>()->SetSize({ 620, 70, 0 });
    auto input = field->AddComponent<engine::UIInput>();
    input->Label = Label(field, "inputText");
    // On iOS the reply is typed into the native field; elsewhere it does nothing.
    field->AddComponent<IosNativeInput>()->IOS_INPUT_TYPE = IosNativeInput::IOSInputType::MESSAGE_INPUT;
    return input;
}

void BuildEmoji(const Obj& root, const std::shared_ptr<PrivateTemplate>& tmpl)
{
    auto o = Child(root, "emojiPanel", { 0, -60, 0 });
    auto panel = ChatTemplates::BuildEmojiPanel(o);
    // A tap beside the picker closes it.
    if (auto backdrop = panel->blackAlpha.Get(); backdrop && backdrop->Object()) {
        auto* b = backdrop->Object();
        b->AddComponent<engine::BoxCollider>()->SetSize({ WIDTH, HEIGHT, 0 });
        engine::EventDelegate::Add(b->AddComponent<engine::UIButton>()->OnClick, { tmpl, "HideEmojiPanel" });
    }
    // Starts closed; DisplayEmojiPanel activates it.
    o->SetActive(false);
    tmpl->emojiPanel = panel;
}

}

std::shared_ptr<PrivateTemplate> PrivateTemplates::Build(const Obj& root)
{
    // Created before it is attached, because the buttons and the picker's backdrop already need it
    // as their target.
    auto tmpl = std::make_shared<PrivateTemplate>();
    tmpl->listView = BuildList(root);
    tmpl->leftItemTemplate = BuildRow(root, "leftItemTemplate", 0);
    tmpl->rightItemTemplate = BuildRow(root, "rightItemTemplate", 1);
    tmpl->itemMoreTemplate = BuildFooter(root);
    tmpl->txtContent = BuildInput(root);
    Button(root, "btnEmoji", { -440, INPUT_Y, 0 }, tmpl, "DisplayEmojiPanel");
    auto send = Button(root, "btnSend", { 380, INPUT_Y, 0 }, tmpl, "OnSend");
    tmpl->btnSend = send;
    tmpl->lblSend = Label(send->ObjectPtr(), "lblSend");
    BuildEmoji(root, tmpl);
    // Attached after its references are filled, since Awake reads the list, the input, the send
    // label and the left row.
    root->Attach(tmpl);
    root->AddComponent<__RegisterMediator>();
    return tmpl;
}

void PrivateTemplates::Register()
{
    // Build's result can be dropped here, as the view is attached to the root by then.
    engine::Resources::RegisterTemplate(MessageTemplates::PathOf(MessageContentType::PRIVATE), [](const Obj& root) { Build(root); });
}
