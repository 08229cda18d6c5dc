/*
 * Draws a player's castle from its cell record and runs its arrival animation. Show calls the base
 * class before it picks the level picture or the skin, places the title and settles what fog
 * hides. Skins load asynchronously, and skinRequest decides whether a finished load may still be
 * put on. The animation is tracked by isPlaying: play starts it, onCityTweenFinished sets two
 * timers, and citySmokeStop or reset ends it. Hide hands the object to MapCache, so the drawing
 * steps also switch off what an earlier castle left on.
 */
#include "game/map/MapCastleObj.h"
#include "core/logging/LoggedOnce.h"
#include "core/text/PlayerText.h"
#include "content/bundles/Bundles.h"
#include "content/sound/SoundManager.h"
#include "core/logging/ZRLog.h"
#include "core/records/ZRGameVO.h"
#include "core/text/TextCompose.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/city/CityProxy.h"
#include "game/map/CastleSlot.h"
#include "game/map/MapCache.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapNameColors.h"
#include "game/map/MapPictures.h"
#include "game/player/PlayerProxy.h"
#include "game/war/ThroneTitleIco.h"
#include "ui/widgets/ViewEvents.h"
#include <array>
#include <charconv>
#include <optional>

namespace {

constexpr std::string_view NAME = "City";
constexpr engine::Vector3 SAFETY_POSITION { 4.4f, 2, 1.2f };
constexpr engine::Vector3 SAFETY_SCALE { 256, 1, 256 };
constexpr std::string_view SKIN_PREFIX = "castle_skin_";
constexpr std::string_view TELEPORT_SOUND = "teleport";
constexpr float TRAIL_TIME = 0.25f;
// Must not be shorter than TRAIL_TIME: the smoke timer clears isPlaying, and reset does nothing
// once that is false, so a trail still running would be left alone.
constexpr float SMOKE_TIME = 1;

// Where the kingdom title sits above castles up to a level.
struct TitlePlace {
    int32_t upTo;
    float x, z;
};
// Sorted by upTo, as PlaceTitle takes the first row that fits: level 10 passes 6 and 9 and gets
// the row of 12, x 17.5 and z 128.9. The INT32_MAX row catches every level above 29.
constexpr std::array<TitlePlace, 9> TITLE_PLACES { {
    { 6, 6.1f, 103.6f },
    { 9, 16.6f, 118.4f },
    { 12, 17.5f, 128.9f },
    { 14, 16.6f, 115.8f },
    { 18, 17.5f, 139.4f },
    { 24, 6.2f, 125.5f },
    { 26, 4.5f, 133.3f },
    { 29, 5.4f, 141.1f },
    { INT32_MAX, 4.5f, 154.2f },
} };

// The level badge of the ordinary castles and of those above level 30.
struct BadgeLook {
    std::string_view sprite;
    engine::Vector3 position;
    int32_t width, height;
};
constexpr int32_t HIGH_LEVEL = 30;
constexpr BadgeLook BADGE_LOW { "ico_maplevelbg", { 0, 1, 0 }, 40, 48 };
constexpr BadgeLook BADGE_HIGH { "ico_maplevelbg2", { -3.9f, 1, 7 }, 40, 51 };
constexpr engine::Vector3 GROUP_LOW { -30.3f, 3, -52.8f };
constexpr engine::Vector3 GROUP_HIGH { -48.1f, 3, -58.7f };

// The whole text must be one number that fits 32 bits: "12" gives 12, while "", "12x" and
// "99999999999" give nothing.
std::optional<int32_t> ParseLevel(std::string_view text)
{
    int32_t value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// The levels a to b of an entry named "a-b"; nothing (and one error for that name) otherwise.
std::optional<std::pair<int32_t, int32_t>> LevelRangeOf(const std::string& name)
{
    // Splits at the first dash: "7-9" gives 7 and 9. In "7-9-11" the second part is "9-11", which
    // ParseLevel rejects.
    const auto dash = name.find('-');
    std::optional<int32_t> from, to;
    if (dash != std::string::npos) {
        from = ParseLevel(std::string_view(name).substr(0, dash));
        to = ParseLevel(std::string_view(name).substr(dash + 1));
    }
    if (from && to)
        return std::make_pair(*from, *to);
    static LoggedOnce<std::string> logged;
    if (logged.First(name))
        ZRLog::PrintfError("Castle animation " + name + " is not named by its levels a-b");
    return std::nullopt;
}

void Activate(const engine::Weak<engine::SceneObject>& part, bool on) { ViewEvents::SetActive(part, on); }

}

const engine::MethodTable& MapCastleObj::Methods() const
{
    // Built once, on top of the base class's entries. onCityTweenFinished passes two of these
    // names to Invoke as strings, so a renamed method needs both places changed.
    static const engine::MethodTable t = engine::MethodTable::Of<MapCastleObj>(MapDataObj::Methods(), {
        { "onCityTweenFinished", &MapCastleObj::onCityTweenFinished },
        { "cityTrailStop", &MapCastleObj::cityTrailStop },
        { "citySmokeStop", &MapCastleObj::citySmokeStop },
    });
    return t;
}

engine::SceneObject* MapCastleObj::CastleRoot() const
{
    auto slot = castle.Get();
    return slot ? slot->Object() : nullptr;
}

void MapCastleObj::Show(const std::shared_ptr<ZRClient::MapCellVO>& record, int32_t state)
{
    ViewEvents::SetActive(castle, true);
    ViewEvents::SetActive(badge, false);
    MapDataObj::Show(record, state);
    UpdateSkin();
    PlaceTitle();
    if (vo && (vo->IsView() || vo->HaveDragonView())) {
        // A castle without an owner name keeps no name of a castle this view showed before.
        if (!showName(MapTypeConstants::CITY))
            ViewEvents::SetActive(lblName, false);
    } else {
        // In fog the castle picture stays but the name, badge, protection and title go. This runs
        // after the base Show and so overrides what was switched on before.
        ViewEvents::SetActive(lblName, false);
        ViewEvents::SetActive(badge, false);
        ViewEvents::SetActive(safeMask, false);
        Activate(titleGroup, false);
    }
    ShowKingdomMarker();
    Activate(kingSafetyEffect, false);
}

void MapCastleObj::DisplayName()
{
    if (auto* o = Object())
        o->SetName(std::string(NAME));
}

// Starts from everything off, so a state that has ended leaves no trace. States 2 and 9 together
// light the fire and show title 9 - 6 = 3; with several title states the last one in the list
// stands.
void MapCastleObj::DisplayTexture()
{
    Activate(fire, false);
    ViewEvents::SetActive(safeMask, false);
    Activate(titleGroup, false);
    if (!vo || !vo->states)
        return;
    for (const int32_t s : *vo->states) {
        if (s == BURNING) {
            Activate(fire, true);
        } else if (s == PROTECT) {
            ShowSafetyMask(safeMask, MapPictures::SAFETY_TEXTURE, SAFETY_POSITION, SAFETY_SCALE);
        } else if (s >= FIRST_TITLE_STATE && s <= LAST_TITLE_STATE) {
            Activate(titleGroup, true);
            if (auto t = title.Get())
                t->SetThroneTitle(s - FIRST_TITLE_STATE);
        }
    }
}

void MapCastleObj::PlaceTitle()
{
    auto t = title.Get();
    if (!t || !t->Object() || !vo)
        return;
    for (const auto& place : TITLE_PLACES)
        if (vo->level <= place.upTo) {
            t->Object()->SetLocalPosition({ place.x, 0, place.z });
            return;
        }
}

void MapCastleObj::ShowKingdomMarker()
{
    auto player = PlayerProxy::Instance();
    auto city = CityProxy::Instance();
    // Without the player's own records there is no home kingdom to compare with.
    bool home = !vo || !player || !city;
    if (!home) {
        const int32_t homeKid = city->City.from_world_id;
        // Any one match keeps the marker off. With home kingdom 12, another player's castle from
        // 15 is marked while CurrentKid is 15, but not while it is 12.
        home = vo->playerId == player->playerId() || vo->from_world_id == homeKid || ZRGameVO::CurrentKid == homeKid;
    }
    Activate(kvkTag, !home);
}

// Chooses by the record alone: a skin above 0 replaces the level picture, otherwise the level
// picture returns and the skin is cleared. Both ways raise skinRequest, which drops any load still
// under way.
void MapCastleObj::UpdateSkin()
{
    if (vo && vo->skin > 0) {
        ChangeSkin(vo->skin);
        return;
    }
    const int32_t level = vo ? vo->level : 0;
    if (auto slot = castle.Get())
        slot->ShowLevel(level);
    ShowLevelAnimations(level);
    ClearSkinTexture();
    ViewEvents::SetActive(skin, false);
    setLevel();
}

// Shows at most one entry of each list, the first whose range holds the level, both ends included.
// At level 8, "7-9" wins over a later "8-12".
void MapCastleObj::ShowLevelAnimations(int32_t level)
{
    for (auto* list : { &flagAnis, &waterAnis, &effets }) {
        std::shared_ptr<engine::SceneObject> chosen;
        for (const auto& weak : *list) {
            auto entry = weak.Get();
            if (!entry)
                continue;
            // The scan goes on after a match so that later entries are switched off too. The
            // chosen one is switched on only after the loop.
            if (entry->ActiveSelf())
                entry->SetActive(false);
            if (chosen)
                continue;
            if (auto range = LevelRangeOf(entry->Name()); range && range->first <= level && level <= range->second)
                chosen = entry;
        }
        if (chosen)
            chosen->SetActive(true);
    }
}

void MapCastleObj::HideAnimations()
{
    for (auto* list : { &flagAnis, &waterAnis, &effets })
        for (const auto& entry : *list)
            Activate(entry, false);
}

void MapCastleObj::ClearSkinTexture()
{
    // A skin still on its way no longer lands.
    ++skinRequest;
    if (auto r = skin.Get())
        if (auto material = r->Material())
            material->SetMainTexture(nullptr);
}

void MapCastleObj::ChangeSkin(int32_t itemId)
{
    if (auto slot = castle.Get())
        slot->HideLevel();
    HideAnimations();
    ViewEvents::SetActive(skin, true);
    // Each load remembers its own number. If request 4 finishes after request 5 was made, 4 no
    // longer equals skinRequest and its texture is dropped, whatever order the loads end in.
    const int32_t request = ++skinRequest;
    // Held weakly so that the callback itself does not keep the view alive; a view gone or
    // destroyed by then is skipped.
    const std::weak_ptr<MapCastleObj> self = std::static_pointer_cast<MapCastleObj>(shared_from_this());
    ZR::AssetBundles::Bundles::Instance().LoadAsset(ZR::AssetBundles::AssetOwner(shared_from_this()), std::string(SKIN_PREFIX) + std::to_string(itemId),
        typeid(engine::Texture2D), [self, request](const ZR::AssetBundles::AssetObject& asset) {
            auto me = self.lock();
            auto texture = asset.As<engine::Texture2D>();
            if (!me || me->IsDestroyed() || me->skinRequest != request || !texture)
                return;
            if (auto r = me->skin.Get())
                if (auto material = r->Material())
                    material->SetMainTexture(texture);
        });
    setLevel();
}

void MapCastleObj::PriviewSkin(int32_t itemId) { ChangeSkin(itemId); }

// Enough to undo a preview, because PriviewSkin never writes the record that UpdateSkin reads
// again.
void MapCastleObj::CancelPreviewSkin() { UpdateSkin(); }

void MapCastleObj::setLevel()
{
    const int32_t level = vo ? vo->level : 0;
    const BadgeLook& look = level > HIGH_LEVEL ? BADGE_HIGH : BADGE_LOW;
    if (auto bg = levelBG.Get()) {
        bg->SetSpriteName(std::string(look.sprite));
        if (bg->Object())
            bg->Object()->SetLocalPosition(look.position);
        bg->SetDimensions(look.width, look.height);
    }
    if (auto group = lblGroup.Get())
        group->SetLocalPosition(level > HIGH_LEVEL || (vo && vo->skin > 0) ? GROUP_HIGH : GROUP_LOW);
}

bool MapCastleObj::showLevel(MapTypeConstants mapType)
{
    MapDataObj::showLevel(mapType);
    return true;
}

// On false the label is left as it was, so the caller has to hide it, as Show does.
bool MapCastleObj::showName(MapTypeConstants mapType)
{
    if (mapType == MapTypeConstants::NONE || mapType == MapTypeConstants::MONSTER || !vo || !vo->isCity())
        return false;
    const ZR::OutsideText owner = vo->playerName();
    auto label = lblName.Get();
    if (owner.empty() || !label)
        return false;
    if (auto* o = label->Object())
        o->SetActive(true);
    const bool own = vo->IsBySelfOccupy();
    MapNameColors::Apply(*label, own);
    if (vo->alliance_id <= 0) {
        label->SetText(owner.Markup());
        ViewEvents::SetActive(badge, false);
    } else {
        // Tag "ABC" and owner "Rook" read "(ABC)Rook". Both are text from outside and go through
        // Markup before they reach the label.
        label->SetText(Utils::AddBrackets(vo->alliance_tag.Markup(), owner.Markup()));
        ViewEvents::SetActive(badge, true);
        if (auto b = badge.Get())
            b->SetBadge(ZRClient::AllianceBadgeVO(vo->alliance_icon));
    }
    if (auto dot = flag.Get())
        dot->SetSpriteName(MapNameColors::RelationDot(own, vo->IsSameAlliance()));
    return true;
}

void MapCastleObj::UpdateColor(engine::Color color)
{
    // The tint goes to the picture the record calls for: the skin's material, or else the level
    // picture in the slot.
    if (vo && vo->skin >= 1) {
        if (auto r = skin.Get())
            if (auto material = r->Material())
                material->SetColor(color);
    } else if (auto slot = castle.Get()) {
        slot->UpdateColor(color);
    }
}

void MapCastleObj::Move(int32_t state, float, float height)
{
    auto* root = CastleRoot();
    if (!root || (state != 0 && state != 1))
        return;
    auto p = root->LocalPosition();
    // A relative step, applied at once: from z 10 with height 5, state 1 gives 15 and state 0
    // brings back 10. Calls must therefore come in pairs of equal height, or the castle drifts.
    p.z += state == 1 ? height : -height;
    root->SetLocalPosition(p);
}

void MapCastleObj::Hide()
{
    MapDataObj::Hide();
    ViewEvents::SetActive(lblName, false);
    ViewEvents::SetActive(badge, false);
    ViewEvents::SetActive(safeMask, false);
    Activate(titleGroup, false);
    Activate(fire, false);
    ClearSkinTexture();
    Activate(kvkTag, false);
    // Comes last, when the view has finished clearing its own parts.
    MapCache::Instance().DeSpawn(Object());
}

void MapCastleObj::play()
{
    auto tween = tweenPosition.Get();
    // The root goes to the tween's start before the trail is cleared and enabled; the other way
    // round, the trail would streak from the old place to the start.
    if (auto* root = CastleRoot(); root && tween)
        root->SetLocalPosition(tween->From);
    if (tween) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (auto trail = trailRenderer.Get()) {
        trail->Clear();
        trail->SetEnabled(true);
    }
    isPlaying = true;
}

void MapCastleObj::onCityTweenFinished()
{
    if (auto smoke = partical.Get(); smoke && !smoke->ActiveSelf())
        smoke->SetActive(true);
    // Both timers run from the tween's end. isPlaying stays true until the smoke timer fires, so
    // reset can still cut this phase short.
    Invoke("cityTrailStop", TRAIL_TIME);
    Invoke("citySmokeStop", SMOKE_TIME);
    if (auto* sounds = SoundManager::Find())
        sounds->PlaySound(TELEPORT_SOUND);
}

void MapCastleObj::cityTrailStop()
{
    if (auto trail = trailRenderer.Get())
        trail->SetEnabled(false);
}

void MapCastleObj::citySmokeStop()
{
    if (auto smoke = partical.Get(); smoke && smoke->ActiveSelf())
        smoke->SetActive(false);
    isPlaying = false;
}

void MapCastleObj::reset()
{
    if (!isPlaying)
        return;
    // Timers left pending would fire into a later play and cut off its trail and smoke.
    CancelInvoke();
    // The castle lands where it belongs rather than flying on into a view that shows another cell.
    if (auto tween = tweenPosition.Get(); tween && tween->Enabled()) {
        tween->Sample(1, true);
        tween->SetEnabled(false);
    }
    cityTrailStop();
    if (auto smoke = partical.Get())
        smoke->SetActive(false);
    isPlaying = false;
}
