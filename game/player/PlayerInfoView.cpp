#include "game/player/PlayerInfoView.h"

const engine::MethodTable& PlayerInfoView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<PlayerInfoView>(
        Component::Methods(), { { "clickChangePlayerAvatarClose", &PlayerInfoView::clickChangePlayerAvatarClose } });
    return t;
}

bool PlayerInfoView::BackPanelOpen() const
{
    auto v = changeAvatarView.Get();
    return v && v->ActiveSelf();
}

void PlayerInfoView::clickChangePlayerAvatarClose()
{
    if (auto v = changeAvatarView.Get())
        v->SetActive(false);
}
