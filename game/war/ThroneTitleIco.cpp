/*
 * Dresses a title badge from its row in the title table: icon, translated name, a ribbon chosen by
 * the title's number, and one of three effects. The king's title gets effectKing; for the others
 * the row's CLASS chooses between effectUp at 0 and effectDown.
 */
#include "game/war/ThroneTitleIco.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include <exception>

namespace {

void SetOn(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

}

bool ThroneTitleIco::isKing(const TitleGDS& row) { return row.ID == 1; }

void ThroneTitleIco::SetThroneTitle(int32_t value)
{
    std::shared_ptr<TitleGDS> row;
    try {
        if (auto gds = GDSManager::Instance())
            row = gds->GetTitleGDS(value);
    } catch (const std::exception& e) {
        ZRLog::PrintfError("ThroneTitleIco: title " + std::to_string(value) + ": " + e.what());
    }
    // A failed lookup ends here before title is written, so the badge keeps its former title and
    // look.
    if (!row)
        return;
    title = value;
    if (auto s = icon.Get())
        s->SetSpriteName(row->ICON_NAME);
    if (auto l = lblTitle.Get())
        l->SetText(ZR::Translate(row->NAME));
    if (auto bg = titleBg.Get()) {
        // Title 12, for example, gets yellow_piaodai; a number outside 1 to 17 leaves the
        // background as it was.
        if (value >= 2 && value <= 9)
            bg->SetSpriteName("iap_title_bg");
        else if (value >= 10 && value <= 17)
            bg->SetSpriteName("yellow_piaodai");
        else if (value == 1)
            bg->SetSpriteName("red_piaodai");
    }
    // A badge without effectUp has none of its effects switched, not even effectKing.
    if (!effectUp.Get())
        return;
    if (isKing(*row)) {
        if (auto king = effectKing.Get()) {
            king->SetActive(true);
            // The children's tweens are rewound so that scale and alpha start together when the
            // badge is set again.
            for (const auto& child : king->Children()) {
                if (!child)
                    continue;
                if (auto scale = child->GetComponent<engine::TweenScale>())
                    scale->ResetToBeginning();
                if (auto alpha = child->GetComponent<engine::TweenAlpha>())
                    alpha->ResetToBeginning();
            }
        }
        SetOn(effectUp, false);
        SetOn(effectDown, false);
    } else {
        SetOn(effectUp, row->CLASS == 0);
        SetOn(effectDown, row->CLASS != 0);
        SetOn(effectKing, false);
    }
}
