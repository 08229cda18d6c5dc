/*
 * Shows a system mail as a list of one row and carries out what that row asks for. Show stores the
 * mail and reloads; the list then asks back for count, height and row. Claims and translations go
 * out through NetProxy, and their replies change the mail's data first and reload afterwards, so
 * the row is refilled from the data. Replies can arrive after the view is gone, so they hold it
 * weakly. A new row height also leads to a reload.
 */
#include "game/social/mail/NewsTemplate.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/time/Settings.h"
#include "core/utils/IdText.h"
#include "engine/ReferenceMap.h"
#include "engine/platform/SystemServices.h"
#include "game/catalogue/NetProxy.h"
#include "game/events/activity/ActivityPreDetailView.h"
#include "game/social/mail/MessageProxy.h"
#include "game/social/mail/NewsContent.h"
#include "game/social/mail/NewsListItem.h"
#include "game/social/mail/TemplateList.h"
#include "net/records/ChatRecords.h"
#include "ui/list/ZRListView.h"

const engine::MethodTable& NewsTemplate::Methods() const
{
    // The row sends "OnNewsTranslation" upwards by name, so this text must match the one in
    // NewsListItem::OnClickTranslation.
    static const engine::MethodTable t
        = engine::MethodTable::Of<NewsTemplate>(BaseMessageContentTemplate::Methods(), { { "OnNewsTranslation", &NewsTemplate::OnNewsTranslation } });
    return t;
}

void NewsTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(listView);
    map.Remap(newsItemTemplate);
}

void NewsTemplate::Awake() { TemplateList::Wire(*this, ITEM_HEIGHT); }

void NewsTemplate::Show(const ZRClient::MessageSummaryPtr& row)
{
    BaseMessageContentTemplate::Show(row);
    if (!row)
        return;
    // A news row holds one mail; were there more, the last would stay.
    for (const auto& mail : row->contentList()) {
        // Assigned, not appended, so contents holds a single mail.
        contents = { mail };
        Reload();
    }
}

void NewsTemplate::Reload()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

std::shared_ptr<IListItem> NewsTemplate::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= contents.size())
        return nullptr;
    // A reused row still has its handlers from the time it was created, so they are bound in the
    // branch below and not at each fill.
    auto row = std::dynamic_pointer_cast<NewsListItem>(list.DequeueReusableItem(std::string(NewsListItem::TYPE_NAME)));
    if (!row) {
        auto tmpl = newsItemTemplate.Get();
        row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
        if (!row)
            return nullptr;
        row->SetVisible(true);
        // The row's handlers hold the template weakly: a strong pointer stored in the row could
        // keep the template alive through its own list.
        std::weak_ptr<NewsTemplate> weak = std::static_pointer_cast<NewsTemplate>(shared_from_this());
        row->OnClickHandler = [weak](const std::string& url) {
            if (auto self = weak.lock())
                self->OnClickHandler(url);
        };
        row->OnCollectHandler = [weak](const std::shared_ptr<ZRClient::NewsContent>& content) {
            if (auto self = weak.lock())
                self->OnCollectHandler(content);
        };
        row->OnHeightChange = [weak](int height) {
            if (auto self = weak.lock())
                self->OnHeightChange(height);
        };
    }
    // A mail of another type becomes null in the cast, which SetData accepts without touching the
    // widgets.
    row->SetData(std::dynamic_pointer_cast<ZRClient::NewsContent>(contents[static_cast<size_t>(index)]));
    return row;
}

void NewsTemplate::OnClickHandler(const std::string& url)
{
    // Only web pages: a mail's other schemes could start any application of the device.
    if (!ActivityPreDetailViewMediator::IsWebLink(url)) {
        ZRLog::PrintfWarning("NewsTemplate: link ignored, not a web address");
        return;
    }
    engine::SystemServices::OpenURL(url);
}

void NewsTemplate::OnCollectHandler(const std::shared_ptr<ZRClient::NewsContent>& content)
{
    auto net = NetProxy::Instance();
    if (!content || !net)
        return;
    std::weak_ptr<NewsTemplate> weak = std::static_pointer_cast<NewsTemplate>(shared_from_this());
    // Holds the mail strongly but the view weakly: a granted claim is recorded even when the
    // player has closed the mail, and just the refresh is dropped. The stored time is the
    // server's, cut to 32 bits.
    auto done = [weak, content] {
        if (auto messages = MessageProxy::Instance())
            messages->UpdateMessageRewardStatus(content->id, static_cast<int32_t>(Settings::ServerTime()));
        content->reward_time = static_cast<int32_t>(Settings::ServerTime());
        if (auto self = weak.lock())
            self->MarkClaimed(content);
    };
    // A refused claim got nothing: the mail stays unclaimed and its button works again.
    auto refused = [weak] {
        // The row had disabled its button before the claim went out; the refill runs ShowRewards,
        // which enables it again for an unclaimed mail.
        if (auto self = weak.lock())
            self->Reload();
    };
    net->OnCollectMessageRewards(content->id, done, refused);
}

void NewsTemplate::MarkClaimed(const std::shared_ptr<ZRClient::NewsContent>& content)
{
    if (!contents.empty() && contents.front())
        contents.front()->reward_time = content->reward_time;
    Reload();
}

void NewsTemplate::OnHeightChange(int height)
{
    // The row reports its height after every fill; only a change needs another layout,
    // else each reload would report again and reload for ever.
    if (height == itemHeight)
        return;
    // Stored before the reload because GetHeight answers from it. Starting at 500, a report of 575
    // is stored and reloads the list; the refilled row reports 575 again, which now matches and
    // ends the round.
    itemHeight = height;
    Reload();
}

void NewsTemplate::OnNewsTranslation(const std::vector<std::string>& args)
{
    auto net = NetProxy::Instance();
    if (args.size() < 2 || !net)
        return;
    std::weak_ptr<NewsTemplate> weak = std::static_pointer_cast<NewsTemplate>(shared_from_this());
    // The mail's id goes out as the request's tag and is read back from reply.tag.
    net->OnTranslation(args[0], LanguageManager::GetGameLangISOCode(), "", args[1], TRANSLATION_TYPE, [weak](const ZRServer::TranslationServerVO& reply) {
        auto self = weak.lock();
        if (!self)
            return;
        // A tag that is no number gives no id and so matches no mail.
        const auto id = ParseIdText<int64_t>(reply.tag);
        for (const auto& mail : self->contents) {
            auto news = std::dynamic_pointer_cast<ZRClient::NewsContent>(mail);
            // Matched by id, since the view may be showing another mail by the time the reply
            // comes.
            if (news && id && news->id == *id) {
                news->translation_msg(reply.msg);
                break;
            }
        }
        self->Reload();
    });
}
