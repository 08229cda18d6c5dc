/*
 * Fills a list row with one monster report: headline, time, loot, player, hit figures, monster
 * model and health bar. Awake sets the fixed captions and link handlers once; SetData writes
 * everything that changes with the report and can run again on the same row. The player's picture
 * and the model arrive through callbacks that hold the row weakly, since it may be gone by then.
 * Loot cells and the model are created as children, so the old ones are destroyed before new ones
 * are added.
 */
#include "game/social/reports/MonsterListItem.h"
#include "content/bundles/AssetOwner.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "core/widgets/LabelLayout.h"
#include "engine/Layers.h"
#include "engine/ReferenceMap.h"
#include "engine/Template.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/CityProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/march/MonsterProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/reports/MonsterContent.h"
#include "net/transport/NetIndicatorManager.h"
#include "ui/list/LinkButton.h"
#include "ui/widgets/RewardListItem.h"
#include "ui/widgets/ViewEvents.h"

namespace {

// Does nothing for a missing object or when the name gives a negative layer number.
void SetLayer(const std::shared_ptr<engine::SceneObject>& o, std::string_view name)
{
    if (const int layer = engine::Layers::NameToLayer(std::string(name)); o && layer >= 0)
        o->SetLayer(layer);
}

// The picture of a model: its child named "sprite", else its first child.
std::shared_ptr<engine::SceneObject> SpriteChild(const engine::SceneObject& model)
{
    for (const auto& child : model.Children())
        if (child && child->Name() == "sprite")
            return child;
    // Only direct children are searched. A model without children has no picture, and OnModel then
    // skips the scaling.
    return model.Children().empty() ? nullptr : model.Children().front();
}

}

void MonsterListItem::Awake()
{
    // A second run would add the link handlers again, and one click would then be handled twice.
    if (m_wired)
        return;
    m_wired = true;
    ViewEvents::SetText(lblTrophies, ZR::Translate("common.trophies"));
    // The background is sized from the caption's width, so the translated text has to be set
    // first.
    if (auto caption = lblTrophies.Get())
        if (auto bg = lblTrophiesBg.Get())
            bg->SetWidth(caption->Width() + TROPHIES_BG_MARGIN);
    ViewEvents::SetText(lblAttackTitle, ZR::Translate("dialgos.report.attacker.title"));
    ViewEvents::SetText(lblXp, ZR::Translate("common.xp") + ": ");
    ViewEvents::SetText(lblHitsTitle, ZR::Translate("common.hitslanded"));
    ViewEvents::SetText(lblStreak, ZR::Translate("common.streak"));
    ViewEvents::SetText(lblDefenderTitle, ZR::Translate("dialogs.report.defender.title"));
    std::weak_ptr<MonsterListItem> weak = std::static_pointer_cast<MonsterListItem>(shared_from_this());
    for (auto* link : { &linkCoord, &heroCoord })
        if (auto l = link->Get())
            l->OnLinkHandler.Add([weak](int x, int y, int kingdom) {
                if (auto self = weak.lock())
                    self->OnLinkHandler(x, y, kingdom);
            });
}

// The kingdom of the link is ignored; the map call gets -1 in its place.
void MonsterListItem::OnLinkHandler(int x, int y, int)
{
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(x, y, -1, true, nullptr);
}

void MonsterListItem::SetData(const std::shared_ptr<ZRClient::MonsterContent>& record)
{
    // Both are replaced even by null. In that case the method stops here, and the widgets keep
    // what they showed before.
    content = record;
    data = record;
    if (!record)
        return;
    // 1. and 2.
    ViewEvents::SetText(lblResType, record->title());
    // The link is placed 10 units after the headline, so the headline's text must be set before
    // its width is read. With the headline at x = -200 and a width of 150, the link goes to x =
    // -40; its y and z stay.
    if (auto link = linkCoord.Get()) {
        if (auto headline = lblResType.Get()) {
            const auto at = headline->Object()->LocalPosition();
            const auto was = link->Object()->LocalPosition();
            link->Object()->SetLocalPosition({ at.x + static_cast<float>(headline->Width()) + 10, was.y, was.z });
        }
        link->SetLinkText(record->x(), record->y(), -1);
    }
    // 3. and 4.
    ViewEvents::SetText(lblTime, record->formatTime());
    SetLoot();
    // 5.
    const auto player = PlayerProxy::Instance();
    std::weak_ptr<MonsterListItem> weak = std::static_pointer_cast<MonsterListItem>(shared_from_this());
    // The row may be destroyed before the texture arrives, and the texture may be null; in both
    // cases the picture is left as it is.
    PlayerProxy::loadIconTexture(player ? player->Avatar() : 0, this, [weak](std::shared_ptr<engine::Texture> texture) {
        auto self = weak.lock();
        if (self && texture)
            if (auto picture = self->ico_hero.Get())
                picture->SetMainTexture(std::move(texture));
    });
    ViewEvents::SetText(lblHeroName, record->PlayerName());
    if (auto link = heroCoord.Get()) {
        // These are the coordinates of the player's own city, while linkCoord above shows those in
        // the report. Without the proxy the link shows 0, 0.
        const auto city = CityProxy::Instance();
        link->SetLinkText(city ? city->City.xCoord : 0, city ? city->City.yCoord : 0, -1);
    }
    // 6. and 7.
    ViewEvents::SetText(lblXpNumber, "+" + ExtraMethods::FormatWithComma(record->xp()));
    Utils::ConnectLabel(lblXp.Get().get(), lblXpNumber.Get().get(), 0, false, 0);
    ViewEvents::SetText(lblNormalHit, record->normalHit());
    ViewEvents::SetText(lblCriticalHit, record->criticalHit());
    ViewEvents::SetText(lblAttack, record->attack());
    ViewEvents::SetText(lblAttackBuff, record->attackBuff());
    // 8.
    ShowModel();
    // 9.
    const float health = record->hppercent();
    ViewEvents::SetText(lblProgress, ZR::Translate("common.hp") + ": " + ZR::FormatF2(static_cast<double>(health * 100.f)) + "%");
    ViewEvents::SetText(lblPrecent, "-" + ZR::FormatF2(static_cast<double>(record->percent() * 100.f)) + "%");
    if (auto bar = progress.Get())
        bar->SetValue(health);
}

