/*
 * Draws a monster cell and manages the life of its model. Show stores the cell, lays out the plate
 * through ShowUI and gets a model through ShowMonster, which keeps the current one, takes a parked
 * one or loads one, in that order. Hide and a change of avatar give the model back through Park to
 * stacks in the monster proxy that all these objects share. Record is the gate for plate and
 * model: both are skipped when it returns null.
 */
#include "game/map/MapMonsterObj.h"
#include "core/text/PlayerText.h"
#include "content/bundles/AssetOwner.h"
#include "core/constants/ColorConstants.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "engine/Template.h"
#include "engine/render/Animator.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/mainscene/MainGame.h"
#include "game/map/Map.h"
#include "game/map/MapCache.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapNameColors.h"
#include "game/march/Monster.h"
#include "game/march/MonsterProxy.h"
#include "game/march/MonsterVO.h"
#include "ui/widgets/ViewEvents.h"

using ViewEvents::SetActive;

namespace {

// LocalPosition yields a copy, so the changed position has to be written back.
void SetX(engine::SceneObject& o, float x)
{
    auto p = o.LocalPosition();
    p.x = x;
    o.SetLocalPosition(p);
}

std::shared_ptr<Monster> MonsterOf(const std::shared_ptr<engine::SceneObject>& model)
{
    return model ? model->GetComponent<Monster>() : nullptr;
}

}

void MapMonsterObj::Awake()
{
    if (auto bg = monsterHPBg.Get()) {
        auto p = bg->Object()->LocalPosition();
        p.y -= 2;
        bg->Object()->SetLocalPosition(p);
        // The background becomes 8 high and the bar 4, leaving a rim of 2 above and below. ShowUI
        // reads this bar height later.
        bg->SetHeight(8);
        if (auto bar = monsterHP.Get())
            if (auto fg = bar->Foreground.Get())
                fg->SetHeight(bg->Height() - 4);
    }
    if (auto countDown = monsterCountDown.Get()) {
        auto p = countDown->Object()->LocalPosition();
        p.z -= 3;
        countDown->Object()->SetLocalPosition(p);
        countDown->SetColor(ColorConstants::COST_WHITE_COLOR_TINT);
        countDown->SetEffectColor(ColorConstants::COST_WHITE_COLOR_OUTLINE);
    }
    SetActive(flag, false);
    SetActive(proxy, false);
}

// A result that is not null also proves that vo is set, which is why callers use vo without
// another test.
std::shared_ptr<ZRClient::MonsterVO> MapMonsterObj::Record() const
{
    if (!vo || vo->obj_typeid <= 0 || !vo->isMonster())
        return nullptr;
    return MonsterProxy::getMonster(vo->obj_id, vo->obj_typeid);
}

void MapMonsterObj::Show(const std::shared_ptr<ZRClient::MapCellVO>& record, int32_t)
{
    // Must come before ShowUI and ShowMonster, since both read the cell through Record.
    vo = record;
    // The object is switched on first because ShowUI places the dot only if it is active in the
    // hierarchy, which fails under an inactive parent.
    if (auto* o = Object(); o && !o->ActiveSelf())
        o->SetActive(true);
    ShowUI();
    ShowMonster();
    // Outside the view the plate is hidden, while the model stays.
    if (vo && (vo->IsView() || vo->HaveDragonView())) {
        SetActive(monsterHP, true);
        SetActive(monsterName, true);
        SetActive(monsterCountDown, true);
        SetActive(lblMonsterLevel, true);
    } else {
        hideMonsterProgress();
    }
}

