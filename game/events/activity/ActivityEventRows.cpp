#include "game/events/activity/ActivityEventRows.h"
#include "content/LanguageManager.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/events/activity/ActivityRows.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/war/FlagConstants.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <array>
#include <cmath>

using ActivityRows::Hex;
using ActivityRows::Rgb;
using ViewEvents::SetActive;
using ViewEvents::SetText;

void ActivityPointItem::SetData(const std::string& key, const std::string& value, int32_t cur_point, int32_t max_point)
{
    ExtraMethods::Reset(Object());
    SetText(lblKey, key);
    SetText(lblValue, "+" + value);
    SetActive(lblValue, true);
    if (max_point < 1) {
        SetActive(lblProgress, false);
        SetActive(gou, false);
        return;
    }
    auto progress = lblProgress.Get();
    if (cur_point == max_point) {
        SetActive(gou, true);
        if (progress)
            progress->SetColor(Hex("66FF71"));
        SetActive(lblValue, false);
    } else {
        SetActive(gou, false);
        if (progress)
            progress->SetColor(Hex("9D1E00"));
    }
    SetActive(lblProgress, true);
    SetText(lblProgress, std::to_string(cur_point) + "/" + std::to_string(max_point));
}

void ActivityPointItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lblKey);
    map.Remap(lblValue);
    map.Remap(lblProgress);
    map.Remap(gou);
}

void ActivityParticipateItem::SetData(const ZRView::Activity_PaymentAlliancePointVO* vo)
{
    if (!vo) {
        SetText(lblPoint, "");
        SetText(lblName, "");
        SetActive(ico, false);
        return;
    }
    SetActive(ico, true);
    SetText(lblPoint, ExtraMethods::FormatWithComma(vo->point));
    SetText(lblName, vo->player_name.Markup());
    const engine::Weak<engine::UITexture> target(ico);
    PlayerProxy::loadIconTexture(vo->avatar, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto t = target.Get())
            t->SetMainTexture(std::move(texture));
    });
}

void ActivityParticipateItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(ico);
    map.Remap(lblName);
    map.Remap(lblPoint);
}

namespace {

struct BarLook {
    std::string_view sprite;
    bool tinted;
    engine::Color colour;
};

BarLook LookOf(int32_t index)
{
    static constexpr std::array<BarLook, 4> looks { {
        { "lvtiao", false, Rgb(230, 253, 230) },
        { "hongtiao", false, Rgb(253, 250, 188) },
        { "lantiao", false, Rgb(188, 250, 253) },
        { "zitiao", false, Rgb(231, 188, 253) },
    } };
    if (index >= 0 && static_cast<size_t>(index) < looks.size())
        return looks[static_cast<size_t>(index)];
    return { "hongtiao", true, Rgb(160, 170, 255) };
}

}

void ActivityKVKItem::SetData(const ZRView::Activity_kvkVO& vo, int32_t maxPoint, int32_t index, int32_t length)
{
    _vo = vo;
    SetText(crossleft_score, ExtraMethods::FormatWithComma(vo.event_point));
    const double ratio = maxPoint != 0 ? std::min(static_cast<double>(vo.event_point) / static_cast<double>(maxPoint), 1.0) : 1.0;
    const auto score = crossleft_score.Get();
    const int32_t scoreWidth = score ? score->Width() : 0;
    const int32_t width = std::max(static_cast<int32_t>(std::trunc(ratio * BAR_WIDTH)), scoreWidth + SCORE_PADDING);
    const auto look = LookOf(index);
    if (auto bar = crossleft_progress.Get()) {
        bar->SetWidth(width);
        bar->SetSpriteName(std::string(look.sprite));
        if (look.tinted)
            bar->SetColor(look.colour);
    }
    if (auto light = effect.Get()) {
        light->SetHeight(width);
        light->SetColor(look.colour);
    }
    if (auto* o = Object())
        if (auto progress = o->Find("progress"))
            progress->SetActive(index < length - 1);
    std::string name = vo.alliance_tag.empty() ? std::string() : "(" + vo.alliance_tag + ")";
    SetText(crossleft_kingdomname, name + vo.king_name + " #" + std::to_string(vo.id));
    if (auto flag = crossleft_national.Get())
        flag->SetSpriteName(std::string(FlagConstants::Name(std::max(vo.flag, 0))));
    if (!IsInvoking("UpdateEffects"))
        InvokeRepeating("UpdateEffects", 0, EFFECT_PERIOD);
}

