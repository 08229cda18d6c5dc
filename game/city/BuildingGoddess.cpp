/*
 * Shows the active rune set's icons circling at a building and opens a menu with two rune entries.
 * ShowEffect decides what is shown: it runs with a delay after Start and again whenever the
 * mediator asks, switches the effect on or off and loads the icons when the set has changed.
 * Update only animates, using the length and icon slots that ShowEffect left behind and the
 * sprites that SetUp collected.
 */
#include "game/city/BuildingGoddess.h"
#include "content/GameConfigGDS.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/Application.h"
#include "engine/MethodTable.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildingGoddessMediator.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "game/equip/RuneProxy.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuItemIcoConstants.h"
#include "game/hud/MenuListItemVO.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<BuildingGoddess, BuildingGoddessMediator>();

constexpr float TWO_PI = 6.28318530718f;

// A triangle wave from 0 up to length and back, as the engine's ping-pong.
float PingPong(float t, float length)
{
    // A zero length would make the divisor of fmod zero and the result NaN.
    if (length <= 0)
        return 0;
    // With length 0.6, t = 0.3 gives 0.3 on the way up, t = 0.9 gives 0.3 on the way down, and t =
    // 1.2 is back at 0.
    const float cycle = std::fmod(std::fabs(t), length * 2);
    return length - std::fabs(cycle - length);
}

int32_t ActiveId()
{
    auto player = PlayerProxy::Instance();
    return player && player->playerVO ? player->playerVO->activeRuneID : 0;
}

}

const engine::MethodTable& BuildingGoddess::Methods() const
{
    // Built once on top of the base's table; it lets Start name ShowEffect as text for the delayed
    // call.
    static const engine::MethodTable table = engine::MethodTable::Of<BuildingGoddess>(SpecialBuilding::Methods(), { { "ShowEffect", &BuildingGoddess::ShowEffect } });
    return table;
}

void BuildingGoddess::SetUp()
{
    (void)registered;
    SpecialBuilding::SetUp();
    if (auto material = renderMaterial())
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(std::string(TEXTURE)));
    m_sprites.clear();
    for (const auto& slot : icoRunes) {
        auto texture = slot.Get();
        auto* object = texture ? texture->Object() : nullptr;
        // A slot without a sprite still gets an empty entry, so that an index means the same slot
        // here and in icoRunes. Update relies on this.
        m_sprites.push_back(object ? engine::Weak<engine::UISprite>(object->GetComponentInChildren<engine::UISprite>(true)) : engine::Weak<engine::UISprite>());
    }
}

void BuildingGoddess::Start()
{
    SpecialBuilding::Start();
    Invoke("ShowEffect", SHOW_EFFECT_DELAY);
}

void BuildingGoddess::ClearIcon(size_t i)
{
    if (auto texture = icoRunes[i].Get()) {
        texture->SetMainTexture(nullptr);
        if (auto* object = texture->Object())
            object->SetActive(false);
    }
}

void BuildingGoddess::ShowEffect()
{
    auto runes = RuneProxy::Instance();
    const bool active = runes && runes->isPlayerRuneActive();
    if (auto e = effect.Get())
        e->SetActive(active);
    const int32_t id = ActiveId();
    // Switching the runes off hides the effect but keeps currRuneID and the icons, so the same set
    // coming back is shown without loading it again.
    if (!active || id == currRuneID)
        return;
    const auto set = runes->FindSet(id);
    // A set that can't be found empties the slots, and length 0 leaves Update nothing to move.
    // currRuneID is not set, so the next call with this id looks the set up again.
    if (!set) {
        length = 0;
        for (size_t i = 0; i < icoRunes.size(); ++i)
            ClearIcon(i);
        return;
    }
    currRuneID = id;
    const auto& list = set->runeList();
    length = static_cast<int32_t>(list.size());
    auto items = ItemProxy::Instance();
    for (size_t i = 0; i < icoRunes.size(); ++i) {
        auto texture = icoRunes[i].Get();
        if (!texture)
            continue;
        // With three runes and four slots, index 3 is cleared; a null rune clears its slot in the
        // same way.
        if (i >= list.size() || !list[i]) {
            ClearIcon(i);
            continue;
        }
        if (auto* object = texture->Object())
            object->SetActive(true);
        if (!items)
            continue;
        // The callback holds the slot weakly, so an image that arrives after the slot is gone is
        // dropped and a pending load doesn't keep the slot alive.
        const engine::Weak<engine::UITexture> slot = icoRunes[i];
        items->loadItemIconTexture2D(
            list[i]->ico(),
            [slot](std::shared_ptr<engine::Texture> loaded) {
                if (auto t = slot.Get())
                    t->SetMainTexture(std::move(loaded));
            },
            texture.get());
    }
}

