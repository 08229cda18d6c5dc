/*
 * Fills and runs one recyclable tier row. initUI hooks the nested reward list to the row, and
 * initData then sets the look, asks for the monster model if the avatar changed, and folds the
 * rewards away. The model arrives later through a callback that checks the row still wants it
 * before ShowModel places it in front of the row's camera. Taps either fold open rewards, send the
 * tier up to the board, or show a toast with the castle level needed.
 */
#include "game/events/smallgame/SmallGameBoardItem.h"
#include "content/bundles/Bundles.h"
#include "content/tables/TroopTables.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/Layers.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenHeight.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "game/march/MonsterProxy.h"
#include "game/purchase/CastleLevelAchievementVO.h"
#include "game/purchase/IAPRewardItem.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"

const engine::MethodTable& SmallGameBoardItem::Methods() const
{
    // ShowRewards is listed because Invoke and CancelInvoke find it by this name.
    static const engine::MethodTable t = engine::MethodTable::Of<SmallGameBoardItem>(ViewListItem::Methods(),
        { { "onItemClick", &SmallGameBoardItem::onItemClick }, { "onRewardButtonClick", &SmallGameBoardItem::onRewardButtonClick },
            { "onRewardBGClick", &SmallGameBoardItem::onRewardBGClick }, { "ShowRewards", &SmallGameBoardItem::ShowRewards } });
    return t;
}

void SmallGameBoardItem::initUI()
{
    if (auto* o = Object())
        o->ResetTransform();
    auto list = rewardListView.Get();
    if (!list)
        return;
    // The list stores these callbacks, so a strong pointer in them would let the list keep its own
    // row alive. Once the row is gone they answer 0 rows and no item.
    const std::weak_ptr<SmallGameBoardItem> weak(std::static_pointer_cast<SmallGameBoardItem>(shared_from_this()));
    list->numOfRows = [weak](ZRListView& l) {
        auto self = weak.lock();
        return self ? self->GetTotal(l) : 0;
    };
    list->itemForRowAtIndexPath = [weak](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
        auto self = weak.lock();
        return self ? self->GetItems(l, index) : nullptr;
    };
}

