/*
 * Fills one row of a comment board and runs its small action menu. SetData takes the comment out
 * of a std::any, closes a menu left open by the row's last use, and then sets the labels, the
 * badge or avatar and the edit button. Clicks arrive by name through Methods: copying and
 * switching a finished translation are handled here, while closing all menus, blocking and
 * translating are sent up with Report. The translation flags live in the comment itself, so they
 * stay with it when the row is given another one.
 */
#include "game/alliance/AllianceCommentViewCell.h"
#include "core/text/OutsideText.h"
#include "content/text/ZRRTL.h"
#include "core/text/TextChecks.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceBadge.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/chat/TranslationIcon.h"
#include "platform/native/ClipboardManager.h"
#include "ui/widgets/ViewEvents.h"
#include <utility>
#include <vector>

// Menu.

void AllianceCommentOp::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    // Covers all eight weak references of the menu, grouped by type because a braced list needs a
    // single element type. A reference added to the class has to be added here too.
    for (auto* w : { &EditBG, &EditArrow, &View, &Copy, &Block })
        map.Remap(*w);
    for (auto* w : { &lblView, &lblCopy, &lblBlock })
        map.Remap(*w);
}

// Works leftwards from the button. With the button at x 400 and a background 200 wide, the centre
// is 400 - (56 + 100) = 244, the arrow sits on the right edge at 344, and Copy goes to 244 - 100 +
// 5 = 149.
void AllianceCommentOp::ShowWin(const engine::SceneObject& editButton, bool showBlock)
{
    if (auto* o = Object())
        o->SetActive(true);
    ViewEvents::SetText(lblCopy, ZR::Translate("common.copy"));
    ViewEvents::SetText(lblBlock, ZR::Translate("common.block"));
    auto bg = EditBG.Get();
    if (!bg || !bg->Object())
        return;
    const auto at = editButton.LocalPosition();
    const float width = static_cast<float>(bg->Width());
    // 60 high for Copy alone, 120 with Block below it.
    bg->SetHeight(static_cast<int>(showBlock ? 2 * ENTRY_HEIGHT : ENTRY_HEIGHT));
    // The background hangs from its top edge, at the button's height.
    const engine::Vector3 centre { at.x - (BG_GAP + width / 2), at.y, at.z };
    bg->Object()->SetLocalPosition(centre);
    if (auto arrow = EditArrow.Get(); arrow && arrow->Object())
        arrow->Object()->SetLocalPosition({ centre.x + width / 2, at.y, at.z });
    // View is no entry of the menu: Copy takes its row and its size.
    ViewEvents::SetActive(View, false);
    auto view = View.Get();
    auto copy = Copy.Get();
    if (copy && copy->Object()) {
        if (view)
            copy->SetDimensions(view->Width(), view->Height());
        copy->Object()->SetActive(true);
        copy->Object()->SetLocalPosition({ centre.x - width / 2 + ENTRY_INSET_X, at.y - ENTRY_INSET_Y, at.z });
    }
    if (auto block = Block.Get(); block && block->Object()) {
        block->Object()->SetActive(showBlock);
        if (copy && copy->Object()) {
            // Measured from where Copy has just been put, one entry lower: with the button at y 0,
            // Copy is at -2.5 and Block at -62.5. Copy therefore has to be placed first.
            const auto copyAt = copy->Object()->LocalPosition();
            block->Object()->SetLocalPosition({ copyAt.x, copyAt.y - ENTRY_HEIGHT, copyAt.z });
        }
    }
}

void AllianceCommentOp::Hide()
{
    if (auto* o = Object())
        o->SetActive(false);
}

// Row.

const engine::MethodTable& AllianceCommentViewCell::Methods() const
{
    using C = AllianceCommentViewCell;
    // Built once, on the first call, on top of the base class's table. The strings are what
    // callers use to find a method, so renaming a method here must leave its string alone.
    static const engine::MethodTable table = engine::MethodTable::Of<C>(ViewListItem::Methods(),
        { { "OnClickEdit", &C::OnClickEdit }, { "OnClickComment", &C::OnClickComment }, { "OnClickTranslation", &C::OnClickTranslation },
            { "OnClickView", &C::OnClickView }, { "OnClickCopy", &C::OnClickCopy }, { "OnClickBlock", &C::OnClickBlock } });
    return table;
}

void AllianceCommentViewCell::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    for (auto* w : { &lblleftTime, &lblUserName, &lblComment })
        map.Remap(*w);
    map.Remap(badge);
    map.Remap(avatar);
    for (auto* w : { &avatarGroup, &black, &btnEdit })
        map.Remap(*w);
    // _allianceComment is left out on purpose of this list: it points to data, not to a part of
    // the row's scene.
    map.Remap(_translationIcon);
    map.Remap(CommentOp);
    map.Remap(btnEditSprite);
}

// Sends the operation by name from the row's object upwards, so the row needs no pointer to the
// board. The argument's exact type matters, as it travels in a std::any.
void AllianceCommentViewCell::Report(const std::string& operation, const std::any& arg)
{
    if (auto* o = Object())
        o->SendMessageUpwards(operation, arg);
}

