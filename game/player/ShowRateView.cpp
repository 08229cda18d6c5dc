/*
 * Fills the rating dialog's texts and handles its two buttons, whose click methods are found by
 * name through the method table. Each widget or manager is looked up at its use and skipped when
 * absent, so a missing label leaves the others filled.
 */
#include "game/player/ShowRateView.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/player/GameSupportManager.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"

namespace {

// Registration happens as a side effect of initialising this constant.
const bool registered = ZR::MVC::RegisterAttribute::Register<ShowRateView, ShowRateViewMediator>();

}

const engine::MethodTable& ShowRateView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ShowRateView>(ZRContent::Methods(),
        { { "OnClickFiveStars", &ShowRateView::OnClickFiveStars }, { "OnClickClose", &ShowRateView::OnClickClose } });
    return t;
}

void ShowRateView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(spTitleBg);
    map.Remap(lblDesc);
    map.Remap(lblFiveStars);
}

void ShowRateView::Start()
{
    (void)registered;
    if (auto title = lblTitle.Get()) {
        title->SetText(ZR::Translate("dialog.rating.title"));
        // Measured after the text is set, since the width follows the translation: a title 300
        // wide gives a background of 524.
        if (auto bg = spTitleBg.Get())
            bg->SetWidth(title->Width() + TITLE_MARGIN);
    }
    if (auto desc = lblDesc.Get())
        desc->SetText(ZR::Translate("dialog.rating.norewards"));
    if (auto stars = lblFiveStars.Get())
        stars->SetText(ZR::Translate("dialog.rating.button.5star"));
}

void ShowRateView::OnClickClose()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::SHOW_RATE_DIALOG));
}

void ShowRateView::OnClickFiveStars()
{
    // The dialog is hidden first, and that happens even when there is no support manager to show
    // the rating.
    OnClickClose();
    if (auto support = GameSupportManager::Instance())
        support->ShowNativeAppRating();
}
