/*
 * Builds one page of emoji buttons by cloning a template under the page, naming each sprite by its
 * emoji code and laying the clones out row by row. A tap travels from the button's clickHandler
 * through ClickEmojiHandler to clickEmoji, which the owner sets. Create starts with Clear, so a
 * reused page can be filled again for another index.
 */
#include "game/social/chat/ChatEmojiPageItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UISprite.h"
#include "game/social/chat/ChatEmojiElement.h"
#include "game/social/chat/ChatEmojiPanel.h"
#include <algorithm>
#include <cstdio>

void ChatEmojiPageItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(emojiItemTemplate);
    // Only the list is emptied here; unlike Clear, this destroys no button objects.
    emojiList.clear();
}

std::string ChatEmojiPageItem::Code(int number)
{
    char text[8];
    // The clamp keeps the code to "#" and three digits, which fits the buffer: 7 gives "#007",
    // 1200 gives "#999".
    std::snprintf(text, sizeof text, "#%03d", std::clamp(number, 0, 999));
    return text;
}

void ChatEmojiPageItem::Clear()
{
    for (auto it = emojiList.rbegin(); it != emojiList.rend(); ++it)
        if (*it)
            engine::SceneObject::DestroyImmediate((*it)->ObjectPtr());
    emojiList.clear();
}

void ChatEmojiPageItem::Create(int pageIndex, int pageCount)
{
    Clear();
    auto tmpl = emojiItemTemplate.Get();
    auto self = ObjectPtr();
    if (!tmpl || !self || !tmpl->Object() || pageIndex < 0 || pageIndex >= pageCount)
        return;
    // The last page takes what is left: with 84 emoji, page 3 gets 84 - 63 = 21.
    const int count = pageIndex == pageCount - 1 ? ChatEmojiPanel::totalNum - pageIndex * ChatEmojiPanel::eachPageNum : ChatEmojiPanel::eachPageNum;
    const engine::Vector3 scale = tmpl->Object()->LocalScale();
    // Weak, because the page holds its buttons and a strong handle in their handlers would form a
    // cycle.
    const engine::Weak<ChatEmojiPageItem> page = std::static_pointer_cast<ChatEmojiPageItem>(shared_from_this());
    float x = 0, y = 0;
    const int first = pageIndex * ChatEmojiPanel::eachPageNum;
    for (int n = first; n < first + std::max(count, 0); ++n) {
        auto o = engine::SceneObject::Instantiate(*tmpl->Object(), self);
        o->SetActive(true);
        o->SetLocalScale(scale);
        o->SetLocalPosition({ x, y, 0 });
        if (auto sprite = o->GetComponent<engine::UISprite>())
            sprite->SetSpriteName(Code(n));
        auto element = o->GetComponent<ChatEmojiElement>();
        if (!element)
            continue;
        element->clickHandler = [page](const std::string& name) {
            if (auto p = page.Get())
                p->ClickEmojiHandler(name);
        };
        emojiList.push_back(element);
        // The running number works for the row break because pages start at a multiple of seven:
        // page 1 starts at 21 and first breaks after 27.
        if ((n + 1) % PER_ROW == 0) {
            x = 0;
            y -= STEP_Y;
        } else {
            x += STEP_X;
        }
    }
}

void ChatEmojiPageItem::ClickEmojiHandler(const std::string& spriteName)
{
    if (clickEmoji)
        clickEmoji(spriteName);
}
