#include "game/player/PlayerDescView.h"
#include "content/I18n.h"
#include "core/utils/InvariantNumber.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "ui/list/ZRListViewShadow.h"

namespace {

void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

std::string N0(int64_t value) { return ZR::FormatN0(value); }

}

void PlayerDescView::InitLocal()
{
    if (isInitLocal)
        return;
    isInitLocal = true;
    if (auto p = Desc_power_panel.Get())
        powerPanelAt = p->LocalPosition();
    if (auto c = Desc_combat_panel.Get())
        combatPanelAt = c->LocalPosition();
    for (size_t i = 0; i < POWER_CAPTIONS.size(); ++i)
        Text(powerCaptions[i], ZR::I18N::I18n::T(POWER_CAPTIONS[i]));
    for (size_t i = 0; i < COMBAT_CAPTIONS.size(); ++i)
        Text(combatCaptions[i], ZR::I18N::I18n::T(COMBAT_CAPTIONS[i]));
}

void PlayerDescView::SetOwn(bool own)
{
    InitLocal();
    auto power = Desc_power_panel.Get();
    auto combat = Desc_combat_panel.Get();
    if (power) {
        power->SetActive(own);
        power->SetLocalPosition(powerPanelAt);
    }
    if (combat)
        combat->SetLocalPosition(own ? combatPanelAt : powerPanelAt);
}

void PlayerDescView::SetData(const ZRServer::ApiPlayerInfoVO& info, bool own)
{
    InitLocal();
    if (own) {
        const int64_t powers[8] = { info.TotalPower, info.LordPower, info.TroopPower, info.BuildingPower, info.SciencePower, info.TrapPower,
            info.EquipmentPower, info.DragonPower };
        for (size_t i = 0; i < powerValues.size(); ++i)
            Text(powerValues[i], N0(powers[i]));
    }
    const int64_t combat[15] = { info.battles_won, info.battles_lost, info.attacks_won, info.attacks_lost, info.defenses_won, info.defenses_lost,
        info.victory_rate, info.scout_count, info.troops_killed, info.troops_lost, info.traps_detroyed, info.traps_lost, info.troops_healed,
        info.monsters_killed, info.campsite_atk_level };
    for (size_t i = 0; i < combatValues.size(); ++i)
        Text(combatValues[i], i == 6 ? std::to_string(combat[i]) + "%" : N0(combat[i]));
    MeasureShadow();
}

void PlayerDescView::MeasureShadow()
{
    auto s = shadow.Get();
    auto c = content.Get();
    if (!s || !c)
        return;
    const float y = c->LocalPosition().y;
    const auto box = contentBox.Get();
    const float height = box ? box->Size().y : 0.f;
    s->GetTopItemY = [y] { return y; };
    s->GetBottomItemY = [y] { return y; };
    s->GetBottomItemHeight = [height] { return height; };
    s->UpdateShadow();
}
