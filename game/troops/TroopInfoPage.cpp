/*
 * Fills one list page with a troop type's figures: SetData writes the captions and values through
 * Pair, then hands each row of five star sprites to SetStars. The page keeps no copy of the
 * record, so a changed troop shows only after another SetData. Labels and stars are weak
 * references, and a missing one is skipped.
 */
#include "game/troops/TroopInfoPage.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include <string>

namespace {

void Pair(const engine::Weak<engine::UILabel>& caption, const char* key, const engine::Weak<engine::UILabel>& value, const std::string& text)
{
    if (auto l = caption.Get())
        l->SetText(ZR::Translate(key));
    if (auto l = value.Get())
        l->SetText(text);
}

}

void TroopInfoPage::RemapReferences(const engine::ReferenceMap& map)
{
    // The base class remaps its own references first. A label or star row added to the class has
    // to join these loops too, or it is not passed to the map.
    ViewListItem::RemapReferences(map);
    for (auto* label : { &lblAttack, &txtAttack, &lblDefense, &txtDefense, &lblHp, &txtHp, &lblPower, &txtPower, &lblSpeed, &txtSpeed, &lblLoad, &txtLoad,
             &lblUpKeep, &txtUpKeep, &lblOwner, &txtOwner })
        map.Remap(*label);
    for (auto* row : { &AttackStars, &DefenseStars, &HPStars })
        for (auto& star : *row)
            map.Remap(star);
}

void TroopInfoPage::SetData(const ZRClient::TroopVO& vo)
{
    Pair(lblAttack, "common.attack", txtAttack, ZR::FloatText(vo.Attack()));
    Pair(lblDefense, "common.defense", txtDefense, ZR::FloatText(vo.Defsense()));
    Pair(lblHp, "common.hp", txtHp, std::to_string(vo.HP()));
    Pair(lblPower, "common.power", txtPower, ExtraMethods::FormatWithComma(vo.Power()));
    Pair(lblSpeed, "common.speed", txtSpeed, ZR::FloatText(vo.Speed()));
    Pair(lblLoad, "common.load", txtLoad, ZR::FloatText(vo.Load()));
    Pair(lblUpKeep, "common.upkeep", txtUpKeep, ZR::FloatText(vo.Upkeep()));
    Pair(lblOwner, "common.owner", txtOwner, ExtraMethods::FormatWithComma(vo.totalCount));
    SetStars(AttackStars, vo.getAttackStars());
    SetStars(DefenseStars, vo.getDefenseStars());
    SetStars(HPStars, vo.getHPStars());
}

void TroopInfoPage::SetStars(const Stars& stars, int32_t rating)
{
    // Two rating points make one star: 5 gives (5 + 1) / 2 = 3 sprites with the third half filled,
    // 4 gives two full ones, 0 gives none. Above 10 the five sprites are all full.
    const int32_t shown = (rating + 1) / 2;
    for (int32_t i = 0; i < static_cast<int32_t>(stars.size()); ++i) {
        auto star = stars[static_cast<size_t>(i)].Get();
        if (!star)
            continue;
        const bool on = i < shown;
        if (star->Object())
            star->Object()->SetActive(on);
        const bool half = on && i == shown - 1 && rating % 2 == 1;
        // Full stars are written as well, because a sprite may still carry the half look of an
        // earlier rating.
        star->SetType(half ? engine::UISprite::Type::Filled : engine::UISprite::Type::Simple);
        star->SetFlip(half ? engine::UISprite::Flip::Horizontally : engine::UISprite::Flip::Nothing);
        star->SetFillAmount(half ? 0.5f : 1.f);
    }
}
