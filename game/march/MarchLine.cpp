/*
 * Draws a march as a line between two map points and moves its troop group along it by server
 * time. Create lays out the line and the troops, then UpdatePositionAndDuration plans the way:
 * GetScaleDuration splits it at the throne area, GetPercent finds how far the march has come, and
 * TweenPosition builds the movement. Update plans again when the record's end time changes. These
 * steps share sides, duration and the throne times, which GetScaleDuration sets, so it must run
 * before the other two.
 */
#include "game/march/MarchLine.h"
#include "core/logging/ZRLog.h"
#include "core/map/MapGeometry.h"
#include "core/mvc/Facade.h"
#include "core/time/Settings.h"
#include "core/utils/IdText.h"
#include "core/utils/RoundToInt.h"
#include "engine/Application.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapProxy.h"
#include "game/map/MapTypeConstants.h"
#include "game/map/MapVO.h"
#include "game/march/ClickMarchLineNotication.h"
#include "game/march/MarchConstants.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchProxy.h"
#include "game/march/MarchSubType.h"
#include "game/troops/TroopProxy.h"
#include "game/troops/TroopVO.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One repeat of the line texture covers lineImgHeight units, so length times this value is the
// number of repeats.
constexpr float UV_UNIT = 1.0f / MarchLine::lineImgHeight;
constexpr float LINE_WIDTH = 32;
const engine::Color GREEN { 0, 1, 0, 1 };
const engine::Color RED { 1, 0, 0, 1 };

// A quotient that is not a number counts as 1.
double Fraction(double q) { return std::isfinite(q) ? q : 1.0; }

MapCoord CellOf(const MapLayout& layout, engine::Vector3 position)
{
    const auto cell = layout.PixelToMapCoord(position);
    return MapCoord(cell[0], cell[1]);
}

}

const engine::MethodTable& MarchLine::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<MarchLine>(Component::Methods(), { { "OnClick", &MarchLine::OnClick }, { "AttackEnd", &MarchLine::AttackEnd } });
    return t;
}

void MarchLine::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(line);
    map.Remap(obj3d);
    map.Remap(imageGroup);
    for (auto* part : { &soldiersArmoreds, &soldiersHorses, &soldiersArchers, &soldiersChariots, &soldierWalkingGroup, &heroWalkingGroup,
             &spyWalkingGroup, &gatherWalkingGroup, &tradeWalkingGroup, &dragonWalkingGroup, &dragonAttackingGroup, &dragon,
             &soldierAttackingGroup, &heroAttackingGroup, &attackEffectPrefab })
        map.Remap(*part);
}

// Over the throne area the factor reads higher: 1.8 becomes 2. It drives the texture scroll and
// the pace of RevealModels; the tween does not use it, since its legs take their seconds from the
// planned times.
float MarchLine::speed() const { return IsCenterLand(currentPos) ? _speed / 0.9f : _speed; }

// Kept from 1 to 3, with a value that is not finite counting as 1, so RevealModels can divide by
// what is set here.
void MarchLine::speed(float value) { _speed = std::isfinite(value) ? std::clamp(value, 1.0f, 3.0f) : 1.0f; }

// The range is checked before the conversion, because casting a double that does not fit int32 is
// undefined in C++. With floor, 7.9 gives 7; without it, RoundToInt decides. Only the first bad
// value of a view is logged, while each one gives 0.
int32_t MarchLine::WholeSeconds(double value, bool floor) const
{
    const double whole = floor ? std::floor(value) : value;
    if (!std::isfinite(whole) || whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max()) {
        if (!m_conversionLogged)
            ZRLog::PrintfError("MarchLine: " + std::to_string(value) + " s is no time in whole seconds; 0 taken");
        m_conversionLogged = true;
        return 0;
    }
    return floor ? static_cast<int32_t>(whole) : ZR::RoundToInt(whole);
}

void MarchLine::Create(std::shared_ptr<ZRClient::MarchLineVO> record)
{
    marchline = std::move(record);
    if (!marchline)
        return;
    // The layout has to be in place before the pixel positions below are taken from it.
    if (auto map = MapProxy::Instance())
        layout = map->Layout();
    start = layout.MapCoordToPixel1(marchline->startWorldX(), marchline->startWorldY());
    end = layout.MapCoordToPixel1(marchline->endWorldX(), marchline->endWorldY());
    uvScaleX = (end - start).Magnitude() * UV_UNIT;
    DrawLine();
    CreateTroops();
    SetLineColor();
    UpdatePositionAndDuration();
    // Set last on purpose: UpdatePositionAndDuration reads isInited to tell a first plan from a
    // later one. Set earlier, it would make the first plan begin at currentPos instead of start.
    isInited = true;
}

