/*
 * Launches single icons from a dialog towards a HUD widget and dresses the flown copy with a count
 * badge or a frame. An entry point first runs a set-up, which stores start, target and duration in
 * the members and schedules the sound; Fly then reads those members, and the helpers decorate the
 * widget it returns. That order matters, because Fly takes no positions of its own and would
 * otherwise repeat the previous flight's. A set-up that finds its HUD widget missing returns
 * false, and the entry point stops there.
 */
#include "game/hud/LevelUpCollectEffect.h"
#include "content/LanguageManager.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/IdText.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/hud/BottomLeft.h"
#include "game/hud/BottomRight.h"
#include "game/hud/Chrome.h"
#include "game/hud/ZRAvatar.h"
#include "game/hud/effects/FlyIcon.h"
#include "game/player/PlayerLevelupItem.h"
#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr float PLUS_BADGE_Y = -42;
constexpr int PLUS_BADGE_PADDING = 16, PLUS_BADGE_HEIGHT = 32;

// The value is empty as soon as one link from the HUD down to the button is missing, which the
// set-up reports as false.
std::optional<engine::Vector3> StoreButton()
{
    const auto hud = FlyEffect::HUD();
    const auto region = hud ? hud->bottomRight.Get() : nullptr;
    const auto store = region ? region->Object()->Find(LevelUpCollectEffect::STORE) : nullptr;
    return store ? std::optional(store->Position()) : std::nullopt;
}

std::optional<engine::Vector3> BookmarkListButton()
{
    const auto hud = FlyEffect::HUD();
    const auto region = hud ? hud->bottomLeft.Get() : nullptr;
    const auto button = region ? region->btnGpsList.Get() : nullptr;
    return button ? std::optional(button->Position()) : std::nullopt;
}

std::optional<engine::Vector3> AvatarIcon()
{
    const auto hud = FlyEffect::HUD();
    const auto avatar = hud ? hud->avatar.Get() : nullptr;
    const auto ico = avatar ? avatar->avatarIco.Get() : nullptr;
    return ico ? std::optional(ico->Object()->Position()) : std::nullopt;
}

std::shared_ptr<engine::Texture> TextureOf(const engine::SceneObject* ico)
{
    const auto widget = ico ? ico->GetComponent<engine::UITexture>() : nullptr;
    return widget ? widget->MainTexture() : nullptr;
}

void ShowChild(engine::SceneObject& parent, std::string_view name, bool shown)
{
    if (auto child = parent.Find(name))
        child->SetActive(shown);
}

// A badge label reads the same in a right-to-left language.
void SetBadgeText(engine::SceneObject& number, const std::string& text)
{
    number.SetActive(true);
    if (auto label = number.GetComponent<engine::UILabel>())
        label->SetText(text);
    if (LanguageManager::isGameLangRTL())
        number.SetLocalScale(engine::Vector3::One());
}

}

const engine::MethodTable& LevelUpCollectEffect::Methods() const
{
    // The set-up hands the same string to Invoke, so the name here and the one there must change
    // together.
    static const engine::MethodTable t = engine::MethodTable::Of<LevelUpCollectEffect>(FlyEffect::Methods(), { { "playSound", &LevelUpCollectEffect::playSound } });
    return t;
}

void LevelUpCollectEffect::playSound() { PlaySound("building_levelup"); }

// Shifts the pivot point by half the widget's size, scaled from widget units by the root scale.
// With a scale of 0.01, a 100 by 60 widget with a TopLeft pivot moves by +0.5 in x and -0.3 in y.
// An object without a widget has no size to correct for, so its plain position is returned.
engine::Vector3 LevelUpCollectEffect::getItemResPosition(const engine::SceneObject& ico)
{
    engine::Vector3 position = ico.Position();
    const auto widget = ico.GetComponent<engine::UIWidget>();
    if (!widget)
        return position;
    const float s = Utils::getChromeUIRootScale();
    const float halfWidth = s * static_cast<float>(widget->Width()) / 2;
    const float halfHeight = s * static_cast<float>(widget->Height()) / 2;
    using P = engine::UIWidget::Pivot;
    // One switch per axis, because a corner pivot needs both shifts; a centred pivot matches
    // neither and stays put.
    switch (widget->GetPivot()) {
    case P::TopLeft: case P::Left: case P::BottomLeft: position.x += halfWidth; break;
    case P::TopRight: case P::Right: case P::BottomRight: position.x -= halfWidth; break;
    default: break;
    }
    switch (widget->GetPivot()) {
    case P::TopLeft: case P::Top: case P::TopRight: position.y -= halfHeight; break;
    case P::BottomLeft: case P::Bottom: case P::BottomRight: position.y += halfHeight; break;
    default: break;
    }
    return position;
}