void SmallGameBoardItem::initData(const std::shared_ptr<MonsterGameGDS>& record, int index, int depth)
{
    // Set before anything else because isUnlock reads vo further down. With a null record the tier
    // counts as locked and a tap sends nothing.
    vo = record;
    if (!record)
        return;
    if (auto name = lblName.Get())
        name->SetText(SmallGameProxy::GameBoardItemName(record->monster_type));
    const bool odd = index % 2 != 0;
    if (auto background = bg.Get())
        background->SetSpriteName(odd ? "historybtn" : "catalogbtn");
    const engine::Color colour = odd ? ODD_COLOR : EVEN_COLOR;
    if (auto sprite = sprEffect.Get())
        sprite->SetColor(colour);
    // The tween starts from the same colour the sprite was just given, so a recycled row does not
    // flash the other parity's colour.
    if (auto tween = twEffect.Get())
        tween->From = colour;
    // Gives each row's camera its own half-unit depth slice, so that neighbouring rows' slices
    // meet but do not overlap. Row 0 sees -10 to -9.5, row 1 sees -9.5 to -9, row 3 sees -8.5 to
    // -8.
    const float near = static_cast<float>(index) * 0.5f - 10;
    const float far = near + 0.5f;
    if (auto c = camera.Get()) {
        c->SetNearClipPlane(near);
        c->SetFarClipPlane(far);
    }
    const int32_t avatar = SmallGameProxy::getMonsterAvatar(record->monster_type);
    // A refill with the same avatar keeps the model already loaded or on its way.
    if (avatar != preAvatar) {
        // Loops over a copy of the child list, since destroying children may change the original
        // during the loop.
        if (auto anchor = monsterAvatar.Get())
            for (const auto& child : std::vector(anchor->Children()))
                engine::SceneObject::Destroy(child);
        const std::string key = "monster_level_" + std::to_string(index);
        auto busy = std::make_shared<NetIndicatorVO>();
        busy->trigger = _indicator;
        busy->POS = INDICATOR_POS::CUSTOM;
        busy->Mask = false;
        NetIndicatorManager::Instance().ShowIndicator(key, busy);
        const std::weak_ptr<SmallGameBoardItem> weak(std::static_pointer_cast<SmallGameBoardItem>(shared_from_this()));
        // A recycled row may want another avatar by the time the model arrives.
        MonsterProxy::loadAvatarAnimator(avatar, ZR::AssetBundles::AssetOwner(ObjectPtr()), nullptr,
            [weak, key, near, far, avatar](std::shared_ptr<engine::Template> model) {
                // Hidden before the checks below, so the indicator also goes away when the load
                // failed or the row has moved on.
                NetIndicatorManager::Instance().HideIndicator(key);
                auto row = weak.lock();
                // If the row asked for avatar 7 and was then refilled for 9, preAvatar is 9 and
                // the answer for 7 is dropped here.
                if (!row || row->IsDestroyed() || !model || row->preAvatar != avatar)
                    return;
                row->ShowModel(engine::SceneObject::Instantiate(*model), near, far);
            });
        preAvatar = avatar;
    }
    if (auto e = effect.Get())
        e->SetActive(false);
    if (auto energy = lblEnergyValue.Get())
        energy->SetText(ExtraMethods::FormatWithComma(record->cost_junior));
    const bool open = isUnlock();
    if (auto lock = itemLock.Get())
        lock->SetActive(!open);
    if (auto name = lblName.Get(); name && name->Object()) {
        // Both states write width, font size and x, so a recycled row keeps nothing of the other
        // state's layout; y and z are left as they were.
        name->SetWidth(open ? 240 : 188);
        name->SetFontSize(open ? 24 : 20);
        const auto at = name->Object()->LocalPosition();
        name->Object()->SetLocalPosition({ open ? 158.f : 171.f, at.y, at.z });
    }
    // Must come before ReloadData, which sizes the list through GetTotal and so through datas.
    datas = record->ParseRewardsDisplay();
    if (auto list = rewardListView.Get()) {
        if (list->panel.Get())
            list->panel.Get()->SetDepth(depth);
        list->ResetPosition();
        list->ReloadData();
    }
    // Puts the row straight back to its folded height without playing the tween, so a row reused
    // while unfolded starts closed.
    if (auto tween = tweenHeight.Get(); tween && tween->Object())
        if (auto widget = tween->Object()->GetComponent<engine::UIWidget>())
            widget->SetHeight(tween->From);
    if (auto r = rewards.Get())
        r->SetActive(false);
}

// Takes charge of a freshly made model: it ends up under the anchor, or is destroyed when the
// anchor is gone.
void SmallGameBoardItem::ShowModel(const std::shared_ptr<engine::SceneObject>& model, float near, float far)
{
    auto anchor = monsterAvatar.Get();
    if (!anchor) {
        engine::SceneObject::Destroy(model);
        return;
    }
    // Two loads of the same avatar can both pass the caller's check, as when a row goes from 7 to
    // 9 and back to 7. The second model then replaces the first instead of joining it.
    for (const auto& child : std::vector(anchor->Children()))
        engine::SceneObject::Destroy(child);
    model->SetParent(anchor->shared_from_this(), false);
    model->ResetTransform();
    float scale = Utils::getChromeUIRootScale();
    // Guards the division below.
    if (scale == 0)
        scale = 1;
    const auto at = model->LocalPosition();
    // Local y becomes the negated middle of the clip slice, divided by the root scale to turn it
    // into local units. For row 0 at scale 1 that is -0.5 * (-10 - 9.5) = 9.75.
    model->SetLocalPosition({ at.x, -0.5f * (near + far) / scale, at.z });
    // A negative result means no such layer exists, and the model then keeps its own.
    if (const int layer = engine::Layers::NameToLayer("Monster"); layer >= 0)
        model->SetLayerRecursively(layer);
}