// Clears the old cells, then shows either the grid with one cell per reward or the label for no
// items. Clearing comes before every early return, so no path leaves another report's loot in the
// grid.
void MonsterListItem::SetLoot()
{
    auto g = grid.Get();
    // A refilled row shows the new report's loot only.
    if (g && g->Object())
        for (const auto& child : std::vector(g->Object()->Children()))
            engine::SceneObject::DestroyImmediate(child);
    rewardList = content ? content->rewardList() : std::vector<RewardPtr> {};
    if (!content || !content->hasLoot()) {
        ViewEvents::SetActive(lblNoLoot, true);
        ViewEvents::SetText(lblNoLoot, ZR::Translate("common.noitems"));
        ViewEvents::SetActive(grid, false);
        return;
    }
    ViewEvents::SetActive(lblNoLoot, false);
    ViewEvents::SetActive(grid, true);
    // Without a grid or a cell template no cells are made, but rewardList is already set.
    auto tmpl = itemTemplate.Get();
    if (!g || !tmpl || !tmpl->Object())
        return;
    for (const auto& reward : rewardList) {
        auto o = engine::SceneObject::Instantiate(*tmpl->Object(), g->ObjectPtr());
        // The copy is switched on explicitly, so the template itself can stay inactive.
        o->SetActive(true);
        o->SetLocalScale({ 1, 1, 1 });
        if (auto cell = o->GetComponent<RewardListItem>())
            cell->SetData(reward);
    }
    // Called once after the loop, when all cells are in place, rather than for each cell.
    g->Reposition();
}

// Shows a busy indicator on this row's own trigger while the model loads. Needs a non-null
// content, which SetData ensures by returning earlier for a null record.
void MonsterListItem::ShowModel()
{
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = _indicator.Get();
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->Mask = false;
    NetIndicatorManager::Instance().ShowIndicator(std::string(INDICATOR), busy);
    std::weak_ptr<MonsterListItem> weak = std::static_pointer_cast<MonsterListItem>(shared_from_this());
    MonsterProxy::loadAvatarAnimator(content->ico(), ZR::AssetBundles::AssetOwner(ObjectPtr()), nullptr,
        [weak](std::shared_ptr<engine::Template> model) {
            // Hidden before the row is checked, so the indicator also goes away when the row is
            // gone or no model came.
            NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR));
            if (auto self = weak.lock())
                self->OnModel(model);
        });
}

// Puts a copy of the loaded model into the holder. The previous model is removed before the null
// test, so a failed load leaves the holder empty and not with another monster in it.
void MonsterListItem::OnModel(const std::shared_ptr<engine::Template>& model)
{
    auto holder = monsterAvatar.Get();
    if (!holder)
        return;
    // A refilled row shows one model.
    for (const auto& child : std::vector(holder->Children()))
        engine::SceneObject::DestroyImmediate(child);
    if (!model)
        return;
    auto instance = engine::SceneObject::Instantiate(*model, holder);
    auto sprite = SpriteChild(*instance);
    SetLayer(sprite, "UI");
    instance->ResetTransform();
    instance->SetLocalEulerAngles({ 0, 0, 0 });
    // The scale goes to the picture child, not to the instance, whose own transform was reset just
    // above.
    if (sprite)
        sprite->SetLocalScale({ MODEL_SCALE, MODEL_SCALE, MODEL_SCALE });
    SetLayer(instance, "Monster");
}

// Runs the base class first, then passes this row's widget references through the map. The labels
// share one loop over their addresses, so a label added to the row belongs in that list.
void MonsterListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    for (auto* l : { &lblResType, &lblTime, &lblTrophies, &lblNoLoot, &lblAttackTitle, &lblHeroName, &lblXp, &lblXpNumber, &lblHitsTitle, &lblNormalHit,
             &lblCriticalHit, &lblStreak, &lblAttack, &lblAttackBuff, &lblDefenderTitle, &lblProgress, &lblPrecent })
        map.Remap(*l);
    map.Remap(linkCoord);
    map.Remap(heroCoord);
    map.Remap(lblTrophiesBg);
    map.Remap(grid);
    map.Remap(itemTemplate);
    map.Remap(_indicator);
    map.Remap(monsterAvatar);
    map.Remap(ico_hero);
    map.Remap(progress);
}