void MarchLine::DrawLine()
{
    auto renderer = line.Get();
    if (!renderer)
        return;
    renderer->SetPositionCount(2);
    renderer->SetPosition(0, start);
    renderer->SetPosition(1, end);
    renderer->SetStartWidth(LINE_WIDTH);
    renderer->SetEndWidth(LINE_WIDTH);
    if (auto material = renderer->Material()) {
        material->SetMainTextureScale({ uvScaleX, 1 });
        // Shifts the texture so that a repeat ends exactly at the target. A scale of 5.25 gives an
        // offset of -0.25, and the coordinate at the end point is 5.25 - 0.25 = 5.
        material->SetMainTextureOffset({ std::floor(uvScaleX) - uvScaleX, 0 });
    }
}

void MarchLine::SetLineColor()
{
    auto renderer = line.Get();
    if (!renderer || !marchline)
        return;
    engine::Color color = engine::Color::White();
    // The friendly test comes first, so green wins if both apply; a march that fits neither stays
    // white.
    if (marchline->self() || marchline->isSameAlliance())
        color = GREEN;
    else if (marchline->attackSelf() || marchline->attackAlliance())
        color = RED;
    renderer->SetStartColor(color);
    renderer->SetEndColor(color);
}

bool MarchLine::IsCenterLand(engine::Vector3 position) const
{
    // A plan without throne sides never counts as being over the throne area, whatever the cell.
    if (sides.empty())
        return false;
    const auto cell = layout.PixelToMapCoord(position);
    return MapProxy::IsIceAndFire(Utils::NormalizeIndex(cell[0], 800), Utils::NormalizeIndex(cell[1], 800));
}

// Travel time by kind of march, before any speed-up. The order of the tests matters: a return from
// a monster uses the monster time even without troops, and only other returns without troops fall
// to the scout time. The record must be there, as it is read without a check.
int32_t MarchLine::GetNormalDuration() const
{
    const auto& r = *marchline;
    using S = MarchSubType;
    const ZRClient::MapCellVO target(r.endX, r.endY, r.kid);
    const bool fromMonster = r.target_objtype == static_cast<int32_t>(MapTypeConstants::MONSTER);
    if ((MarchKinds::Is(r.march_type, S::ATTACK) || MarchKinds::Is(r.march_type, S::BACK)) && fromMonster)
        return MarchProxy::GetAttackMonsterTime(target, r.startX, r.startY);
    if ((MarchKinds::Is(r.march_type, S::BACK) && r.troops.empty()) || MarchKinds::Is(r.march_type, S::SPY))
        return MarchProxy::GetScoutTime(target, r.startX, r.startY);
    MarchProxy::Troops troops;
    for (const auto& [key, count] : r.troops) {
        const auto id = ParseIdText(key);
        auto troop = id ? TroopProxy::GetTroopVOById(*id) : nullptr;
        // A troop the unit table lacks has no speed to march at.
        if (troop && troop->unitGDS())
            troops.push_back(std::move(troop));
    }
    return MarchProxy::GetTroopMarchTime(target, r.startX, r.startY, troops, r.march_type);
}

