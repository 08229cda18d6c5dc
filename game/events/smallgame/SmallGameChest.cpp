/*
 * Runs a chest from its closed, wobbling state to its opened look with an item or a bomb. initData
 * and InitCloseChest reset it with a ready picture, while setData shows a given state and puts off
 * the icon load for a moment. loadTexture uses icoPath both to skip a picture already shown and to
 * reject late answers. Update wobbles only closed chests in mode 0, starting from resPos, and a
 * tap sends the index upwards or, once open, shows the item's tooltip.
 */
#include "game/events/smallgame/SmallGameChest.h"
#include "content/LanguageManager.h"
#include "core/reward/DisplayLookups.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/Random.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "ui/widgets/UIItemTip.h"
#include <cmath>

namespace {

// Seconds between setData and the icon load. Each setData cancels the wait before it, so a chest
// refilled quickly loads only the last picture.
constexpr float LOAD_DELAY = 0.05f;
constexpr float WOBBLE_LENGTH = 0.06f;
// Added once per Update, not scaled by frame time. A full swing covers 2 * 0.06 = 0.12, which is
// 60 updates.
constexpr float WOBBLE_STEP = 0.002f;

void SetActive(const engine::Weak<engine::SceneObject>& o, bool on)
{
    if (auto obj = o.Get())
        obj->SetActive(on);
}

template <typename W>
void SetShown(const engine::Weak<W>& w, bool on)
{
    if (auto c = w.Get(); c && c->Object())
        c->Object()->SetActive(on);
}

float PingPong(float t, float length)
{
    if (length <= 0)
        return 0;
    const float span = 2 * length;
    float r = std::fmod(t, span);
    if (r < 0)
        r += span;
    return r <= length ? r : span - r;
}

}

const engine::MethodTable& SmallGameChest::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SmallGameChest>(ViewListItem::Methods(),
        { { "LoadPending", &SmallGameChest::LoadPending }, { "OnClickSmallGameChest", &SmallGameChest::OnClickSmallGameChest } });
    return t;
}

void SmallGameChest::initData(int32_t at, int32_t chestMode, const std::shared_ptr<engine::Texture>& closedPicture)
{
    InitCloseChest(at, chestMode, closedPicture);
    if (auto* o = Object()) {
        o->SetName(std::to_string(at));
        // Takes the position the chest has right now as its resting place, so it must be standing
        // there when initData is called.
        resPos = o->LocalPosition();
    }
    // A small offset that makes chests differ from each other: a Value() of 0.9 gives 0.4 * 0.01 =
    // 0.004.
    random = (engine::Random::Value() - 0.5f) * 0.01f;
}

void SmallGameChest::InitCloseChest(int32_t at, int32_t chestMode, const std::shared_ptr<engine::Texture>& closedPicture)
{
    itemID = 0;
    number = 0;
    isOpen = false;
    index = at;
    mode = chestMode;
    if (closedPicture) {
        if (auto icon = ico.Get())
            icon->SetMainTexture(closedPicture);
        // Recorded along with the picture, so a later setData for a closed chest finds the path
        // unchanged and loads nothing. With no picture both icon and path stay.
        icoPath = GiftMonsterTexturePath();
    }
    CloseLook();
}

void SmallGameChest::CloseLook()
{
    SetActive(cross, false);
    SetActive(goNumber, false);
    SetActive(goFrame, false);
    SetActive(goBomb, false);
    SetActive(goSelect, false);
    SetShown(quality, false);
}

void SmallGameChest::setData(int32_t at, int32_t item, int32_t count, int32_t chestMode, bool open, bool collected)
{
    index = at;
    itemID = item;
    number = count;
    mode = chestMode;
    isOpen = open;
    // The pending path and flag are overwritten below, so only one delayed load may be waiting at
    // a time.
    CancelInvoke("LoadPending");
    if (!open) {
        m_pendingPath = GiftMonsterTexturePath();
        m_pendingItem = false;
        Invoke("LoadPending", LOAD_DELAY);
        CloseLook();
        return;
    }
    // The id in decimal is the icon's key. A bomb becomes "-1", which loadTexture turns into an
    // empty icon.
    m_pendingPath = std::to_string(item);
    m_pendingItem = true;
    Invoke("LoadPending", LOAD_DELAY);
    if (item == BOMB) {
        SetActive(goFrame, false);
        SetActive(goNumber, false);
        SetActive(goBomb, true);
        SetActive(goSelect, false);
        SetShown(quality, false);
    } else {
        SetActive(goFrame, true);
        SetActive(goBomb, false);
        SetActive(goNumber, count > 0);
        if (count > 0)
            if (auto label = lblNumber.Get()) {
                // The text goes in first because the badge is sized from the label's width: 40
                // wide at font size 20 gives 66, at other sizes 64.
                label->SetText(std::to_string(count));
                auto badge = goNumber.Get();
                auto bg = badge ? badge->Find("bg") : nullptr;
                if (auto sprite = bg ? bg->GetComponent<engine::UISprite>() : nullptr)
                    sprite->SetWidth(label->Width() + (label->FontSize() == 20 ? 26 : 24));
                if (LanguageManager::isGameLangRTL() && label->Object())
                    label->Object()->SetLocalScale({ 1, 1, 1 });
            }
        SetActive(goSelect, collected);
        auto background = ItemProxy::loadIcoBGTexture(item);
        // Also hides a background left from an earlier item when this one has none.
        SetShown(quality, background != nullptr);
        if (auto q = quality.Get(); q && background) {
            q->SetMainTexture(background);
            q->SetColor(Utils::getQualityColor(ZRClient::ItemVO(item, count).quality()));
        }
    }
    SetActive(cross, !collected);
    if (auto* o = Object()) {
        // Update stops touching the chest once isOpen is set, so the last wobble offset and
        // stretch are undone here.
        o->SetLocalScale({ 1, 1, 1 });
        o->SetLocalPosition(resPos);
    }
}