// The two frames exclude each other: showing one hides the other. The quality is read only when
// isItem is false, so item callers pass a 1 that has no effect.
void LevelUpCollectEffect::setIcoBg(engine::SceneObject& ico, bool isItem, int32_t quality)
{
    ShowChild(ico, "item_bg", isItem);
    const auto frame = ico.Find("equip_quality");
    if (!frame)
        return;
    frame->SetActive(!isItem);
    if (auto texture = frame->GetComponent<engine::UITexture>(); texture && !isItem)
        texture->SetColor(Utils::getQualityColor(quality));
}

void LevelUpCollectEffect::SetItemCount(engine::SceneObject& ico, int32_t count)
{
    // Returns before touching the badge, so its objects keep the state the flown icon came with.
    if (count == NO_COUNT)
        return;
    if (auto number = ico.Find("number"))
        SetBadgeText(*number, "x" + std::to_string(count));
    ShowChild(ico, "number_bg", true);
}

// Unlike SetItemCount this has no test for NO_COUNT, so the badge is shown whatever the count. It
// also hides the item frame and the "outside" child, leaving the bare icon with its badge.
void LevelUpCollectEffect::SetPlusCount(engine::SceneObject& ico, int32_t count)
{
    int labelWidth = 0;
    if (auto number = ico.Find("number")) {
        number->SetLocalPosition({ 0, PLUS_BADGE_Y, 0 });
        SetBadgeText(*number, "+" + std::to_string(count));
        // Read after the text is set, since the background is sized from it: a label 40 wide gets
        // a background of 56 by 32. Without a label the width stays 0 and only the padding of 16
        // is left.
        if (auto label = number->GetComponent<engine::UILabel>())
            labelWidth = label->Width();
    }
    if (auto bg = ico.Find("number_bg")) {
        bg->SetActive(true);
        bg->SetLocalPosition({ 0, PLUS_BADGE_Y, 0 });
        if (auto sprite = bg->GetComponent<engine::UISprite>()) {
            sprite->SetType(engine::UISprite::Type::Sliced);
            sprite->SetSpriteName("red_small_bg");
            sprite->SetDimensions(labelWidth + PLUS_BADGE_PADDING, PLUS_BADGE_HEIGHT);
        }
    }
    ShowChild(ico, "item_bg", false);
    ShowChild(ico, "outside", false);
}

void LevelUpCollectEffect::collectionItems(engine::Vector3 position, engine::Vector3 targetPos)
{
    resPos = position;
    desPos = targetPos;
    // The stretched duration is stored before the sound is scheduled from it. If getDuration gives
    // 1 second, the flight takes 1.2 and the sound is due 0.9 seconds after this call.
    duration = DURATION_FACTOR * getDuration(position, targetPos);
    Invoke("playSound", SOUND_AT * duration);
}

bool LevelUpCollectEffect::collectionItems(engine::Vector3 position, std::string_view targetName)
{
    const auto target = targetName == STORE ? StoreButton() : BookmarkListButton();
    // The start is stored even when there is no target, while desPos and duration still belong to
    // an earlier flight. Callers must therefore not go on to Fly after a false result.
    resPos = position;
    if (!target)
        return false;
    collectionItems(position, *target);
    return true;
}

bool LevelUpCollectEffect::collectionEquipment(engine::Vector3 position)
{
    const auto target = AvatarIcon();
    resPos = position;
    if (!target)
        return false;
    collectionItems(position, *target);
    return true;
}

// The sprite name decides which widget is used: a non-empty name returns the sprite's object, an
// empty one the texture's. Callers pass {} to fly a texture. The result can be null even though an
// icon was launched, so it is checked before any decoration.
engine::SceneObject* LevelUpCollectEffect::Fly(const std::string& spriteName, const std::shared_ptr<engine::Texture>& texture, float orthographicSize)
{
    const auto icon = collectResTween(resPos, desPos, duration, spriteName, texture, orthographicSize, 0, false, false, true, DELAY_SPACE);
    if (!icon)
        return nullptr;
    if (!spriteName.empty()) {
        const auto sprite = icon->sprite.Get();
        return sprite ? sprite->Object() : nullptr;
    }
    const auto picture = icon->texture.Get();
    return picture ? picture->Object() : nullptr;
}

