/*
 * Builds the record that the obtain dialog is opened with, filling in default texts where the
 * caller gave none.
 */
#include "game/items/ObtainViewVO.h"
#include "core/utils/Translate.h"

namespace ZRView {

// In the initialisers title and btnLabel mean the parameters, so each is tested for emptiness
// before it is moved from.
ObtainViewVO::ObtainViewVO(std::vector<ItemPtr> items, bool playAnim, bool displayButton, bool hasEffect, std::shared_ptr<ObtainHeadViewVO> headVO,
    std::function<void()> callBack, std::string title, std::string btnLabel)
    : title(title.empty() ? ZR::Translate("common.congratulation") : std::move(title))
    , btnLabel(btnLabel.empty() ? ZR::Translate("common.confirm") : std::move(btnLabel))
    , displayButton(displayButton)
    , playAnim(playAnim)
    , hasEffect(hasEffect)
    , items(std::move(items))
    , headVO(std::move(headVO))
    , callBack(std::move(callBack))
{
}

}