void MapMonsterObj::ShowUI()
{
    const auto monster = Record();
    auto name = monsterName.Get();
    if (!monster || !name)
        return;
    int dotWidth = 0;
    engine::Color text = MapNameColors::OTHER_TEXT, outline = MapNameColors::OTHER_OUTLINE;
    auto dot = flag.Get();
    // A fog tower carries its owner's name and a dot; other monsters carry their own name. Own
    // towers turn green and foreign ones red, while an ally's keeps the default grey-blue text
    // with a blue dot.
    if (monster->isFogTower()) {
        name->SetText(vo->playerName().Markup());
        SetActive(flag, true);
        if (dot) {
            dotWidth = dot->Width();
            dot->SetSpriteName(MapNameColors::RelationDot(vo->isSelfTower(), vo->IsSameAlliance()));
        }
        if (vo->isSelfTower()) {
            text = ColorConstants::COST_GREEN_COLOR_TINT;
            outline = ColorConstants::COST_GREEN_COLOR_OUTLINE;
        } else if (!vo->IsSameAlliance()) {
            text = ColorConstants::COST_RED_COLOR_TINT;
            outline = ColorConstants::COST_RED_COLOR_OUTLINE;
        }
    } else {
        SetActive(flag, false);
        name->SetText(monster->name());
    }
    name->SetColor(text);
    name->SetEffectColor(outline);

    // With a dot 20 wide and a name 80 wide the background is 20 + 80 + 48 = 148. The dot then
    // sits at x = 20 - 74 + 6 = -48, and the level, for a name at x 0, at 0 - 74 - 5 = -79.
    const int bgWidth = dotWidth + name->Width() + 48;
    if (auto bg = monsterNameBg.Get())
        bg->SetWidth(bgWidth);
    if (dot && dot->Object()->ActiveInHierarchy())
        SetX(*dot->Object(), static_cast<float>(dot->Width() - (bgWidth >> 1) + 6));
    if (auto level = lblMonsterLevel.Get()) {
        level->SetText(std::to_string(monster->level()));
        SetX(*level->Object(), name->Object()->LocalPosition().x - static_cast<float>(bgWidth >> 1) - 5);
    }
    auto bar = monsterHP.Get();
    if (bar)
        // No health to divide by reads as an empty bar.
        bar->SetValue(monster->maxHP() > 0 ? static_cast<float>(vo->extraInfo.hp) / static_cast<float>(monster->maxHP()) : 0.f);
    // Continuing with a background of 148: the health background is 128 wide, the bar 122, and the
    // bar starts 64 - 3 = 61 to the left of the centre.
    if (auto hpBg = monsterHPBg.Get()) {
        hpBg->SetWidth(bgWidth - 20);
        auto fg = bar ? bar->Foreground.Get() : nullptr;
        if (fg)
            fg->SetWidth(hpBg->Width() - 6);
        if (bar) {
            auto* barObject = bar->Object();
            // Setting the position anew from the background each time keeps the offsets below from
            // adding up over repeated calls.
            barObject->SetPosition(hpBg->Object()->Position());
            auto p = barObject->LocalPosition();
            p.x -= static_cast<float>((hpBg->Width() >> 1) - 3);
            p.z += static_cast<float>((fg ? fg->Height() : 0) >> 1);
            barObject->SetLocalPosition(p);
        }
    }
    ViewEvents::SetText(monsterCountDown, Formatter::FormatTime(monster->getLeftTime(vo->extraInfo.start_time, vo->extraInfo.end_time), false));
}

void MapMonsterObj::ShowMonster()
{
    const auto monster = Record();
    if (!monster)
        return;
    // The same avatar keeps its model, which spares a reload when a cell is merely refreshed. A
    // different one is parked before its successor is fetched.
    if (monsterRenderObject) {
        auto shown = MonsterOf(monsterRenderObject);
        if (shown && shown->monsterVO && shown->monsterVO->avatar() == monster->avatar())
            return;
        CacheMonsterRenderObject();
    }
    // The placeholder stays on until ShowModel switches it off.
    SetActive(proxy, true);
    const int32_t avatar = monster->avatar();
    if (auto proxyModel = MonsterProxy::Instance()) {
        auto& stack = proxyModel->monsterDic[avatar];
        while (!stack.empty()) {
            // The model leaves the stack before it is shown, so no two map objects can hold the
            // same one.
            auto model = std::move(stack.back());
            stack.pop_back();
            // Gone with the map it was parked under.
            if (model->IsDestroyed())
                continue;
            ShowModel(model, monster);
            return;
        }
    }
    auto self = std::static_pointer_cast<MapMonsterObj>(shared_from_this());
    // The load may finish after this object is gone; a weak reference lets the callback notice
    // that instead of keeping the object alive.
    const engine::Weak<MapMonsterObj> weakSelf(self);
    MonsterProxy::loadAvatarAnimator(avatar, ZR::AssetBundles::AssetOwner(Object()->shared_from_this()), nullptr,
        [weakSelf, monster](std::shared_ptr<engine::Template> model) {
            auto obj = weakSelf.Get();
            if (!obj || !model || obj->IsDestroyed())
                return;
            auto copy = engine::SceneObject::Instantiate(*model);
            if (obj->monsterRenderObject) {
                // A later show took a model meanwhile: this one waits in the cache.
                if (auto m = MonsterOf(copy))
                    m->monsterVO = monster;
                Park(std::move(copy));
                return;
            }
            obj->ShowModel(copy, monster);
        });
}