void LevelUpCollectEffect::collectionItems(const PlayerLevelupItem& item)
{
    const auto icon = item.ico.Get();
    if (!icon)
        return;
    int32_t count = NO_COUNT;
    if (const auto label = item.number.Get()) {
        // The label shows the count with separators.
        std::string digits = label->Text();
        // A label reading "1,250" becomes "1250" and gives a count of 1250; a missing label or
        // text that does not parse leaves NO_COUNT.
        std::erase(digits, ',');
        count = ParseIdText(digits).value_or(NO_COUNT);
    }
    collectionItems(icon->Object(), count, LEVELUP_ORTHOGRAPHIC_SIZE);
}

void LevelUpCollectEffect::collectionItems(engine::SceneObject* ico, int32_t itemCount, float orthographicSize)
{
    // The null test must come first, as the second operand dereferences ico. That operand is also
    // the set-up itself, so passing this line means the flight's members are filled and the sound
    // is scheduled.
    if (!ico || !collectionItems(getItemResPosition(*ico), STORE))
        return;
    if (auto shown = Fly({}, TextureOf(ico), orthographicSize)) {
        setIcoBg(*shown, true, 1);
        SetItemCount(*shown, itemCount);
    }
}

void LevelUpCollectEffect::collectionItems(engine::Vector3 position, std::shared_ptr<engine::Texture> texture, int32_t itemCount, float orthographicSize)
{
    if (!collectionItems(position, STORE))
        return;
    // Only a texture is known here, not the cell it came from, so the frames are left untouched.
    if (auto shown = Fly({}, texture, orthographicSize))
        SetItemCount(*shown, itemCount);
}

void LevelUpCollectEffect::collectionItems(engine::Vector3 position, engine::Vector3 targetPosition, std::shared_ptr<engine::Texture> texture,
    int32_t itemCount, float orthographicSize)
{
    collectionItems(position, targetPosition);
    if (auto shown = Fly({}, texture, orthographicSize))
        SetItemCount(*shown, itemCount);
}

void LevelUpCollectEffect::collectionItems(engine::SceneObject* ico, engine::Vector3 targetPos, float orthographicSize)
{
    if (!ico)
        return;
    collectionItems(getItemResPosition(*ico), targetPos);
    if (auto shown = Fly({}, TextureOf(ico), orthographicSize))
        setIcoBg(*shown, true, 1);
}

void LevelUpCollectEffect::collectionItems(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName, int32_t itemCount,
    float orthographicSize)
{
    collectionItems(position, targetPos);
    if (auto shown = Fly(spriteName, nullptr, orthographicSize)) {
        setIcoBg(*shown, true, 1);
        SetItemCount(*shown, itemCount);
    }
}

void LevelUpCollectEffect::collectionResItems(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName, int32_t itemCount,
    float orthographicSize)
{
    collectionItems(position, targetPos);
    if (auto shown = Fly(spriteName, nullptr, orthographicSize))
        SetPlusCount(*shown, itemCount);
}

void LevelUpCollectEffect::collectionBookMarkIco(engine::SceneObject* ico, float orthographicSize)
{
    const auto sprite = ico ? ico->GetComponent<engine::UISprite>() : nullptr;
    // Any name other than STORE selects the bookmark list button, so this string only has to
    // differ from it.
    if (!sprite || !collectionItems(getItemResPosition(*ico), "bookmark"))
        return;
    if (auto shown = Fly(sprite->SpriteName(), nullptr, orthographicSize))
        setIcoBg(*shown, true, 1);
}

void LevelUpCollectEffect::collectionEquipment(engine::SceneObject* ico, int32_t quality, float orthographicSize)
{
    if (!ico || !collectionEquipment(getItemResPosition(*ico)))
        return;
    // False selects the quality frame, the one case here where the quality's colour is used.
    if (auto shown = Fly({}, TextureOf(ico), orthographicSize))
        setIcoBg(*shown, false, quality);
}
