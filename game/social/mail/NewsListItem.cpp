/*
 * Fills one system mail's row and reacts to its taps. SetData writes title, time, body and
 * rewards, then Layout places the reward group under the body and sizes the background from the
 * label's height, so the body text has to be set first. The resulting height is reported a moment
 * later through OnHeightChange. A one-second timer shows the time left to claim and stops itself
 * once the mail has expired. Claims and links leave through the handlers, a translation request as
 * a message sent up the object tree.
 */
#include "game/social/mail/NewsListItem.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/text/TextChecks.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/CollectionEffects.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/social/chat/TranslationIcon.h"
#include "game/social/mail/NewsContent.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float ORNAMENT_OFFSET = 67;
const std::string REWARD_TIMER = "UpdateRewardTime";

}

const engine::MethodTable& NewsListItem::Methods() const
{
    // Timers and taps find these methods by their text name: InvokeRepeating uses REWARD_TIMER,
    // Layout invokes "UpdateHeight", and the row's builder binds the three tap methods. A renamed
    // entry needs the same change at its callers.
    static const engine::MethodTable t = engine::MethodTable::Of<NewsListItem>(ViewListItem::Methods(), {
        { "OnClick", &NewsListItem::OnClick },
        { "OnCollect", &NewsListItem::OnCollect },
        { "OnClickTranslation", &NewsListItem::OnClickTranslation },
        { REWARD_TIMER, &NewsListItem::UpdateRewardTime },
        { "UpdateHeight", &NewsListItem::UpdateHeight },
    });
    return t;
}

// Passes every engine::Weak field of the class to the map, after the base class has done its own.
// A new widget field needs its line here as well.
void NewsListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    for (auto* l : { &lblTitle, &lblTime, &lblCollect, &lblReward, &lblContent, &lblRewardTime })
        map.Remap(*l);
    map.Remap(btnCollect);
    for (auto* s : { &leftBg, &rightBg, &bg })
        map.Remap(*s);
    map.Remap(rewardTemplate);
    map.Remap(rewardGroup);
    map.Remap(rewardListView);
    map.Remap(_translationIcon);
}

void NewsListItem::Awake()
{
    if (auto list = rewardListView.Get()) {
        list->Init();
        // Handed over as a weak pointer, so being the strip's source of cells does not by itself
        // keep the row alive.
        list->AskRowsOf(std::weak_ptr<NewsListItem>(std::static_pointer_cast<NewsListItem>(shared_from_this())));
    }
    auto caption = lblReward.Get();
    if (!caption)
        return;
    caption->SetText(ZR::Translate("common.reward"));
    // Measured after the translated caption is set, because its width depends on the language. The
    // ornaments mirror each other around the caption's centre: a caption 300 wide gives half =
    // 150, so the left one goes to 67 - 150 = -83 and the right one to 83.
    const float half = static_cast<float>(caption->Width()) / 2;
    auto left = leftBg.Get();
    // Both ornaments take the left one's height, or 0 without it; each keeps its own depth.
    const float y = left && left->Object() ? left->Object()->LocalPosition().y : 0;
    for (auto& [ornament, x] : { std::pair { leftBg, ORNAMENT_OFFSET - half }, std::pair { rightBg, half - ORNAMENT_OFFSET } }) {
        auto sprite = ornament.Get();
        if (auto* o = sprite ? sprite->Object() : nullptr)
            o->SetLocalPosition({ x, y, o->LocalPosition().z });
    }
}

void NewsListItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    // The pointer form of any_cast gives null instead of throwing on another type. The match is
    // exact: a shared_ptr to the mail's base class is not accepted here.
    if (const auto* news = std::any_cast<std::shared_ptr<ZRClient::NewsContent>>(&value))
        SetData(*news);
}

void NewsListItem::SetData(const std::shared_ptr<ZRClient::NewsContent>& news)
{
    content = news;
    _itranslator = news;
    // A null mail is stored but the widgets are left as they were; a running reward timer finds no
    // content at its next tick and cancels itself.
    if (!news)
        return;
    if (auto icon = _translationIcon.Get()) {
        icon->SetData(_itranslator);
        icon->RefreshUI();
    }
    ViewEvents::SetText(lblTitle, news->ShownTitle());
    ViewEvents::SetText(lblTime, news->formatTime());
    ShowBody();
    ShowRewards();
    Layout();
}