void MarchLine::UpdatePositionAndDuration()
{
    if (!marchline)
        return;
    // A first plan covers the whole way, from start at speed_t; a later one covers the rest, from
    // currentPos at the present second.
    endTime = marchline->end_time;
    const bool built = isInited;
    const int32_t now = Settings::ServerTime();
    startTime = built ? now : marchline->speed_t;
    startPixelPos = built ? currentPos : start;
    // The time the march would normally still need, over the time it has, is the speed factor.
    // With start_time 1000, a normal duration of 600, startTime 1100 and endTime 1350 this is 500
    // / 250 = 2. Equal start and end times divide by zero, which Fraction turns into 1.
    const double planned = static_cast<double>(marchline->start_time) + GetNormalDuration() - startTime;
    speed(static_cast<float>(Fraction(planned / (static_cast<double>(endTime) - startTime))));
    const MapCoord endCell(marchline->endWorldX(), marchline->endWorldY());
    duration = GetScaleDuration(startTime, endTime, CellOf(layout, startPixelPos), endCell);
    if (!built) {
        // The view may be created in the middle of a march, so the group is first put where the
        // march stands now.
        percent = GetPercent(startTime);
        UpdateTroopPosition(percent);
    }
    if (auto group = imageGroup.Get()) {
        engine::Tweens::Kill(group);
        // On a first plan this is the start of the way, not the present place; TweenPosition puts
        // the group back at currentPos before it adds any leg.
        group->SetLocalPosition(startPixelPos);
    }
    if (m_tween)
        m_tween->Kill();
    m_tween.reset();
    if (built) {
        TweenPosition(startPixelPos, end, startTime, endTime);
    } else {
        // The values so far describe the whole way and were needed for GetPercent. The tween runs
        // only from now on, so duration, sides and throne times are worked out again from
        // currentPos.
        duration = GetScaleDuration(now, endTime, CellOf(layout, currentPos), endCell);
        TweenPosition(currentPos, end, now, endTime);
    }
}

// Splits the way into c cells before the throne area, f inside and d after it, where an inside
// cell takes g times as long. With c 10, f 4, d 6, g 5 and a span of 72 seconds, x is 72 / 36 = 2
// seconds a cell. The throne part then lasts from T0 + 20 to T0 + 60, and the result is 2 * 20 =
// 40: the time as if no cell were slow.
int32_t MarchLine::GetScaleDuration(int32_t T0, int32_t T1, MapCoord S, MapCoord E)
{
    sides = ZRClient::MapVO::GetThroneSides(S, E);
    int32_t c = S.Distance(E), f = 0, d = 0;
    // With a single side the throne part counts as one cell.
    if (sides.size() == 1) {
        c = S.Distance(sides[0]);
        f = 1;
        d = sides[0].Distance(E);
    } else if (sides.size() >= 2) {
        c = S.Distance(sides[0]);
        f = sides[0].Distance(sides[1]);
        d = sides[1].Distance(E);
    }
    const double g = MarchConstants::GET_THRONE_BASE_PER_TILE(1);
    const double span = static_cast<double>(T1) - T0;
    // Without a throne part the span itself is the duration, and both throne times go to 0 so that
    // none stay from an earlier plan.
    if (sides.empty()) {
        throneStartTime = throneEndTime = 0;
        return WholeSeconds(span, false);
    }
    const double x = span / (static_cast<double>(c) + d + f * g);
    const int32_t result = WholeSeconds(x * (static_cast<double>(c) + d + f), false);
    throneStartTime = WholeSeconds(static_cast<double>(T0) + WholeSeconds(x * c, false), false);
    throneEndTime = WholeSeconds(static_cast<double>(throneStartTime) + WholeSeconds(x * f * g, true), false);
    return result;
}

// Brings elapsed time to the scale of duration by counting seconds inside the throne area as 1 /
// g. In the example of GetScaleDuration, 40 seconds after T0 gives 20 + 20 / 5 = 24 of 40, or 60
// percent, which matches 12 of 20 cells.
float MarchLine::GetPercent(int32_t T0)
{
    const double now = Settings::ServerTime();
    const double g = MarchConstants::GET_THRONE_BASE_PER_TILE(1);
    double elapsed = now - T0;
    if (!sides.empty() && now >= throneStartTime) {
        if (now <= throneEndTime)
            elapsed = (static_cast<double>(throneStartTime) - T0) + (now - throneStartTime) / g;
        else
            elapsed = (static_cast<double>(throneStartTime) - T0) + (static_cast<double>(throneEndTime) - throneStartTime) / g + (now - throneEndTime);
    }
    // A duration of 0 gives no finite quotient; Fraction makes it 1, so the march counts as
    // arrived.
    return static_cast<float>(PERCENT_MULTIPLER * Fraction(elapsed / duration));
}

engine::Vector3 MarchLine::GroupPosition() const { return { currentPos.x, GROUP_HEIGHT, currentPos.z }; }

void MarchLine::PlaceGroup(engine::Vector3 at)
{
    if (auto group = imageGroup.Get())
        group->SetLocalPosition(at);
}