void BuildingGoddess::OpenDialog()
{
    auto city = CityProxy::Instance();
    const auto castle = city ? city->City.getCastleBuilding() : nullptr;
    // A missing castle counts as level 0 and so ends in the notice whenever the unlock level is
    // above 0.
    const int32_t level = castle ? castle->level : 0;
    if (level < GameConfigGDS::rune_unlock_level()) {
        ZRAlert::Show(ZR::Translate("alert.warning.rune.limitlevel"), ZR::Translate("common.warning"), ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
        // No menu opens on this path, so no closing menu would end the looping highlight; it has
        // to be removed here.
        RemoveHightLight();
        return;
    }
    auto menu = CircleMenuProxy::Instance();
    auto* object = Object();
    if (!menu || !object)
        return;
    auto list = std::make_shared<ZRView::MenuListItemVO>();
    list->Add(ZRView::MenuItemVO(ZR::Translate("common.rune.box"), {}, std::string(MenuItemIcoConstants::RUNE_BOX), [] {
        if (auto runes = RuneProxy::Instance())
            runes->OpenRuneBoxDialog();
    }));
    list->Add(ZRView::MenuItemVO(ZR::Translate("common.rune.spells"), {}, std::string(MenuItemIcoConstants::RUNE_SPELL), [] {
        if (auto runes = RuneProxy::Instance())
            runes->OpenRuneDialog();
    }));
    // The mediator compares this same slot number when a menu closes, to know whether the
    // highlight is the shrine's.
    menu->ShowMenu(list, object->Position(), std::any(GODDESS_SLOT));
}

void BuildingGoddess::Update()
{
    SpecialBuilding::Update();
    auto e = effect.Get();
    if (!e || !e->ActiveSelf())
        return;
    // Three runes use the first ring, any other count the second.
    auto ring = (length == 3 ? effectRotation1 : effectRotation2).Get();
    if (!ring)
        return;
    // The step is per frame, so the speed follows the frame rate: at 60 frames a second the ring
    // turns 96 degrees in a second.
    ring->SetLocalRotation(ring->LocalRotation() * engine::Quaternion::Euler(0, 0, RING_DEGREES_PER_FRAME));
    // Only as many as the slots, the ring's children and the phases all hold.
    const size_t count = std::min({ static_cast<size_t>(std::max(length, 0)), icoRunes.size(), static_cast<size_t>(std::max(ring->ChildCount(), 0)), pointT.size() });
    // The alpha swings from 0.4 to 1 and back in 1.2 seconds, so the sprites never fade out
    // completely.
    const float alpha = PingPong(engine::Time::TimeSinceStart(), 0.6f) + 0.4f;
    const float dt = engine::Time::DeltaTime();
    for (size_t i = 0; i < count; ++i) {
        const auto child = ring->GetChild(static_cast<int>(i));
        if (!child)
            continue;
        auto local = child->LocalPosition();
        // One phase from 0 to 1 is a full wave in depth: 0.25 gives z = 2, 0.5 gives 0 and 0.75
        // gives -2. The different start phases keep the runes from moving in step.
        local.z = 2 * std::sin(TWO_PI * pointT[i]);
        child->SetLocalPosition(local);
        // Copying the world position makes the icon follow the ring's child without handing it the
        // ring's rotation.
        if (auto icon = icoRunes[i].Get())
            if (auto* iconObject = icon->Object())
                iconObject->SetPosition(child->Position());
        if (i < m_sprites.size())
            if (auto sprite = m_sprites[i].Get())
                sprite->SetAlpha(alpha);
        pointT[i] += dt;
        // Subtracting 1 instead of resetting to 0 keeps the overshoot, so 0.99 + 0.02 goes on at
        // 0.01 and the motion doesn't jump.
        if (pointT[i] >= 1)
            pointT[i] -= 1;
    }
}

void BuildingGoddess::RemapReferences(const engine::ReferenceMap& map)
{
    SpecialBuilding::RemapReferences(map);
    map.Remap(effect);
    for (auto& slot : icoRunes)
        map.Remap(slot);
    map.Remap(effectRotation1);
    map.Remap(effectRotation2);
}