void SmallGameChest::LoadPending() { loadTexture(m_pendingPath, m_pendingItem); }

void SmallGameChest::loadTexture(const std::string& path, bool isItem)
{
    // Covers pictures still loading as well as those shown, because icoPath is set when the load
    // starts.
    if (icoPath && *icoPath == path)
        return;
    auto icon = ico.Get();
    auto items = ItemProxy::Instance();
    // Must be set before the load begins, since put compares it with its own path and drops the
    // picture if they differ.
    icoPath = path;
    const std::weak_ptr<SmallGameChest> weak(std::static_pointer_cast<SmallGameChest>(shared_from_this()));
    // A recycled chest may show another picture by the time a load answers.
    auto put = [weak, path](std::shared_ptr<engine::Texture> picture) {
        auto chest = weak.lock();
        if (!chest || chest->IsDestroyed() || chest->icoPath != path)
            return;
        if (auto i = chest->ico.Get())
            i->SetMainTexture(std::move(picture));
    };
    // A closed picture's path is used as it stands; an item goes through its icon name, looked up
    // by itemID, which setData keeps in step with the path.
    if (!isItem) {
        if (items)
            items->loadItemIconTexture2D(path, put, this);
    } else if (path == "-1") {
        if (icon)
            icon->SetMainTexture(nullptr);
    } else if (const std::string name = ItemProxy::getItemIconName(itemID); !name.empty() && items) {
        items->loadItemIconTexture2D("Textures/Item/" + name, put, this);
    }
    // Mirrors the icon horizontally for right-to-left languages.
    if (icon && icon->Object() && LanguageManager::isGameLangRTL())
        icon->Object()->SetLocalScale({ -1, 1, 1 });
}

void SmallGameChest::disableButton()
{
    if (auto* o = Object())
        Utils::disabledButton(o->GetComponent<engine::UIButton>().get());
}

void SmallGameChest::enableButton()
{
    if (auto* o = Object())
        Utils::enabledButton(o->GetComponent<engine::UIButton>().get());
}

void SmallGameChest::playAnimation()
{
    auto icon = ico.Get();
    auto tween = icon && icon->Object() ? icon->Object()->GetComponent<engine::TweenScale>() : nullptr;
    if (!tween)
        return;
    // The tween writes the scale itself, so its ends need a negative x too or the mirrored icon
    // would flip back. The sign checks leave ends that are already mirrored alone.
    if (LanguageManager::isGameLangRTL()) {
        if (tween->From.x > 0)
            tween->From = { -0.3f, 0.3f, 1 };
        if (tween->To.x > 0)
            tween->To = { -1, 1, 1 };
    }
    // Rewinds first, so the animation plays in full each time it is called.
    tween->ResetToBeginning();
    tween->Duration = 0.2f;
    tween->PlayForward();
}

void SmallGameChest::Update()
{
    if (isOpen || mode != 0)
        return;
    auto* o = Object();
    if (!o)
        return;
    const float t = PingPong(time, WOBBLE_LENGTH);
    const auto at = o->LocalPosition();
    // Works from resPos, so x never drifts: t from 0 to 0.06 moves it from -1.5 to +1.5, with
    // random adding a little.
    o->SetLocalPosition({ resPos.x - 1.5f + t * 50 + random * 10, at.y, at.z });
    const auto scale = o->LocalScale();
    // At t = 0.06 the chest is 1.012 wide and 1.048 high before random, so it mostly stretches
    // upwards.
    o->SetLocalScale({ 1 + t * 0.2f + random, 1 + t * 0.8f + random, scale.z });
    time += WOBBLE_STEP;
}

void SmallGameChest::OnClickSmallGameChest()
{
    if (isOpen) {
        ShowTooltip();
        return;
    }
    if (auto* o = Object())
        o->SendMessageUpwards("ClickSmallGameChest", index);
}

void SmallGameChest::ShowTooltip()
{
    auto game = SmallGameProxy::Instance();
    // An id below 1 is a bomb or an empty chest, which have nothing to describe. The tip is also
    // held back while the current monster's reward list has entries.
    if (!game || !game->isCanAttackMonster() || itemID < 1)
        return;
    auto icon = ico.Get();
    if (!icon || !icon->Object())
        return;
    auto point = icon->Object()->Position();
    // Lifts the point by half the icon's height, scaled to world units; a height of 80 adds 40
    // times the root scale.
    point.y += static_cast<float>(icon->Height()) * 0.5f * Utils::getChromeUIRootScale();
    engine::Camera* camera = engine::UICamera::CurrentCamera();
    // Declared outside the block so the camera found for the layer stays alive while the raw
    // pointer is used.
    std::shared_ptr<engine::Camera> layerCamera;
    if (!camera) {
        layerCamera = engine::Camera::FindForLayer(icon->Object()->Layer());
        camera = layerCamera.get();
    }
    if (!camera)
        return;
    const auto screen = camera->WorldToScreenPoint(point);
    UIItemTip::Show(ItemProxy::getItemName(itemID), ItemProxy::getItemDesc(itemID), 0, screen.x, screen.y, screen.z, false, nullptr);
}

void SmallGameChest::OnDestroy()
{
    CancelInvoke();
    ViewListItem::OnDestroy();
}

void SmallGameChest::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(ico);
    map.Remap(cross);
    map.Remap(lblNumber);
    map.Remap(goNumber);
    map.Remap(goFrame);
    map.Remap(goBomb);
    map.Remap(goSelect);
    map.Remap(quality);
}