void MapMonsterObj::ShowModel(const std::shared_ptr<engine::SceneObject>& model, const std::shared_ptr<ZRClient::MonsterVO>& record)
{
    if (!model)
        return;
    monsterRenderObject = model;
    model->SetActive(true);
    model->SetParent(Object()->shared_from_this());
    // Comes after SetParent, so that the reset applies relative to the new parent.
    ExtraMethods::Reset(model.get());
    if (auto m = MonsterOf(model))
        m->monsterVO = record;
    SetActive(proxy, false);
}

void MapMonsterObj::CacheMonsterRenderObject()
{
    if (!monsterRenderObject)
        return;
    auto model = std::move(monsterRenderObject);
    // Cleared so that a later ShowMonster does not take the parked model for its own.
    monsterRenderObject = nullptr;
    Park(std::move(model));
}

void MapMonsterObj::Park(std::shared_ptr<engine::SceneObject> model)
{
    auto shown = MonsterOf(model);
    // The avatar comes from the model's own record, not from vo, which by now may describe another
    // cell.
    const int32_t avatar = shown && shown->monsterVO ? shown->monsterVO->avatar() : MonsterProxy::AVATAR_DEFAULT;
    std::shared_ptr<engine::SceneObject> parkedUnder;
    if (auto game = MainGame::Instance())
        if (auto map = game->map.Get())
            parkedUnder = map->Object()->shared_from_this();
    // Moved away from the map object, so the model does not share that object's fate while it
    // waits. Without a map it is left with no parent.
    model->SetParent(parkedUnder);
    model->SetActive(false);
    if (auto proxyModel = MonsterProxy::Instance())
        proxyModel->monsterDic[avatar].push_back(std::move(model));
    else
        engine::SceneObject::Destroy(model);
}

void MapMonsterObj::hideMonsterProgress()
{
    SetActive(monsterHP, false);
    SetActive(monsterName, false);
    SetActive(monsterCountDown, false);
    SetActive(lblMonsterLevel, false);
}

// Renews only the countdown text; the health bar changes in ShowUI.
void MapMonsterObj::setMonsterProgress()
{
    if (const auto monster = Record())
        ViewEvents::SetText(monsterCountDown, Formatter::FormatTime(monster->getLeftTime(vo->extraInfo.start_time, vo->extraInfo.end_time), false));
}

void MapMonsterObj::SetMonsterState(int32_t startX, int32_t startY, int32_t state)
{
    if (auto m = MonsterOf(monsterRenderObject); m && vo)
        m->ShowState(startX, startY, vo->localX, vo->localY, state);
}

// State 1 raises the model by height and plays the click animation, state 0 lowers it by the same
// amount. The shift is relative, so the two have to come in pairs: with a height of 10, z goes
// from 0 to 10 and back to 0.
void MapMonsterObj::Move(int32_t state, float, float height)
{
    if (!monsterRenderObject || (state != 0 && state != 1))
        return;
    auto p = monsterRenderObject->LocalPosition();
    p.z += state == 1 ? height : -height;
    monsterRenderObject->SetLocalPosition(p);
    if (state == 1)
        PlayOnMove();
}

void MapMonsterObj::PlayOnMove()
{
    if (auto m = MonsterOf(monsterRenderObject))
        if (auto anim = m->animator.Get())
            anim->SetTrigger("click");
}

void MapMonsterObj::Hide()
{
    hideMonsterProgress();
    SetActive(proxy, false);
    if (auto* o = Object(); o && o->ActiveSelf())
        o->SetActive(false);
    // The model is handed back before DeSpawn, so the object returns to the map cache without it.
    CacheMonsterRenderObject();
    MapCache::Instance().DeSpawn(Object());
}
