/*
 * Shows an alliance mail as list rows and turns presses on a row's buttons into actions. Show
 * takes the mail's contents and reloads the list, and ItemForRowAtIndexPath fills one row for an
 * index. A row knows only its notice: Raise hands that notice to a handler which leads back to the
 * template, which opens the alliance window or sends the answer through AllianceProxy. The
 * callback from Answered then stores the status and reloads, so the rows are filled again from the
 * changed notice.
 */
#include "game/social/mail/AllianceTemplate.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/mail/AllianceContent.h"
#include "game/social/mail/MessageProxy.h"
#include "game/social/mail/TemplateList.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ReusedRow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <any>
#include <map>

// Built on the first call and shared by all rows, with the base class's table as its starting
// point.
const engine::MethodTable& AllianceListItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceListItem>(ViewListItem::Methods(), {
        { "OnView", &AllianceListItem::OnView },
        { "OnReject", &AllianceListItem::OnReject },
        { "OnAccept", &AllianceListItem::OnAccept },
    });
    return t;
}

void AllianceListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    for (auto* l : { &lblTitle, &lblTime, &lblDesc, &lblView, &lblReject, &lblAccept })
        map.Remap(*l);
    map.Remap(ico_player);
    map.Remap(btnGroup);
}

void AllianceListItem::Awake()
{
    ViewEvents::SetText(lblView, ZR::Translate("common.view"));
    ViewEvents::SetText(lblReject, ZR::Translate("common.reject"));
    ViewEvents::SetText(lblAccept, ZR::Translate("common.accept"));
}

void AllianceListItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // The cast matches only this exact pointer type. A value holding anything else, even a pointer
    // to a base class, leaves the row's notice and labels as they were.
    if (const auto* notice = std::any_cast<std::shared_ptr<ZRClient::AllianceContent>>(&value))
        SetData(*notice);
}

void AllianceListItem::SetData(const std::shared_ptr<ZRClient::AllianceContent>& notice)
{
    // Stored before the null check, so that a null notice also clears the old one and the buttons
    // then do nothing. The labels keep their earlier text in that case.
    content = notice;
    if (!notice)
        return;
    ViewEvents::SetText(lblTitle, notice->title());
    ViewEvents::SetText(lblTime, notice->formatTime());
    // The picture may arrive after the widget is gone, so the callback holds it weakly and then
    // drops the texture.
    std::weak_ptr<engine::UITexture> picture = ico_player.Get();
    PlayerProxy::loadIconTexture(notice->PlayerAvatar(), this, [picture](std::shared_ptr<engine::Texture> texture) {
        if (auto p = picture.lock())
            p->SetMainTexture(std::move(texture));
    });
    ViewEvents::SetText(lblDesc, notice->desc());
    // Set both ways on each fill, because the row may have shown a notice with the other state
    // before.
    ViewEvents::SetActive(btnGroup, notice->haveButtons());
}

void AllianceListItem::Raise(const Handler& handler) const
{
    if (!handler || !content)
        return;
    // The handler can lead to a change of the row's own handler while it runs; the copy keeps the
    // called function alive until it returns.
    auto copy = handler;
    copy(content);
}

void AllianceTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(listView);
    map.Remap(itemTemplate);
}

void AllianceTemplate::Awake() { TemplateList::Wire(*this, ITEM_HEIGHT); }

void AllianceTemplate::Show(const ZRClient::MessageSummaryPtr& row)
{
    BaseMessageContentTemplate::Show(row);
    // A null row leaves an empty list: the flag is false and the contents are cleared before the
    // reload reads them.
    hasContents = row != nullptr;
    contents = row ? row->contentList() : std::vector<ZRClient::MessageContentPtr> {};
    Reload();
}

void AllianceTemplate::Reload()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

std::shared_ptr<IListItem> AllianceTemplate::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    // With one notice only index 0 passes; -1 and 1 give no row. The sign is tested first, since
    // -1 cast to size_t would be a huge number.
    if (index < 0 || static_cast<size_t>(index) >= contents.size())
        return nullptr;
    auto row = ReusedRow(list, itemTemplate, [&](AllianceListItem& made) {
        made.SetVisible(true);
        // A strong pointer here would let a row keep its template alive. shared_from_this needs
        // the template to be owned by a shared_ptr already.
        std::weak_ptr<AllianceTemplate> weak = std::static_pointer_cast<AllianceTemplate>(shared_from_this());
        // Makes a row handler from a member function; once the template is gone, calling it does
        // nothing.
        auto forward = [weak](void (AllianceTemplate::*handler)(const std::shared_ptr<ZRClient::AllianceContent>&)) {
            return [weak, handler](const std::shared_ptr<ZRClient::AllianceContent>& content) {
                if (auto self = weak.lock())
                    (self.get()->*handler)(content);
            };
        };
        made.OnViewHandler = forward(&AllianceTemplate::OnViewHandler);
        made.OnRejectHandler = forward(&AllianceTemplate::OnRejectHandler);
        made.OnAcceptHandler = forward(&AllianceTemplate::OnAcceptHandler);
    });
    if (!row)
        return nullptr;
    // A content of another kind casts to null, and the row is then filled with a null notice.
    row->SetData(std::dynamic_pointer_cast<ZRClient::AllianceContent>(contents[static_cast<size_t>(index)]));
    return row;
}

void AllianceTemplate::OnViewHandler(const std::shared_ptr<ZRClient::AllianceContent>& content)
{
    if (!content)
        return;
    // The braces fix the stored types: std::any gives a value back only as the exact type put in,
    // so a reader must ask for int64_t and int32_t.
    ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG,
        std::map<std::string, std::any> { { "id", int64_t { content->allianceId() } }, { "from", int32_t { VIEW_FROM } } }, WindowStyle::POP_BIG_WINDOW);
}

void AllianceTemplate::OnRejectHandler(const std::shared_ptr<ZRClient::AllianceContent>& content)
{
    if (auto alliances = AllianceProxy::Instance(); alliances && content)
        alliances->RejectInvite(*content, Answered(content));
}

void AllianceTemplate::OnAcceptHandler(const std::shared_ptr<ZRClient::AllianceContent>& content)
{
    if (auto alliances = AllianceProxy::Instance(); alliances && content)
        alliances->AcceptInvite(*content, Answered(content));
}

std::function<void(int32_t)> AllianceTemplate::Answered(const std::shared_ptr<ZRClient::AllianceContent>& content)
{
    // The callback owns the notice but not the template, so an answer that comes late can still be
    // recorded without keeping a closed view alive.
    std::weak_ptr<AllianceTemplate> weak = std::static_pointer_cast<AllianceTemplate>(shared_from_this());
    return [weak, content](int32_t status) {
        // The answer is stored whether or not the mail is still shown.
        if (auto messages = MessageProxy::Instance())
            messages->UpdateMessageRewardStatus(content->id, status);
        // The row was filled from this same object, so the reload below shows the new status
        // without fetching the mail again.
        content->reward_time = status;
        auto self = weak.lock();
        if (!self)
            return;
        if (!self->contents.empty() && self->contents.front())
            self->contents.front()->reward_time = status;
        self->Reload();
    };
}
