/*
 * Makes OnClick callable by name through the method table; a tap passes the sprite's current name
 * to clickHandler, and does nothing without a handler or a sprite.
 */
#include "game/social/chat/ChatEmojiElement.h"
#include "engine/ui/UISprite.h"

const engine::MethodTable& ChatEmojiElement::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ChatEmojiElement>(Component::Methods(), {
        { "OnClick", &ChatEmojiElement::OnClick },
    });
    return t;
}

void ChatEmojiElement::OnClick()
{
    auto* o = Object();
    auto sprite = o ? o->GetComponent<engine::UISprite>() : nullptr;
    if (clickHandler && sprite)
        clickHandler(sprite->SpriteName());
}