void MarchLine::UpdateTroopPosition(float p)
{
    // Measured from startPixelPos, which must therefore belong to the same plan as the percentage.
    currentPos = startPixelPos + (end - startPixelPos) * (p / PERCENT_MULTIPLER);
    PlaceGroup(GroupPosition());
}

// Builds up to three legs: to the throne area, through it, and on to the target. Each leg lasts
// its real seconds, but its waypoint is a share of duration, where inside time counts as 1 / g. In
// the example of GetScaleDuration the waypoints lie at 20 / 40 = 0.5, 28 / 40 = 0.7 and 40 / 40 =
// 1, reached after 20, 60 and 72 seconds.
void MarchLine::TweenPosition(engine::Vector3 from, engine::Vector3 to, int32_t T0, int32_t T1)
{
    PlaceGroup(GroupPosition());
    auto group = imageGroup.Get();
    if (!group)
        return;
    const engine::Vector3 last { end.x, GROUP_HEIGHT, end.z };
    // The plan may outlive the view: the steps hold it weakly.
    engine::Weak<MarchLine> self(std::static_pointer_cast<MarchLine>(shared_from_this()));
    // Copies the group's place back into currentPos at each step, since the next plan starts from
    // there and speed() looks up its cell.
    auto follow = [self] {
        auto view = self.Get();
        auto g = view ? view->imageGroup.Get() : nullptr;
        if (g)
            view->currentPos = g->LocalPosition();
    };
    auto leg = [&](engine::Vector3 target, double seconds) {
        // A leg whose time is already past gets 0 seconds instead of a negative length.
        auto t = engine::Tweens::LocalMove(group, target, static_cast<float>(std::max(0.0, seconds)));
        t->SetEase(engine::Ease::Linear);
        t->SetUpdate(true);
        t->OnUpdate(follow);
        return t;
    };
    auto sequence = engine::Tweens::NewSequence();
    sequence->SetTarget(group.get());
    sequence->SetUpdate(true);
    if (sides.empty()) {
        sequence->Append(leg({ to.x, GROUP_HEIGHT, to.z }, static_cast<double>(T1) - T0));
    } else {
        const double g = MarchConstants::GET_THRONE_BASE_PER_TILE(1);
        // A waypoint past the target, or not a number, is the target.
        auto waypoint = [&](double h) {
            h = Fraction(h);
            const engine::Vector3 w = from + (to - from) * static_cast<float>(h);
            if (h > 1 || std::isnan(w.x) || std::isnan(w.y))
                return last;
            return engine::Vector3 { w.x, GROUP_HEIGHT, w.z };
        };
        // A part shorter than a second counts as 0 here, so it adds nothing to the waypoints after
        // it.
        const double lead = static_cast<double>(throneStartTime) - T0 >= 1 ? static_cast<double>(throneStartTime) - T0 : 0;
        const double inside = static_cast<double>(throneEndTime) - throneStartTime >= 1 ? static_cast<double>(throneEndTime) - throneStartTime : 0;
        if (T0 < throneStartTime)
            sequence->Append(leg(waypoint((static_cast<double>(throneStartTime) - T0) / duration), static_cast<double>(throneStartTime) - T0));
        if (throneStartTime < throneEndTime)
            sequence->Append(leg(waypoint(((static_cast<double>(throneEndTime) - throneStartTime) / g + lead) / duration), static_cast<double>(throneEndTime) - throneStartTime));
        if (throneEndTime < T1)
            sequence->Append(leg(waypoint((inside / g + lead + (static_cast<double>(T1) - throneEndTime)) / duration), static_cast<double>(T1) - throneEndTime));
    }
    // A plan with no time left is at its end at once.
    if (!(sequence->Duration() > 0)) {
        sequence->Kill();
        engine::Tweens::Kill(group);
        group->SetLocalPosition({ to.x, GROUP_HEIGHT, to.z });
        // No step will run for a finished plan, so currentPos is brought to the end by hand.
        follow();
        return;
    }
    m_tween = sequence;
}

void MarchLine::Start()
{
    if (auto renderer = line.Get()) {
        renderer->SetPositionCount(2);
        if (auto material = renderer->Material())
            material->SetRenderQueue(RenderQueueOffset + LineRenderQueue);
    }
    if (auto* parent = Object() ? Object()->Parent() : nullptr)
        Object()->SetActive(parent->ActiveInHierarchy());
}