bool SmallGameBoardItem::isUnlock() const { return vo && ZRClient::CastleLevelAchievementVO::CurrentCastleLevel() >= vo->unlock_level; }

void SmallGameBoardItem::onItemClick()
{
    // While the rewards are open a tap only folds them, whether or not the tier is unlocked.
    if (auto r = rewards.Get(); r && r->ActiveSelf()) {
        onRewardBGClick();
        return;
    }
    if (!vo)
        return;
    if (isUnlock()) {
        // Looked up by name on the parents; SmallGameBoard answers it through its method table.
        if (auto* o = Object())
            o->SendMessageUpwards("clickSmallGameBoardItem", vo);
        return;
    }
    if (auto toasts = ToasterProxy::Instance())
        toasts->ShowToaster(ZR::Translate("toaster.unlock.dungeon.level", { { "level", std::to_string(vo->unlock_level) } }), "common_tanhao", 0);
}

void SmallGameBoardItem::onRewardButtonClick()
{
    if (auto tween = tweenHeight.Get())
        tween->PlayForward();
    // The list appears 0.3 seconds after the row starts to grow, not at once in a row that is
    // still folded.
    Invoke("ShowRewards", 0.3f);
}

void SmallGameBoardItem::ShowRewards()
{
    if (auto r = rewards.Get())
        r->SetActive(true);
}

void SmallGameBoardItem::onRewardBGClick()
{
    // Without this, folding within the 0.3 second delay would let the pending ShowRewards switch
    // the list back on.
    CancelInvoke("ShowRewards");
    if (auto r = rewards.Get())
        r->SetActive(false);
    if (auto tween = tweenHeight.Get())
        tween->PlayReverse();
}

void SmallGameBoardItem::clearData()
{
    datas.clear();
    if (auto list = rewardListView.Get())
        list->ReloadData();
}

std::shared_ptr<IListItem> SmallGameBoardItem::GetItems(ZRListView& list, int index)
{
    auto tmpl = listItem.Get();
    if (!tmpl)
        return nullptr;
    // Reuses a retired tile before cloning the template, so scrolling does not keep creating
    // tiles.
    std::shared_ptr<IListItem> row = list.DequeueReusableItem(std::string(IAPRewardItem::TYPE_NAME));
    if (!row)
        row = list.CreateNewItem(std::static_pointer_cast<IListItem>(tmpl));
    if (auto tile = std::dynamic_pointer_cast<IAPRewardItem>(row); tile && index >= 0 && static_cast<size_t>(index) < datas.size())
        tile->setItem(datas[static_cast<size_t>(index)], index, false);
    return row;
}

void SmallGameBoardItem::OnDestroy()
{
    // Drops a pending ShowRewards and empties the reward list before the base class tears the row
    // down.
    CancelInvoke();
    clearData();
    ViewListItem::OnDestroy();
}

void SmallGameBoardItem::RemapReferences(const engine::ReferenceMap& map)
{
    // Each weak widget field of the row has a line here after the base call; a new one needs its
    // own, or a cloned row could still point at the template's widget.
    ViewListItem::RemapReferences(map);
    map.Remap(monsterAvatar);
    map.Remap(camera);
    map.Remap(bg);
    map.Remap(sprEffect);
    map.Remap(twEffect);
    map.Remap(lblName);
    map.Remap(lblEnergyValue);
    map.Remap(spEnergy);
    map.Remap(itemLock);
    map.Remap(rewards);
    map.Remap(rewardListView);
    map.Remap(listItem);
    map.Remap(tweenHeight);
    map.Remap(effect);
    map.Remap(_indicator);
}
