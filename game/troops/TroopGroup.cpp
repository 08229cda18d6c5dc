/*
 * Swaps the large avatar when another troop type is chosen. If a picture is showing, SetData
 * starts the fade out, its end clears the picture and loads the new avatar, and the loaded avatar
 * fades in; with no picture or no tween it loads straight away. The current record in vo decides
 * what is loaded and which replies still count, and m_loaded names the one texture to give back.
 */
#include "game/troops/TroopGroup.h"
#include "content/bundles/Bundles.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include <typeinfo>
#include <utility>

const engine::MethodTable& TroopGroup::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<TroopGroup>(Component::Methods(), { { "OnTweenFinished", &TroopGroup::OnTweenFinished } });
    return t;
}

void TroopGroup::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(indictor);
    map.Remap(img);
    map.Remap(platform);
    map.Remap(lblDesc);
    map.Remap(tween);
}

void TroopGroup::Awake()
{
    // A tween that is already assigned is used as it stands; only one found here on the picture
    // gets its finish callback from this method.
    if (tween.Get())
        return;
    if (auto picture = img.Get(); picture && picture->Object())
        if (auto fade = picture->Object()->GetComponent<engine::TweenAlpha>()) {
            tween = fade;
            fade->SetOnFinished(std::static_pointer_cast<engine::Component>(shared_from_this()), "OnTweenFinished");
        }
}

void TroopGroup::OnDestroy()
{
    // Gives back the one use that LoadAvatar recorded; an empty name means nothing was requested.
    if (!m_loaded.empty())
        ZR::AssetBundles::Bundles::Instance().UnloadAsset(m_loaded, typeid(engine::Texture2D), ZR::AssetBundles::AssetOwner(shared_from_this()), true);
    m_loaded.clear();
}

void TroopGroup::SetData(const ZRClient::TroopPtr& troop)
{
    // Set before any fade, so if the type changes again during a fade out, OnTweenFinished loads
    // the latest one.
    vo = troop;
    if (!vo)
        return;
    auto picture = img.Get();
    auto fade = tween.Get();
    // Forward is the fade out, reverse the fade in. The description below changes at once and does
    // not wait for either.
    if (picture && picture->MainTexture() && fade)
        fade->PlayForward();
    else
        LoadAvatar([this] { FadeIn(); });
    if (auto label = lblDesc.Get())
        label->SetText(vo->desc());
}

void TroopGroup::OnTweenFinished()
{
    auto fade = tween.Get();
    // The fade in ends here too. Without the direction test it would clear the picture it had just
    // shown and load it again, over and over.
    if (!fade || fade->GetDirection() != engine::UITweener::Direction::Forward)
        return;
    if (auto picture = img.Get())
        picture->SetMainTexture(nullptr);
    LoadAvatar([this] { FadeIn(); });
}

void TroopGroup::FadeIn()
{
    if (auto fade = tween.Get())
        fade->PlayReverse();
}

void TroopGroup::LoadAvatar(std::function<void()> then)
{
    if (!vo)
        return;
    const std::string name = AvatarName(vo->type_id);
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = indictor;
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->Mask = false;
    NetIndicatorManager::Instance().ShowIndicator(std::string(INDICATOR), busy);
    auto& bundles = ZR::AssetBundles::Bundles::Instance();
    const ZR::AssetBundles::AssetOwner owner(shared_from_this());
    // One use at a time: the previous type's avatar goes back.
    if (!m_loaded.empty() && m_loaded != name)
        bundles.UnloadAsset(m_loaded, typeid(engine::Texture2D), owner);
    // Recorded before the load is requested, so a group destroyed while waiting still gives the
    // texture back.
    m_loaded = name;
    // The callback holds the group weakly. The function in then captures a bare this, which is
    // valid because it runs only after self.Get() has returned the group.
    const engine::Weak<TroopGroup> self(std::static_pointer_cast<TroopGroup>(shared_from_this()));
    bundles.LoadAsset(owner, name, typeid(engine::Texture2D), [self, name, then = std::move(then)](const ZR::AssetBundles::AssetObject& object) {
        auto group = self.Get();
        // A reply for type 101 that arrives after 102 was chosen compares two different names and
        // is dropped. It returns before hiding the indicator, as the newer load still shows it.
        if (!group || !group->vo || AvatarName(group->vo->type_id) != name)
            return;
        NetIndicatorManager::Instance().HideIndicator(std::string(INDICATOR));
        auto picture = group->img.Get();
        if (picture)
            picture->SetMainTexture(object.As<engine::Texture2D>());
        if (auto stand = group->platform.Get())
            stand->SetActive(true);
        // The picture's parent is moved, not the picture itself; chariots stand 44 units lower
        // than the others.
        if (picture && picture->Object())
            if (auto* parent = picture->Object()->Parent())
                parent->SetLocalPosition(group->vo->TroopType() == TroopTypeConstants::CHARIOT ? CHARIOT_AT : OTHERS_AT);
        if (then)
            then();
    });
}
