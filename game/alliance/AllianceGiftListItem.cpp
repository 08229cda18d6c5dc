/*
 * Draws one gift entry and runs its countdown. SetData copies the gift in and picks one of three
 * states, with opened taking precedence over expired: an opened gift shows its reward, the other
 * two show the chest picture, and an open one also updates its remaining time every second.
 * Entries are filled again for other gifts, so SetData stops the old timer and sets each state's
 * widgets anew. Presses go out through one of two handlers, chosen by whether the gift has been
 * opened.
 */
#include "game/alliance/AllianceGiftListItem.h"
#include "core/reward/DisplayLookups.h"
#include "core/reward/RewardParseData.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Material.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {
constexpr std::string_view GIFT_POINT_SPRITE = "common_giftpoint";
constexpr int GIFT_POINT_SIZE = 100;

void SetShown(const std::shared_ptr<engine::SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}
}

const engine::MethodTable& AllianceGiftListItem::Methods() const
{
    // UpdateTime is listed because the timer calls it by name; this text has to match the one
    // given to InvokeRepeating and CancelInvoke.
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceGiftListItem>(
        ViewListItem::Methods(), { { "OnClickButton", &AllianceGiftListItem::OnClickButton }, { "UpdateTime", &AllianceGiftListItem::UpdateTime } });
    return table;
}

void AllianceGiftListItem::Awake()
{
    ViewEvents::SetText(lblExpired, ZR::Translate("common.expired"));
    ViewEvents::SetText(lblEnding, ZR::Translate("common.ending"));
    if (auto sprite = spriteIcon.Get())
        SetShown(sprite->ObjectPtr(), false);
    // Copies of the row share the template's material; each entry greys its own icon.
    if (auto picture = icon.Get(); picture && picture->GetMaterial())
        picture->SetMaterial(std::make_shared<engine::Material>(*picture->GetMaterial()));
}

// Stops the repeating countdown, so it does not outlive the entry.
void AllianceGiftListItem::OnDestroy() { CancelInvoke(); }

void AllianceGiftListItem::SetData(const std::any& value)
{
    // Anything but a GiftItem leaves the entry exactly as it was, with its old gift and timer.
    const auto* entry = std::any_cast<GiftItem>(&value);
    if (!entry)
        return;
    ViewListItem::SetData(value);
    gift = *entry;
    hasGift = true;
    if (auto b = button.Get())
        b->SetIsEnabled(true);
    ViewEvents::SetText(lblName, gift.ItemName());
    // The entry may still be counting down for an earlier gift; the timer is started again below
    // just for a gift that can still be opened.
    CancelInvoke("UpdateTime");
    const bool opened = gift.HaveOpen();
    const bool expired = gift.IsExpired();
    if (auto label = lblExpired.Get())
        SetShown(label->ObjectPtr(), expired && !opened);
    if (auto label = lblContent.Get())
        SetShown(label->ObjectPtr(), opened);
    for (const auto& label : { lblTime.Get(), lblEnding.Get() })
        if (label)
            SetShown(label->ObjectPtr(), !opened && !expired);
    std::string_view look = opened ? CLEAR_LOOK : expired ? NO_LOOK : OPEN_LOOK;
    if (auto b = button.Get())
        b->SetNormalSprite(std::string(look));
    ViewEvents::SetText(lblButton, ZR::Translate(opened ? "common.clear" : expired ? "common.view" : "common.open"));
    if (opened) {
        ViewEvents::SetText(lblContent, gift.Desc());
        // Cleared first, because a reused entry may hold the frame of an earlier gift and just
        // some rewards set a new one.
        if (auto frame = qualityFrame.Get())
            frame->SetMainTexture(nullptr);
        const RewardParseData reward = gift.GetRwardIco();
        const bool texture = reward.isTexture.value_or(false);
        if (auto picture = icon.Get())
            SetShown(picture->ObjectPtr(), texture);
        if (auto sprite = spriteIcon.Get())
            SetShown(sprite->ObjectPtr(), !texture);
        if (texture) {
            // The picture may finish loading after the entry is gone, so the callback holds the
            // widget weakly and checks it.
            engine::Weak<engine::UITexture> target = icon;
            Utils::LoadRewardTexture(reward.type, reward.icon, [target](std::shared_ptr<engine::Texture> t) {
                if (auto picture = target.Get())
                    picture->SetMainTexture(std::move(t));
            }, this);
            if (const auto* item = std::any_cast<ItemPtr>(&reward.item); item && *item && reward.type == 1)
                if (auto frame = qualityFrame.Get()) {
                    frame->SetMainTexture(ItemProxy::loadIcoBGTexture(**item));
                    frame->SetColor(Utils::getQualityColor((*item)->quality()));
                }
        } else if (auto sprite = spriteIcon.Get()) {
            const auto* name = std::any_cast<std::string>(&reward.icon);
            // An icon that holds no string gives an empty sprite name, and not a leftover from the
            // previous reward.
            sprite->SetSpriteName(name ? *name : std::string());
            if (name && *name == GIFT_POINT_SPRITE)
                sprite->SetDimensions(GIFT_POINT_SIZE, GIFT_POINT_SIZE);
            else
                sprite->MakePixelPerfect();
        }
    } else {
        ShowChest();
        if (!expired) {
            // Called once directly, since the first repeat comes a second later and the label
            // would show old text until then.
            UpdateTime();
            InvokeRepeating("UpdateTime", 1, 1);
        }
    }
    DrawGrey();
}

