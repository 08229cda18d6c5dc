/*
 * Lets the player pick a portrait: it collects the numbered icons, frames the selected one, loads
 * its animation as a preview and reports the choice to an ancestor object by message. SelectAvatar
 * is the centre, reached from show and from icon clicks; it calls Preview when the number changes.
 * Loading finishes in a callback, so the icon buttons stay disabled meanwhile and a result that is
 * no longer wanted is destroyed. The number 0 stands for no portrait throughout.
 */
#include "game/player/ChangePlayerAvatarListView.h"
#include "content/bundles/Bundles.h"
#include "core/logging/ZRLog.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/player/AvatarRenderOrder.h"
#include "game/player/PlayerProxy.h"
#include <charconv>

namespace {

// The portrait number an icon object is named by; nothing for another name.
std::optional<int32_t> NumberOf(const std::string& name)
{
    int32_t value = 0;
    const auto* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, value);
    // The whole name must be a number that fits: "12" gives 12, while "12a", an empty name or a
    // number too large for int32_t gives nothing.
    if (name.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

}

const engine::MethodTable& ChangePlayerAvatarListView::Methods() const
{
    // Makes the click handlers reachable by name, on top of the base component's. The table is
    // static, so it is built on the first call and shared by all views.
    static const engine::MethodTable t = engine::MethodTable::Of<ChangePlayerAvatarListView>(Component::Methods(),
        { { "clickIcon", &ChangePlayerAvatarListView::clickIcon }, { "clickOK", &ChangePlayerAvatarListView::clickOK },
            { "clickClose", &ChangePlayerAvatarListView::clickClose } });
    return t;
}

int32_t ChangePlayerAvatarListView::PlayerAvatar() const
{
    const auto player = PlayerProxy::Instance();
    return player ? player->Avatar() : 0;
}

// Fills three containers that belong together: icoIds maps a portrait number to an index, valid in
// both icoTextures and icoSelects. Children without a texture or with a name that is no number get
// no entry.
void ChangePlayerAvatarListView::InitUI()
{
    isInitUI = true;
    auto root = icos.Get();
    if (!root)
        return;
    for (const auto& child : root->Children()) {
        const auto picture = child->GetComponent<engine::UITexture>();
        if (!picture)
            continue;
        const auto number = NumberOf(child->Name());
        if (!number) {
            ZRLog::PrintfWarning("ChangePlayerAvatarListView: portrait icon \"" + child->Name() + "\" is not named by a number; skipped");
            continue;
        }
        // Held weakly, since the icon may be gone by the time its texture arrives.
        const engine::Weak<engine::UITexture> target(picture);
        PlayerProxy::loadIconTexture(*number, this, [target](std::shared_ptr<engine::Texture> texture) {
            if (auto t = target.Get())
                t->SetMainTexture(std::move(texture));
        });
        auto select = child->Find("select");
        if (select)
            select->SetActive(false);
        // The size before the insertion is the new entry's index, so this must come before
        // emplace_back: the first icon gets 0.
        icoIds[*number] = icoTextures.size();
        icoTextures.emplace_back(picture);
        // Added even when the icon has no "select" child; skipping it would shift the indexes of
        // the icons after it.
        icoSelects.emplace_back(select);
    }
}

void ChangePlayerAvatarListView::show()
{
    if (!isInitUI)
        InitUI();
    if (auto* o = Object())
        o->SetActive(true);
    // Each opening goes back to the player's own portrait and drops a choice that was not
    // confirmed.
    SelectAvatar(PlayerAvatar());
}

void ChangePlayerAvatarListView::hide()
{
    if (auto* o = Object())
        o->SetActive(false);
}

bool ChangePlayerAvatarListView::isShow() const
{
    const auto* o = Object();
    return o && o->ActiveSelf();
}

void ChangePlayerAvatarListView::SelectAvatar(int32_t number)
{
    // Switches one icon's frame; a number without an icon, such as a portrait not offered here, is
    // ignored.
    const auto frame = [this](int32_t id, bool on) {
        const auto it = icoIds.find(id);
        if (it == icoIds.end())
            return;
        if (auto select = icoSelects[it->second].Get())
            select->SetActive(on);
    };
    if (currentId != 0)
        frame(currentId, false);
    // Choosing the selected portrait again keeps its preview and loads nothing; its frame is only
    // switched off and on again.
    if (number != currentId) {
        currentId = number;
        Preview();
    }
    frame(currentId, true);
}

void ChangePlayerAvatarListView::Preview()
{
    if (auto picture = avatarTexture.Get())
        picture->SetMainTexture(nullptr);
    avatar = currentId;
    SetButtonsEnabled(false);
    if (avatar != preAvatar) {
        // The previous animation's asset is released under the previous number, so this must
        // happen before preAvatar is updated below. The owner passed is the parent of the preview
        // picture, the same as in OnDestroy.
        if (preAvatar != 0)
            if (auto picture = avatarTexture.Get(); picture && picture->Object())
                ZR::AssetBundles::Bundles::Instance().UnloadAsset(std::string(PlayerProxy::ANIMATED_AVATAR_KEY_PREFIX) + std::to_string(preAvatar),
                    typeid(engine::Template), ZR::AssetBundles::AssetOwner(picture->Object()->ParentPtr()));
        if (auto old = animation.Get())
            engine::SceneObject::DestroyImmediate(old);
        animation = {};
        engine::Weak<ChangePlayerAvatarListView> me(std::static_pointer_cast<ChangePlayerAvatarListView>(shared_from_this()));
        const int32_t wanted = avatar;
        PlayerProxy::LoadHeroAvatarAnimated(avatar, indictor.Get(), avatarTexture.Get(), PREVIEW_AT, PREVIEW_SCALE,
            [me, wanted](const std::shared_ptr<engine::SceneObject>& placed) {
                // The view may be destroyed, or another portrait chosen, before the load ends. If
                // 5 is selected while 3 is loading, the callback for 3 finds avatar == 5 and
                // destroys its object, leaving the buttons to the callback for 5.
                auto view = me.Get();
                if (!view || view->avatar != wanted) {
                    engine::SceneObject::DestroyImmediate(placed);
                    return;
                }
                view->animation = placed;
                view->SetButtonsEnabled(true);
                // Makes the next LateUpdate assign the draw order to the new animation, even
                // though the panel's start has not changed.
                view->avatarRenderQueue = 0;
            },
            std::string(INDICATOR), std::string(LAYER));
        preAvatar = avatar;
    } else {
        // The animation of this portrait is already placed.
        SetButtonsEnabled(true);
    }
    // Confirming is offered only for a portrait other than the player's present one.
    if (auto ok = okButton.Get())
        ok->SetActive(currentId != PlayerAvatar());
}

void ChangePlayerAvatarListView::SetButtonsEnabled(bool enabled)
{
    for (const auto& picture : icoTextures)
        if (auto p = picture.Get())
            if (auto* o = p->Object())
                if (auto button = o->GetComponent<engine::UIButton>())
                    button->SetIsEnabled(enabled);
}

// False as soon as one icon's button is disabled; icons without a button do not count, and with no
// icons the result is true.
bool ChangePlayerAvatarListView::ButtonsEnabled() const
{
    for (const auto& picture : icoTextures)
        if (auto p = picture.Get())
            if (auto* o = p->Object())
                if (auto button = o->GetComponent<engine::UIButton>(); button && !button->IsEnabled())
                    return false;
    return true;
}

void ChangePlayerAvatarListView::clickIcon()
{
    // The one handler serves all icons, so the icon clicked is told by the name of the current
    // button's object.
    auto* button = engine::UIButton::Current();
    if (button && button->Object())
        clickIconNamed(button->Object()->Name());
}

void ChangePlayerAvatarListView::clickIconNamed(const std::string& name)
{
    if (const auto number = NumberOf(name))
        SelectAvatar(*number);
    else
        ZRLog::PrintfWarning("ChangePlayerAvatarListView: no portrait named \"" + name + "\"");
}

// The view does not change the player itself; it sends the number upwards, and only if it differs
// from the present portrait.
void ChangePlayerAvatarListView::clickOK()
{
    if (currentId != PlayerAvatar())
        if (auto* o = Object())
            o->SendMessageUpwards("clickChangePlayerAvatar", currentId);
}

void ChangePlayerAvatarListView::clickClose()
{
    if (auto* o = Object())
        o->SendMessageUpwards("clickChangePlayerAvatarClose");
}

void ChangePlayerAvatarListView::LateUpdate()
{
    if (!isShow())
        return;
    // The local pointer keeps the animation alive during the call. With none placed, the call
    // returns early and keeps the remembered value.
    auto placed = animation.Get();
    OrderAvatarRenderQueue(placed.get(), avatarWidget.Get().get(), avatarRenderQueue);
}

void ChangePlayerAvatarListView::OnDestroy()
{
    // preAvatar is the number last requested for the preview, so this releases the one asset that
    // Preview has not released yet.
    if (preAvatar != 0)
        if (auto picture = avatarTexture.Get(); picture && picture->Object())
            ZR::AssetBundles::Bundles::Instance().UnloadAsset(std::string(PlayerProxy::ANIMATED_AVATAR_KEY_PREFIX) + std::to_string(preAvatar),
                typeid(engine::Template), ZR::AssetBundles::AssetOwner(picture->Object()->ParentPtr()));
}
