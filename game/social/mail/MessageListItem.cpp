/*
 * Draws one mail summary as a list row and turns taps into calls on the handlers its owner set.
 * SetData binds the summary; tick state is written back to it, so it outlives the row object,
 * which may be reused for another mail. The delete menu runs in steps: DragSwipMenu starts the
 * tween, Update scales the button along with it, and TweenComplete settles the final state.
 * showMenu is the target of that movement, while tweenPlaying says whether it is under way.
 */
#include "game/social/mail/MessageListItem.h"
#include "core/text/PlayerText.h"
#include "game/social/mail/PrivateContent.h"
#include "game/social/mail/MessageList.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIButtonOffset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include <cmath>

namespace {

void Active(engine::SceneObject* o, bool on)
{
    if (o)
        o->SetActive(on);
}

template <typename T>
void Active(const engine::Weak<T>& c, bool on)
{
    if (auto component = c.Get())
        Active(component->Object(), on);
}

void Active(const engine::Weak<engine::SceneObject>& o, bool on) { Active(o.Get().get(), on); }

void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// The delete button's collider.
std::shared_ptr<engine::BoxCollider> ColliderOf(const engine::Weak<engine::UIButton>& button)
{
    auto b = button.Get();
    return b && b->Object() ? b->Object()->GetComponent<engine::BoxCollider>() : nullptr;
}

}

const engine::MethodTable& MessageListItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<MessageListItem>(ViewListItem::Methods(), {
        { "ClickMessage", &MessageListItem::ClickMessage },
        { "OnClickEdit", &MessageListItem::OnClickEdit },
        { "DeleteMessage", &MessageListItem::DeleteMessage },
        { "TweenComplete", &MessageListItem::TweenComplete },
    });
    return t;
}

// Starts with the menu closed, matching showMenu: the delete button has no width and its collider
// takes no touches.
void MessageListItem::Awake()
{
    Text(lblDelete, ZR::Translate("common.delete"));
    if (auto collider = ColliderOf(deleteButton))
        collider->SetEnabled(false);
    SetDeleteScale(0);
}

void MessageListItem::SetDeleteScale(float x)
{
    auto b = deleteButton.Get();
    if (auto* o = b ? b->Object() : nullptr) {
        auto s = o->LocalScale();
        o->SetLocalScale({ x, s.y, s.z });
    }
}

// A null row unbinds the old mail, which turns the click and delete paths into no-ops, but leaves
// the drawn content as it was.
void MessageListItem::SetData(const ZRClient::MessageSummaryPtr& row, bool edit, bool selectAll)
{
    messageVO = row;
    data = row;
    if (!row)
        return;
    SetNewFlag();
    const std::string icon = row->msgIco();
    auto sprite = ico_type.Get();
    // The icon name is tried in the sprite's atlas first, and only if it is missing there is it
    // loaded as a texture. One of the two widgets is switched on and the other off, so a reused
    // row does not keep its former icon.
    const bool inAtlas = sprite && sprite->Atlas() && sprite->Atlas()->GetSprite(icon);
    if (sprite) {
        Active(sprite->Object(), inAtlas);
        if (inAtlas)
            sprite->SetSpriteName(icon);
    }
    if (auto texture = ico_tex_type.Get()) {
        Active(texture->Object(), !inAtlas);
        if (!inAtlas)
            texture->SetMainTexture(engine::Resources::Load<engine::Texture2D>(icon));
    }
    Text(lblTitle, row->summaryTitle());
    Text(lblSummary, row->summary());
    Text(lblTime, row->formatTime());
    // A LeftTime of exactly 0 still shows the reward; a negative one hides it.
    Active(ico_reward, row->hasReward() && !row->hasCollect() && row->LeftTime() >= 0);
    editMode = edit;
    // Outside edit mode the box is cleared whatever the summary says. In edit mode either source
    // ticks it: selectAll off with isCheck on gives a ticked box.
    if (auto box = cbxEdit.Get())
        box->Set(edit && (selectAll || row->isCheck), false);
}