// Used for expired gifts as well as open ones. It undoes the sprite view that an opened gift may
// have left in this entry.
void AllianceGiftListItem::ShowChest()
{
    if (auto sprite = spriteIcon.Get())
        SetShown(sprite->ObjectPtr(), false);
    if (auto picture = icon.Get())
        SetShown(picture->ObjectPtr(), true);
    engine::Weak<engine::UITexture> target = icon;
    gift.SetItemIco([target](std::shared_ptr<engine::Texture> t) {
        if (auto picture = target.Get())
            picture->SetMainTexture(std::move(t));
    }, this);
    if (auto frame = qualityFrame.Get(); frame && gift.item) {
        frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*gift.item));
        frame->SetColor(Utils::getQualityColor(gift.item->quality()));
    }
}

void AllianceGiftListItem::DrawGrey()
{
    auto picture = icon.Get();
    if (!picture)
        return;
    auto material = picture->GetMaterial();
    if (material && material->HasProperty("_isGray"))
        material->SetInt("_isGray", hasGift && gift.IsExpired() ? 0 : 1);
}

void AllianceGiftListItem::UpdateTime()
{
    const int32_t left = gift.leftTime();
    // Below one second the timer stops itself and the label keeps its last text.
    if (left < 1) {
        CancelInvoke("UpdateTime");
        DrawGrey();
        return;
    }
    ViewEvents::SetText(lblTime, Formatter::FormatTime(left, false));
}

void AllianceGiftListItem::OnClickButton()
{
    if (!hasGift)
        return;
    // The state is read at the press, not taken from the button's look. An expired gift that was
    // never opened goes to OpenHandler too.
    const Handler& handler = gift.HaveOpen() ? ClearHandler : OpenHandler;
    if (handler)
        handler(*this, button);
}

// Points a copied entry at its own widgets. A widget reference added to the class has to be added
// here as well, or the copy would keep the template's.
void AllianceGiftListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(icon);
    map.Remap(qualityFrame);
    map.Remap(spriteIcon);
    map.Remap(lblName);
    map.Remap(lblButton);
    map.Remap(lblExpired);
    map.Remap(lblEnding);
    map.Remap(lblTime);
    map.Remap(lblContent);
    map.Remap(button);
}
