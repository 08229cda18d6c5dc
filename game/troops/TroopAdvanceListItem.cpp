/*
 * Fills one row of the advanced training list and slides its statistics in and out. The base class
 * sets the record first; the texts and background follow at once, while the avatar arrives later
 * from the content bundles under a loading indicator. The information button is locked during a
 * slide and released by the tween's completion callback, which both directions share.
 */
#include "game/troops/TroopAdvanceListItem.h"
#include "content/bundles/Bundles.h"
#include "core/widgets/ButtonState.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/troops/TroopGroup.h"
#include "game/troops/TroopInfoPage.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include <typeinfo>

const engine::MethodTable& TroopAdvanceListItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<TroopAdvanceListItem>(TroopListItem::Methods(),
        { { "OnInfo", &TroopAdvanceListItem::OnInfo }, { "OnTweenComplete", &TroopAdvanceListItem::OnTweenComplete } });
    return t;
}

void TroopAdvanceListItem::RemapReferences(const engine::ReferenceMap& map)
{
    // The base remaps its own references; those added by this class are listed here, and a new
    // weak member needs a line too.
    TroopListItem::RemapReferences(map);
    map.Remap(page);
    map.Remap(lblDesc);
    map.Remap(tween);
    map.Remap(btnInfo);
    map.Remap(indicator);
}

void TroopAdvanceListItem::OnSetItemData(int index, const std::any& record)
{
    TroopListItem::OnSetItemData(index, record);
    // data is set by the base call above, so this test has to follow it; without a record the row
    // is left as the base made it.
    if (!data)
        return;
    auto picture = icon.Get();
    // Rows are reused, so the previous type's avatar is taken off before the new one has loaded.
    if (picture)
        picture->SetMainTexture(nullptr);
    if (auto panel = page.Get())
        panel->SetData(*data);
    if (auto label = lblDesc.Get())
        label->SetText(data->desc());

    // Serves both as asset name and as indicator key; HideIndicator below must get the same text
    // that ShowIndicator got.
    const std::string name = TroopGroup::AvatarName(data->type_id);
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = indicator;
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->Mask = true;
    busy->Depth = INDICATOR_DEPTH;
    NetIndicatorManager::Instance().ShowIndicator(name, busy);
    // The load may finish after the picture is gone. A weak reference lets the callback skip the
    // texture and still hide the indicator.
    const engine::Weak<engine::UITexture> target(picture);
    ZR::AssetBundles::Bundles::Instance().LoadAsset(ZR::AssetBundles::AssetOwner(shared_from_this()), name, typeid(engine::Texture2D),
        [target, name](const ZR::AssetBundles::AssetObject& object) {
            if (auto t = target.Get())
                t->SetMainTexture(object.As<engine::Texture2D>());
            NetIndicatorManager::Instance().HideIndicator(name);
        });

    auto background = picture && picture->Object() ? picture->Object()->Find("sprite") : nullptr;
    if (auto sprite = background ? background->GetComponent<engine::UISprite>() : nullptr) {
        if (data->CanTrain) {
            sprite->SetSpriteName("common_troopbg");
            // Rows count from 0, so the second, fourth and so on are tinted; white leaves the
            // sprite's own colours and clears a tint from earlier use.
            sprite->SetColor(index % 2 == 1 ? ODD_ROW_TINT : engine::Color { 1, 1, 1, 1 });
        } else {
            sprite->SetSpriteName("common_troopbg_gray");
        }
    }
}

void TroopAdvanceListItem::OnInfo()
{
    // Locked before the slide starts, so a second press cannot turn it round midway;
    // OnTweenComplete unlocks it.
    Utils::disabledButton(btnInfo.Get().get());
    auto slide = tween.Get();
    if (isOpen) {
        isOpen = false;
        if (slide)
            slide->PlayReverse();
    } else {
        isOpen = true;
        if (slide)
            slide->PlayForward();
    }
}

void TroopAdvanceListItem::OnTweenComplete() { Utils::enabledButton(btnInfo.Get().get()); }