void MessageListItem::SetNewFlag()
{
    if (!messageVO)
        return;
    // A group shows its unread count, a single mail the plain mark. Each branch hides the other's
    // mark, since a reused row may come from the other kind.
    if (messageVO->IsGrouped()) {
        const int32_t count = messageVO->unReadGroupCount();
        Active(newMailNumber, count >= 1);
        if (auto label = lblNum.Get()) {
            label->SetText(std::to_string(count));
            // Measured after the new text is set: a label 30 wide gives a background of 56.
            if (auto bg = ico_tip.Get())
                bg->SetWidth(label->Width() + BADGE_PADDING);
        }
        Active(newMailTip, false);
        return;
    }
    Active(newMailNumber, false);
    Active(newMailTip, messageVO->isNew());
}

// Edit mode comes first, then an open menu, then opening the mail. A tap while the menu is open
// therefore only closes it.
void MessageListItem::ClickMessage()
{
    if (editMode) {
        if (auto box = cbxEdit.Get())
            box->Set(!box->Value(), false);
        OnClickEdit();
    } else if (showMenu) {
        // Any x that is not negative closes the menu, so 1 stands for a swipe to the right.
        DragSwipMenu({ 1, 0 });
    } else if (clickMessageHandler && messageVO) {
        clickMessageHandler(messageVO);
    }
    Active(newMailTip, false);
    Active(newMailNumber, false);
}

void MessageListItem::OnClickEdit()
{
    if (!messageVO)
        return;
    auto box = cbxEdit.Get();
    // Written before the handlers run, because MessageList checks the isCheck flags and rebuilds
    // its rows from them inside those calls.
    messageVO->isCheck = box && box->Value();
    if (messageVO->isCheck) {
        if (selectMessageHandler)
            selectMessageHandler(messageVO);
    } else if (deselectMessageHandler) {
        deselectMessageHandler(messageVO);
    }
}

void MessageListItem::DeleteMessage()
{
    if (deleteMessageHandler && messageVO)
        deleteMessageHandler(messageVO);
}

void MessageListItem::DragSwipMenu(engine::Vector2 delta)
{
    showMenu = delta.x < 0;
    if (auto t = tween.Get()) {
        // Set before Play, so that a TweenComplete arriving during that call is not overwritten
        // and Update does not keep running.
        tweenPlaying = true;
        t->Play(showMenu);
    }
    if (auto o = offset.Get())
        o->SetEnabled(false);
}

void MessageListItem::Update()
{
    if (!tweenPlaying)
        return;
    auto t = tween.Get();
    // The button grows with the distance the body has moved: at x = -75 the scale is 75 / 150 =
    // 0.5.
    if (auto* body = t ? t->Object() : nullptr)
        SetDeleteScale(std::fabs(body->LocalPosition().x) / MENU_WIDTH);
}

// Sets the scale to exactly 1 or 0, as the last Update may have stopped just short. The delete
// collider works only with the menu open, and the offset effect that DragSwipMenu disabled returns
// only once it is closed.
void MessageListItem::TweenComplete()
{
    tweenPlaying = false;
    if (messageVO)
        messageVO->showDelete = showMenu;
    if (auto collider = ColliderOf(deleteButton))
        collider->SetEnabled(showMenu);
    SetDeleteScale(showMenu ? 1.0f : 0.0f);
    if (!showMenu)
        if (auto o = offset.Get())
            o->SetEnabled(true);
}

// Jumps straight to the state showMenu asks for, without a tween: the body lands at x = -150 when
// open and 0 when closed.
void MessageListItem::UpdateMenu()
{
    TweenComplete();
    auto t = tween.Get();
    if (auto* body = t ? t->Object() : nullptr) {
        auto p = body->LocalPosition();
        body->SetLocalPosition({ showMenu ? -MENU_WIDTH : 0.0f, p.y, p.z });
    }
}

// The base class remaps its own references first. messageVO is absent because it is mail data, not
// a scene object.
void MessageListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(ico_type);
    map.Remap(ico_tex_type);
    map.Remap(ico_reward);
    map.Remap(newMailNumber);
    map.Remap(lblNum);
    map.Remap(ico_tip);
    map.Remap(newMailTip);
    map.Remap(lblTitle);
    map.Remap(lblTime);
    map.Remap(lblSummary);
    map.Remap(tween);
    map.Remap(offset);
    map.Remap(deleteButton);
    map.Remap(lblDelete);
    map.Remap(cbxEdit);
    map.Remap(messageList);
}