void NewsListItem::ShowBody()
{
    auto label = lblContent.Get();
    if (!label || !content)
        return;
    const std::string text = content->isShowTranslation() ? content->ShownTranslation() : content->ShownMessage();
    if (LanguageManager::isGameLangRTL()) {
        // The text is already converted for the label's width by MultilineConvert, so the label's
        // own conversion is switched off. The colour tag is put in front afterwards and stays out
        // of the conversion.
        label->SetRtlConvert(false);
        label->SetText(std::string(TEXT_COLOR) + ZRRTL::MultilineConvert(label, text, label->Width(), nullptr, 2, !Utils::IsRTL(text)));
    } else {
        label->SetText(std::string(TEXT_COLOR) + text);
    }
}

void NewsListItem::ShowRewards()
{
    const bool hasRewards = content && content->hasReward();
    ViewEvents::SetActive(rewardGroup, hasRewards);
    if (!hasRewards) {
        rewards.clear();
        ViewEvents::SetText(lblRewardTime, "");
        return;
    }
    // The strip asks this row for its count and cells, so the rewards must be in place before the
    // reload, and the reload must come before CentreOrDrag, which moves the cells then visible.
    rewards = content->rewards();
    if (auto list = rewardListView.Get())
        list->ReloadData();
    CentreOrDrag();
    auto button = btnCollect.Get();
    if (content->hasCollect()) {
        Utils::disabledButton(button.get());
        ViewEvents::SetText(lblCollect, ZR::Translate("common.claimed"));
        ViewEvents::SetText(lblRewardTime, "");
        // The row may have been counting down before this fill, for instance when its own claim
        // has just succeeded.
        CancelInvoke(REWARD_TIMER);
        return;
    }
    Utils::enabledButton(button.get());
    ViewEvents::SetText(lblCollect, ZR::Translate("common.claim"));
    // A refill keeps a timer that is already running instead of starting a second one. The button
    // was enabled above without looking at the time left; for an expired mail the timer's next run
    // disables it again.
    if (!IsInvoking(REWARD_TIMER))
        InvokeRepeating(REWARD_TIMER, 0, 1);
}

// Centres the cells when they all fit the clip, otherwise lets the strip be dragged. With a clip
// of 590 and cells of 110, floor(590 / 110) = 5 cells fit. Three rewards leave (590 - 330) / 2 =
// 130 on each side, so they start at 130, 240 and 350; six rewards turn dragging on. Without a
// clip the width counts as 0, and any reward makes the strip draggable.
void NewsListItem::CentreOrDrag()
{
    auto list = rewardListView.Get();
    if (!list)
        return;
    auto clip = list->panel.Get();
    const float clipWidth = clip ? clip->BaseClipRegion().z : 0;
    const float cell = list->cellWidth;
    const auto count = static_cast<float>(rewards.size());
    auto drag = list->dragPanel.Get();
    if (cell <= 0 || std::floor(clipWidth / cell) < count) {
        if (drag)
            drag->SetEnabled(true);
        return;
    }
    if (drag)
        drag->SetEnabled(false);
    const auto& rows = list->VisibleItems();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i])
            continue;
        const auto at = rows[i]->Position();
        rows[i]->SetPosition({ (clipWidth - cell * count) / 2 + cell * static_cast<float>(i), at.y, at.z });
    }
}

std::shared_ptr<IListItem> NewsListItem::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= rewards.size())
        return nullptr;
    // A cell the list can reuse comes first; the template is copied when there is none. Data and
    // scale are set on both kinds below.
    auto cell = std::dynamic_pointer_cast<RewardListItem>(list.DequeueReusableItem(std::string(RewardListItem::TYPE_NAME)));
    if (!cell) {
        auto tmpl = rewardTemplate.Get();
        cell = tmpl ? list.CreateNewItem(tmpl) : nullptr;
        if (!cell)
            return nullptr;
        cell->SetVisible(true);
    }
    cell->SetData(rewards[static_cast<size_t>(index)]);
    if (auto* o = cell->Object())
        o->SetLocalScale({ CELL_SCALE, CELL_SCALE, CELL_SCALE });
    return cell;
}