void ActivityKVKItem::UpdateEffects()
{
    auto* o = Object();
    if (!o || !o->ActiveInHierarchy()) {
        CancelInvoke("UpdateEffects");
        return;
    }
    if (auto light = effect.Get()) {
        auto uv = light->UVRect();
        uv.y = -effectTime;
        light->SetUVRect(uv);
    }
    effectTime = std::clamp(effectTime + EFFECT_STEP, 0.f, 1.f);
    if (effectTime >= 1)
        effectTime = 0;
}

void ActivityKVKItem::Jump()
{
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(CENTRE, CENTRE, _vo.id, true, nullptr);
}

const engine::MethodTable& ActivityKVKItem::Methods() const
{
    static const engine::MethodTable t
        = engine::MethodTable::Of<ActivityKVKItem>(Component::Methods(), { { "UpdateEffects", &ActivityKVKItem::UpdateEffects }, { "Jump", &ActivityKVKItem::Jump } });
    return t;
}

void ActivityKVKItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(crossleft_progress);
    map.Remap(crossleft_national);
    map.Remap(crossleft_score);
    map.Remap(crossleft_kingdomname);
    map.Remap(btngoto);
    map.Remap(effect);
}

void ActivityItemRewardRow::SetData(int32_t itemid, int32_t count)
{
    if (ResetsTransform())
        ExtraMethods::Reset(Object());
    SetText(lblCount, "x" + std::to_string(count));
    auto items = ItemProxy::Instance();
    if (!items)
        return;
    const auto info = items->getGdsItemVO(itemid);
    SetText(lblName, info.name);
    const engine::Weak<engine::UITexture> target(ico);
    items->loadItemIconTexture2D(info.icon, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto t = target.Get())
            t->SetMainTexture(std::move(texture));
    }, this);
    if (LanguageManager::isGameLangRTL())
        if (auto picture = ico.Get(); picture && picture->Object())
            picture->Object()->SetLocalScale({ -1, 1, 1 });
}

void ActivityItemRewardRow::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(ico);
    map.Remap(lblName);
    map.Remap(lblCount);
}

void ActivityPhaseRewardItem::SetData(const ZRView::RewardArrays& rewards, int32_t point, int32_t state)
{
    auto* self = Object();
    if (!self)
        return;
    ExtraMethods::Reset(self);
    auto tmpl = rewardItemTemp.Get();
    const auto rows = ActivityRows::ByIndex(*self, tmpl ? tmpl->Object() : nullptr, rewards.size());
    int32_t y = 0;
    for (size_t j = 0; j < rows.size(); ++j) {
        ActivityRows::ItemCount item;
        auto reward = rows[j] ? rows[j]->GetComponent<ActivityRewardItem>() : nullptr;
        if (!reward || !ActivityRows::ItemOf(rewards[j], item))
            continue;
        reward->SetData(item.id, item.count);
        rows[j]->SetLocalPosition({ 0, static_cast<float>(y), 0 });
        y -= ROW_STEP;
    }
    if (auto back = bg.Get())
        back->SetHeight(std::abs(y));
    SetText(lblPoint, ExtraMethods::FormatWithComma(point));
    if (auto mark = imageState.Get()) {
        mark->SetSpriteName(state == 1 ? "gou" : "cha");
        mark->MakePixelPerfect();
    }
    const auto back = bg.Get();
    const float middle = -static_cast<float>(ActivityRows::Half(back ? back->Height() : 0));
    for (engine::SceneObject* o : { lblPoint.Get() ? lblPoint.Get()->Object() : nullptr, imageState.Get() ? imageState.Get()->Object() : nullptr })
        if (o)
            o->SetLocalPosition({ o->LocalPosition().x, middle, o->LocalPosition().z });
}

int32_t ActivityPhaseRewardItem::getHeight() const
{
    auto back = bg.Get();
    return (back ? back->Height() : 0) + PADDING;
}

void ActivityPhaseRewardItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(bg);
    map.Remap(line);
    map.Remap(imageState);
    map.Remap(lblPoint);
    map.Remap(rewardItemTemp);
}
