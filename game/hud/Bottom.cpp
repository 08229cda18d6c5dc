/*
 * Drives the bottom bar: it writes coordinates and arrow, switches its groups on and off, and runs
 * the loading mark. The mark is the one part with state over time: showLoading holds the latest
 * wish and isLoading says that the first turn is still running. A request to hide during that turn
 * waits for its end, so the mark does not just flicker. Awake must run before the mark is used,
 * because it stores the place the search group returns to.
 */
#include "game/hud/Bottom.h"
#include "ui/widgets/ViewEvents.h"
#include "content/LanguageManager.h"
#include "core/map/CoordUtils.h"
#include "core/records/ZRGameVO.h"
#include "core/scene/SceneState.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "game/city/CityProxy.h"
#include "game/social/chat/BottomChatView.h"
#include "game/mainscene/SceneProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>

namespace {

bool Shown(const engine::Weak<engine::SceneObject>& w)
{
    auto o = w.Get();
    return o && o->ActiveSelf();
}

}

void Bottom::Awake()
{
    // The arrow's parent is mirrored, not the arrow, whose own rotation UpdateArrow sets.
    if (LanguageManager::isGameLangRTL())
        if (auto a = arrow.Get())
            if (auto* parent = a->Parent())
                parent->SetLocalScale({ -1, 1, 1 });
    ViewEvents::SetActive(quest, false);
    // Read before ShowMapLoading can move the group away; HideLoading restores exactly this
    // position.
    if (auto search = mapSearch.Get())
        searchMapPos = search->LocalPosition();
}

void Bottom::OnDestroy()
{
    // The later spin loops without end, so it has to be stopped by hand.
    if (auto mark = loading.Get())
        engine::Tweens::Kill(mark);
}

const engine::MethodTable& Bottom::Methods() const
{
    static const engine::MethodTable t =
        engine::MethodTable::Of<Bottom>(Component::Methods(), { { "OnSearch", &Bottom::OnSearch }, { "OnArrow", &Bottom::OnArrow } });
    return t;
}

void Bottom::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(arrowGroup);
    map.Remap(arrow);
    map.Remap(bookmark);
    map.Remap(lblCoord);
    map.Remap(lblDistance);
    map.Remap(loading);
    map.Remap(mapSearch);
    map.Remap(quest);
    map.Remap(bottemChatView);
}

// Hiding works in any scene, showing only in the city; elsewhere a request to show is ignored and
// changes nothing.
void Bottom::SetQuestVisible(bool visible)
{
    if (!visible)
        ViewEvents::SetActive(quest, false);
    else if (CurrentScene::state == SceneState::CITY)
        ViewEvents::SetActive(quest, true);
}

void Bottom::SetBookMark(bool visible)
{
    auto group = bookmark.Get();
    // Nothing happens when the group is already in the wanted state, so its search button is
    // switched only together with a real change.
    if (!group || group->ActiveSelf() == visible)
        return;
    group->SetActive(visible);
    if (auto search = group->Find("btnSearch"))
        search->SetActive(visible);
}

void Bottom::SetWorldXY(int32_t kid, int32_t x, int32_t y)
{
    worldX = x;
    worldY = y;
    // Coordinates under the player's own kid are written as x and y; for another one the kid is
    // put in front. The raw x and y are kept for OnSearch.
    if (auto label = lblCoord.Get())
        label->SetText(kid == ZRGameVO::kid ? CoordUtils::FormatCoord2D(x, y) : CoordUtils::FormatCoord3D(kid, x, y));
}

bool Bottom::arrowVisible() const { return Shown(arrowGroup); }

void Bottom::arrowVisible(bool visible) { ViewEvents::SetActive(arrowGroup, visible); }

void Bottom::UpdateArrow(float degrees, int32_t distance, engine::Vector3)
{
    if (auto a = arrow.Get())
        a->SetLocalEulerAngles({ 0, 0, degrees });
    if (auto label = lblDistance.Get())
        label->SetText(std::to_string(distance) + "km");
}

void Bottom::ShowMapLoading(bool show)
{
    showLoading = show;
    auto mark = loading.Get();
    if (!mark)
        return;
    if (show) {
        mark->SetActive(true);
        if (auto search = mapSearch.Get()) {
            auto at = search->LocalPosition();
            // The group is moved out of view instead of being switched off, so it stays active; x
            // and z are kept.
            search->SetLocalPosition({ at.x, OUT_OF_SIGHT, at.z });
        }
        // A second call to show restarts the first turn; the old tween must go, or both would
        // rotate the mark.
        engine::Tweens::Kill(mark);
        isLoading = true;
        engine::Weak<Bottom> me(std::static_pointer_cast<Bottom>(shared_from_this()));
        auto turn = engine::Tweens::LocalRotate(mark, { 0, 0, angle }, time, engine::RotateMode::Beyond360);
        turn->SetRelative(true);
        turn->SetEase(engine::Ease::Linear);
        turn->OnComplete([me] {
            if (auto bottom = me.Get())
                bottom->OnFirstTurnEnd();
        });
        return;
    }
    // The first turn is still running: showLoading is already false, and OnFirstTurnEnd will act
    // on it. Shown at 0 s and hidden at 0.3 s, the mark stays until 0.8 s.
    if (isLoading)
        return;
    HideLoading();
}

// Decides after the first turn by the latest wish: hide the mark now or let it spin on.
void Bottom::OnFirstTurnEnd()
{
    isLoading = false;
    auto mark = loading.Get();
    if (!mark)
        return;
    if (!showLoading) {
        HideLoading();
        return;
    }
    auto spin = engine::Tweens::LocalRotate(mark, { 0, 0, angle }, time, engine::RotateMode::Beyond360);
    spin->SetRelative(true);
    spin->SetEase(engine::Ease::Linear);
    // Incremental adds each step to the one before, so the mark keeps turning instead of jumping
    // back after every 119.9 degrees.
    spin->SetLoops(-1, engine::LoopType::Incremental);
}

void Bottom::HideLoading()
{
    if (auto mark = loading.Get()) {
        engine::Tweens::Kill(mark);
        mark->SetActive(false);
    }
    if (auto search = mapSearch.Get())
        search->SetLocalPosition(searchMapPos);
}

void Bottom::OnSearch()
{
    // Opens the search dialog with the last coordinates given to SetWorldXY, or 0, 0 before the
    // first call.
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::SEARCH_MAP_DIALOG), std::string(ContentID::SEARCH_MAP), engine::Vector2 { static_cast<float>(worldX), static_cast<float>(worldY) },
            std::string(WindowStyle::POP_SMALL_WINDOW));
}

void Bottom::OnArrow()
{
    auto city = CityProxy::Instance();
    auto scene = SceneProxy::Instance();
    // Goes to the player's own castle, the place the arrow points at.
    if (city && scene)
        scene->GoToMap(city->City.xCoord, city->City.yCoord, ZRGameVO::kid, false, nullptr);
}