void AllianceCommentViewCell::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // The pointer form of any_cast gives null for a value of another type instead of throwing, and
    // such a value is then treated like an empty row.
    const auto* comment = std::any_cast<ZRClient::AllianceCommentPtr>(&value);
    _allianceComment = comment ? *comment : nullptr;
    const auto& c = _allianceComment;
    if (auto icon = _translationIcon.Get()) {
        icon->SetData(c);
        icon->RefreshUI();
    }
    // Done before the null test, so that a reused row does not keep the menu of its former comment
    // open, even when it gets no comment.
    HideEdit();
    if (!c)
        return;
    ViewEvents::SetText(lblUserName, c->GetName());
    ViewEvents::SetText(lblleftTime, Utils::FormatTime(c->sendtime));
    ShowText();
    ViewEvents::SetActive(black, c->IsInBlackList);
    const bool withBadge = c->isShowBadge();
    if (auto b = badge.Get(); b && b->Object()) {
        b->Object()->SetActive(withBadge);
        if (withBadge)
            b->SetBadge(c->Badge());
    }
    ViewEvents::SetActive(avatarGroup, !withBadge);
    if (!withBadge) {
        // The picture may arrive after the row is gone, so the callback holds the target weakly. A
        // null texture leaves the current picture in place.
        engine::Weak<engine::UITexture> target = avatar;
        auto show = [target](std::shared_ptr<engine::Texture> texture) {
            if (auto picture = target.Get(); picture && texture)
                picture->SetMainTexture(std::move(texture));
        };
        // Senders without an avatar id get the default icon through the same callback, at once.
        if (const auto id = c->AvatarId())
            PlayerProxy::loadIconTexture(*id, this, show);
        else
            show(PlayerProxy::loadDefaultIcon());
    }
    ViewEvents::SetActive(btnEdit, c->GetOperationPermission());
}

void AllianceCommentViewCell::ShowText()
{
    auto label = lblComment.Get();
    const auto& c = _allianceComment;
    if (!label || !c)
        return;
    const std::string text = c->ShownText().Markup();
    if (Utils::IsRTL(text)) {
        // The text is converted here, line by line for the label's width, so the label's own
        // conversion is switched off first; otherwise it would be converted twice.
        label->SetRtlConvert(false);
        label->SetText(ZRRTL::MultilineConvert(label, text, label->Width(), nullptr, 2, false));
        return;
    }
    label->SetText(text);
}

bool AllianceCommentViewCell::IsEditShown() const
{
    // The menu object's active flag is the only record of the open state, so there is no second
    // flag to keep in step.
    auto op = CommentOp.Get();
    return op && op->Object() && op->Object()->ActiveSelf();
}

void AllianceCommentViewCell::HideEdit()
{
    if (auto sprite = btnEditSprite.Get())
        sprite->SetSpriteName(std::string(MENU_CLOSED));
    if (auto op = CommentOp.Get())
        op->Hide();
}

void AllianceCommentViewCell::OnClickEdit()
{
    if (IsEditShown()) {
        HideEdit();
        return;
    }
    // Sent before ShowWin: the request is for all menus, and sent afterwards it could close the
    // one just opened.
    Report("HideAllEdit");
    auto op = CommentOp.Get();
    auto button = btnEdit.Get();
    if (!op || !button || !_allianceComment)
        return;
    op->ShowWin(*button, _allianceComment->GetBlackPermission());
    if (auto sprite = btnEditSprite.Get())
        sprite->SetSpriteName(std::string(MENU_OPEN));
}

void AllianceCommentViewCell::OnClickComment() { Report("HideAllEdit"); }

void AllianceCommentViewCell::OnClickTranslation()
{
    const auto& c = _allianceComment;
    // A comment already waiting for its translation ignores further clicks, so one request is not
    // sent twice.
    if (!c || c->isTranslating())
        return;
    auto icon = _translationIcon.Get();
    // With the translation at hand, a click only switches between it and the source text, without
    // a request.
    if (c->hasTranslation()) {
        c->isShowTranslation(!c->isShowTranslation());
        ShowText();
        if (icon)
            icon->UpdateTranslationState();
        return;
    }
    // Marked before the report goes up, so the guard above already holds while the request is
    // handled.
    c->isTranslating(true);
    if (icon)
        icon->PlayAnimation();
    Report("ClickTranslation", std::vector<std::string> { c->source_msg().Raw(), c->md5Key(), c->from_lang() });
}

void AllianceCommentViewCell::OnClickView()
{
    if (_allianceComment)
        if (auto net = NetProxy::Instance())
            net->OnGetOtherPlayerInfo(_allianceComment->playerid);
    HideEdit();
}

void AllianceCommentViewCell::OnClickCopy()
{
    // Copies the source text, even while the row shows the translation.
    if (_allianceComment)
        ClipboardManager::CopyToClipboard(_allianceComment->source_msg().Raw());
    HideEdit();
}

void AllianceCommentViewCell::OnClickBlock()
{
    const auto& c = _allianceComment;
    if (c) {
        // A comment that carries an alliance id blocks that alliance, otherwise the player:
        // from_allianceid 30 gives the pair 30 and 2, while 0 with playerid 7 gives 7 and 1. Both
        // branches are widened to int64_t to match the pair the board takes.
        const bool alliance = c->from_allianceid > 0;
        Report("OnBlockUser", std::pair<int64_t, int64_t> { alliance ? c->from_allianceid : int64_t { c->playerid }, alliance ? 2 : 1 });
    }
    HideEdit();
}
