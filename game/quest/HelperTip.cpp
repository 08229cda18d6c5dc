#include "game/quest/HelperTip.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <any>
#include <string>

void HelperTip::ClickTip()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::PLAYER_INFO_VIEW_DIALOG), std::string(ContentID::SKILL_NAVIGATION_CONTENT), std::any {},
            std::string(WindowStyle::POP_BIG_WINDOW));
}

const engine::MethodTable& HelperTip::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<HelperTip>(Component::Methods(), { { "ClickTip", &HelperTip::ClickTip } });
    return t;
}