void MarchLine::Update()
{
    if (!isInited || !marchline)
        return;
    SetLineColor();
    const float effective = speed();
    if (auto renderer = line.Get())
        if (auto material = renderer->Material()) {
            auto offset = material->MainTextureOffset();
            // The remainder keeps the offset within one repeat; left to grow, it would lose float
            // precision on a long march.
            offset.x = std::fmod(offset.x - effective * engine::Time::SmoothDeltaTime() * scrollSpeed, 1.0f);
            material->SetMainTextureOffset(offset);
        }
    if (auto models = obj3d.Get())
        for (const auto& animator : models->GetComponentsInChildren<engine::Animator>(true))
            animator->SetSpeed(1);
    if (auto* parent = Object() ? Object()->Parent() : nullptr)
        Object()->SetActive(parent->ActiveInHierarchy());
    // A completed march still gets its colour and scrolling line; only planning and the reveal of
    // rows stop.
    if (isCompleted)
        return;
    if (marchline->end_time != endTime)
        UpdatePositionAndDuration();
    RevealModels();
    lastPos = currentPos;
}

// Shows the soldier rows one after another, 3.5 / speed() seconds apart. At speed 1, row 0 appears
// once any time has passed since start_time, row 1 past 3.5 seconds and row 2 past 7. Several rows
// can appear in one call when the view is created late.
void MarchLine::RevealModels()
{
    if (soldiers.empty())
        return;
    // Later rows need more time than earlier ones, so an active last row means the reveal is over,
    // and the work below is spared on every later frame.
    auto lastRow = soldiers.back().Get();
    if (!lastRow || lastRow->ActiveSelf())
        return;
    const double elapsed = static_cast<double>(Settings::ServerTime()) - marchline->start_time;
    const double each = 3.5 / speed();
    for (size_t i = 0; i < soldiers.size(); ++i) {
        auto row = soldiers[i].Get();
        if (!row || row->ActiveSelf() || !(elapsed > static_cast<double>(i) * each))
            continue;
        row->SetActive(true);
        // The effect's meshes get the same render queue as the line has from Start.
        for (const auto& model : RowModels(row))
            if (auto effect = model->Find("throne_troop_effect"))
                for (const auto& mesh : effect->GetComponentsInChildren<engine::MeshRenderer>(true))
                    if (auto material = mesh->Material())
                        material->SetRenderQueue(RenderQueueOffset + LineRenderQueue);
        for (size_t j = 0; j < i; ++j)
            if (auto earlier = soldiers[j].Get())
                for (const auto& model : RowModels(earlier))
                    if (auto effect = model->Find("throne_troop_effect"))
                        for (const auto& animator : effect->GetComponentsInChildren<engine::Animator>(true))
                            animator->Play("motion", 0);
    }
}

void MarchLine::OnEnable()
{
    if (auto* sounds = SoundManager::Find())
        currentSound = sounds->PlaySound("sfx_march");
    // Deactivation left the dragon's animator in no state.
    if (marchline && marchline->dragon_type() >= 0)
        if (auto model = dragon.Get() ? dragon.Get()->GetChild(0) : nullptr)
            if (auto animator = model->GetComponentInChildren<engine::Animator>(true))
                animator->SetTrigger(isDragonWalking ? "Fly_Around" : "Breathe_Fire");
}

void MarchLine::OnDisable()
{
    if (auto* sounds = SoundManager::Find(); sounds && currentSound)
        sounds->StopSound(currentSound);
    currentSound.reset();
    // Whoever waits for the animation is told even when the view is switched off midway. The
    // callback is moved out and cleared before it runs, so it is called once, and a new one set
    // from inside it is not lost.
    if (animationCallback) {
        auto done = std::move(animationCallback);
        animationCallback = nullptr;
        done();
    }
}

void MarchLine::OnDestroy()
{
    // Left alone, the sequence could go on after the view is gone; TweenPosition's steps hold the
    // view weakly for the same reason.
    if (m_tween)
        m_tween->Kill();
    m_tween.reset();
}

void MarchLine::OnClick()
{
    // The notification gets a shared pointer, so the view's memory stays valid for as long as a
    // receiver holds it.
    auto self = std::static_pointer_cast<MarchLine>(shared_from_this());
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<ClickMarchLineNotication>(self));
}
