/*
 * Exposes OnBack by name through a method table and treats the back button's active state as the
 * sign that a mail is open.
 */
#include "game/social/MessageList.h"

const engine::MethodTable& MessageList::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<MessageList>(Component::Methods(), { { "OnBack", &MessageList::OnBack } });
    return t;
}

bool MessageList::BackPanelOpen() const
{
    auto b = btnBack.Get();
    return b && b->Object() && b->Object()->ActiveSelf();
}

void MessageList::OnBack()
{
    if (auto b = btnBack.Get(); b && b->Object())
        b->Object()->SetActive(false);
}
