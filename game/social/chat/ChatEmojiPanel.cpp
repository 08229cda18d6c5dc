/*
 * Runs the emoji picker: it serves pages to a list view and keeps a row of dots in step with the
 * focused page. Awake prepares the list and records where the template dot sits; Init then counts
 * the pages, builds the dots, reloads the list and restores the last page. When a move or drag
 * ends, HandleOnFinished moves the lit dot. Taps come up from the page items to clickEmoji.
 */
#include "game/social/chat/ChatEmojiPanel.h"
#include "core/scene/ScreenInfo.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIDragScrollView.h"
#include "game/social/chat/ChatEmojiPageItem.h"
#include "ui/list/ZRListView.h"
#include <string>

void ChatEmojiPanel::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(listView);
    map.Remap(pageItemTemplate);
    map.Remap(pagePointsParent);
    map.Remap(pagePointTemp);
    map.Remap(blackAlpha);
}

void ChatEmojiPanel::Awake()
{
    auto list = listView.Get();
    auto page = pageItemTemplate.Get();
    if (list && page && page->Object()) {
        if (auto box = page->Object()->GetComponent<engine::BoxCollider>()) {
            // The cell is wider than the page's collider by the margin, which leaves a gap between
            // neighbouring pages.
            list->cellWidth = box->Size().x + CELL_MARGIN;
            list->cellHeight = box->Size().y;
        }
        list->focusOffset = list->cellWidth / 2;
        list->focusScale = 1;
        list->focusItem = true;
        const std::weak_ptr<ChatEmojiPanel> self = std::static_pointer_cast<ChatEmojiPanel>(shared_from_this());
        list->AskRowsOf(self);
        // Held weakly, so a list that outlives the panel calls into nothing.
        list->onMoveFinished = [self] {
            if (auto p = self.lock())
                p->HandleOnFinished();
        };
        list->onListViewDragFinished = list->onMoveFinished;
    }
    if (auto dot = pagePointTemp.Get(); dot && dot->Object()) {
        // The template is only a pattern for clones; its position is kept as the centre of the dot
        // row.
        dot->Object()->SetActive(false);
        pagePointCenterX = dot->Object()->LocalPosition().x;
        pagePointY = dot->Object()->LocalPosition().y;
    }
    if (auto backdrop = blackAlpha.Get())
        backdrop->SetDimensions(ScreenInfo::activeUIWidth() + BACKDROP_MARGIN, ScreenInfo::activeUIHeight() + BACKDROP_MARGIN);
}

void ChatEmojiPanel::Init()
{
    // Rounds up, so a partly filled last page counts: 84 emoji give (84 + 20) / 21 = 4 pages, 85
    // would give 5.
    pageCount = (totalNum + eachPageNum - 1) / eachPageNum;
    InitPagePoints();
    auto list = listView.Get();
    if (!list)
        return;
    list->ReloadData();
    // currentIndex is -1 before the first opening, which leads to page 0 here.
    list->Focus(currentIndex < 1 ? 0 : currentIndex, 0, true);
    if (auto drag = list->content.Get())
        drag->SetEnabled(pageCount > 1);
    // Called directly so that the right dot is lit at once, without waiting for a scroll to end.
    HandleOnFinished();
}

// Finds a dot by its object name, which is the page index in decimal. Null when the parent, the
// child or its sprite is missing.
std::shared_ptr<engine::UISprite> ChatEmojiPanel::Dot(int index) const
{
    auto parent = pagePointsParent.Get();
    auto child = parent ? parent->Find(std::to_string(index)) : nullptr;
    return child ? child->GetComponent<engine::UISprite>() : nullptr;
}

void ChatEmojiPanel::InitPagePoints()
{
    auto parent = pagePointsParent.Get();
    auto tmpl = pagePointTemp.Get();
    if (!parent)
        return;
    // The template may sit under the same parent, so it is passed over.
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (auto dot = parent->GetChild(i)->GetComponent<engine::UISprite>(); dot && dot != tmpl)
            dot->SetSpriteName(std::string(DOT_OFF));
    for (int i = 0; i < pageCount; ++i) {
        auto dot = Dot(i);
        // Dots from an earlier Init are found by name and reused; only missing ones are cloned.
        if (!dot && tmpl && tmpl->Object()) {
            auto o = engine::SceneObject::Instantiate(*tmpl->Object(), parent);
            o->SetLocalPosition({});
            o->SetLocalRotation({});
            o->SetLocalScale({ 1, 1, 1 });
            o->SetName(std::to_string(i));
            dot = o->GetComponent<engine::UISprite>();
        }
        if (!dot)
            continue;
        dot->SetSpriteName(std::string(DOT_OFF));
        dot->Object()->SetActive(true);
        // Spreads the dots evenly around the recorded centre: four pages land at -57, -19, 19 and
        // 57 from it.
        dot->Object()->SetLocalPosition({ pagePointCenterX - static_cast<float>(pageCount - 1) * DOT_STEP / 2 + static_cast<float>(i) * DOT_STEP, pagePointY, 0 });
    }
    // Removes dots left over from a larger page count. They are numbered on from pageCount, so the
    // first number without a dot ends the loop.
    for (int i = pageCount;; ++i) {
        auto dot = Dot(i);
        if (!dot)
            break;
        engine::SceneObject::DestroyImmediate(dot->ObjectPtr());
    }
}

std::shared_ptr<IListItem> ChatEmojiPanel::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = std::dynamic_pointer_cast<ChatEmojiPageItem>(list.DequeueReusableItem(std::string(ChatEmojiPageItem::TYPE_NAME)));
    if (!item) {
        auto tmpl = pageItemTemplate.Get();
        if (!tmpl)
            return nullptr;
        item = list.CreateNewItem(tmpl);
        if (!item)
            return nullptr;
        item->SetVisible(true);
    }
    // Runs for reused items too, since a dequeued page still carries the buttons of its former
    // index.
    item->Create(index, pageCount);
    const std::weak_ptr<ChatEmojiPanel> self = std::static_pointer_cast<ChatEmojiPanel>(shared_from_this());
    item->clickEmoji = [self](const std::string& name) {
        if (auto p = self.lock())
            p->ClickEmojiHandler(name);
    };
    return item;
}

void ChatEmojiPanel::HandleOnFinished()
{
    auto list = listView.Get();
    if (!list)
        return;
    const int focused = list->FocusedItemIndex();
    // The old dot goes off before the new one goes on; when both are the same page, this order
    // leaves it lit.
    if (currentIndex >= 0)
        if (auto dot = Dot(currentIndex))
            dot->SetSpriteName(std::string(DOT_OFF));
    if (auto dot = Dot(focused))
        dot->SetSpriteName(std::string(DOT_ON));
    currentIndex = focused;
}

void ChatEmojiPanel::ClickEmojiHandler(const std::string& spriteName)
{
    if (clickEmoji)
        clickEmoji(spriteName);
}
