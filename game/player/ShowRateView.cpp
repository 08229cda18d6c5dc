#include "game/player/ShowRateView.h"
#include "core/mvc/RegisterAttribute.h"
#include "game/player/GameSupportManager.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ShowRateView, ShowRateViewMediator>();

}

const engine::MethodTable& ShowRateView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ShowRateView>(ZRContent::Methods(),
        { { "clickFiveStar", &ShowRateView::clickFiveStar }, { "clickClose", &ShowRateView::clickClose } });
    return t;
}

void ShowRateView::clickClose()
{
    (void)registered;
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::SHOW_RATE_DIALOG));
}

void ShowRateView::clickFiveStar()
{
    clickClose();
    GameSupportManager::Instance()->ShowNativeAppRating();
}