void NewsListItem::UpdateRewardTime()
{
    if (!content) {
        CancelInvoke(REWARD_TIMER);
        return;
    }
    const int64_t left = content->LeftTime();
    // Zero seconds left still counts as claimable, and OnCollect draws the line at the same place.
    if (left < 0) {
        CancelInvoke(REWARD_TIMER);
        ViewEvents::SetText(lblRewardTime, ZR::Translate("common.msgrewardexpired"));
        Utils::disabledButton(btnCollect.Get().get());
        return;
    }
    ViewEvents::SetText(lblRewardTime, ZR::Translate("common.msgrewardtime", { { "time", Formatter::FormatTime(left, false) } }));
}

void NewsListItem::Layout()
{
    auto body = lblContent.Get();
    auto back = bg.Get();
    if (!body || !back)
        return;
    const float h = static_cast<float>(body->Height());
    const bool withRewards = content && content->hasReward();
    if (auto group = rewardGroup.Get()) {
        const auto at = group->LocalPosition();
        const float bodyY = body->Object() ? body->Object()->LocalPosition().y : 0;
        // For a body at y -110 and 300 high, the group lands at -110 - 300 - 15 = -425, and the
        // background becomes 300 + 275 = 575. Without rewards a body 100 high still gets the
        // minimum of 275.
        group->SetLocalPosition({ at.x, bodyY - h - REWARD_GROUP_OFFSET_Y, at.z });
    }
    back->SetHeight(static_cast<int>(withRewards ? h + MIN_BG_HEIGHT : std::max(h, MIN_BG_HEIGHT)));
    // Delayed because the handler may reload the list, as NewsTemplate does, while that list is
    // still waiting for this row to be filled.
    Invoke("UpdateHeight", HEIGHT_DELAY);
}

void NewsListItem::UpdateHeight()
{
    auto back = bg.Get();
    if (!back || !OnHeightChange)
        return;
    const float y = back->Object() ? back->Object()->LocalPosition().y : 0;
    auto handler = OnHeightChange;
    // The distance from the row's origin to the background's lower edge: with its top at 0 and a
    // height of 575 this reports 575. The call goes through a copy, so the function outlives a
    // change of OnHeightChange during the call.
    handler(static_cast<int>(std::abs(y - static_cast<float>(back->Height()))));
}

void NewsListItem::OnClick()
{
    auto label = lblContent.Get();
    if (!label)
        return;
    const std::string url = label->GetUrlAtPosition(engine::UICamera::LastWorldPosition());
    if (!url.empty() && OnClickHandler) {
        auto handler = OnClickHandler;
        handler(url);
    }
}

void NewsListItem::OnCollect()
{
    // A claimed or expired mail claims nothing, whatever reaches the button.
    if (!OnCollectHandler || !content || content->hasCollect() || content->LeftTime() < 0)
        return;
    // Disabled before the handler runs, so a second tap cannot send the claim again. If the
    // handler refills the row at once, disabling afterwards would overwrite the state that refill
    // had set.
    Utils::disabledButton(btnCollect.Get().get());
    auto handler = OnCollectHandler;
    handler(content);
    auto list = rewardListView.Get();
    if (!list)
        return;
    // The icons fly at once; the reply marks the mail claimed whenever it comes.
    for (const auto& item : list->ItemList()) {
        auto cell = std::dynamic_pointer_cast<RewardListItem>(item);
        // Hidden cells are skipped, so icons fly from the places the player sees.
        auto icon = cell && cell->Visible() ? cell->ico_item.Get() : nullptr;
        if (icon && icon->Object())
            Utils::collectionItems(icon->Object(), -1);
    }
}

void NewsListItem::OnClickTranslation()
{
    if (!content || content->isTranslating())
        return;
    auto icon = _translationIcon.Get();
    // With a translation at hand a tap just switches between the two texts. Their heights can
    // differ, so the layout is done again.
    if (content->hasTranslation()) {
        content->isShowTranslation(!content->isShowTranslation());
        ShowBody();
        Layout();
        if (icon)
            icon->UpdateTranslationState();
        return;
    }
    // Set before the request leaves, so further taps return at the top while it is under way.
    content->isTranslating(true);
    if (icon)
        icon->PlayAnimation();
    // Sends the plain Message, not the text escaped for the label. The id travels along so that
    // the reply can be matched to its mail.
    if (auto* o = Object())
        o->SendMessageUpwards("OnNewsTranslation", std::vector<std::string> { content->Message(), std::to_string(content->id) });
}
