/*
 * Runs the adviser's tip cycle. OnEnable starts a repeating timer that calls ShowTip; ShowTip asks
 * GetTip for the next entry, opens the bubble and schedules HideTip, and TweenComplete switches
 * the bubble off once the closing animation ends. GetTip merges rows of the adviser table with
 * tips made here for idle queues and skill points, and keeps its place in tipList and current
 * between calls. ClickTip acts on currentTip, the entry shown last.
 */
#include "game/quest/HelperTip.h"
#include "content/GDSManager.h"
#include "content/tables/GDS.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/Facade.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/GotoSlotNotication.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/HelperProxy.h"
#include "game/purchase/VIPProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include <algorithm>
#include <any>
#include <exception>
#include <string>

namespace {

// Timers find their method by these strings, so they must be the same names that Methods
// registers.
constexpr char SHOW_TIP[] = "ShowTip";
constexpr char HIDE_TIP[] = "HideTip";

// Tip kinds: from the table (1 a building, 8 an alliance, 23 VIP) and made here (24 an
// idle queue, 25 skill points).
constexpr int32_t TIP_BUILDING = 1, TIP_ALLIANCE = 8, TIP_VIP = 23, TIP_QUEUE = 24, TIP_SKILL = 25;
constexpr int32_t MADE_LEVEL_OVER = 30, QUEUE_PRIORITY = 2, SKILL_PRIORITY = 3, MADE_TIME = 5;
constexpr char SKILL_KEY[] = "adviser.skill.tips";

ZRClient::BuildingPtr FirstBuilding(int32_t type)
{
    auto city = CityProxy::Instance();
    return city ? city->City.FindOneBuildingByType(type) : nullptr;
}

int32_t CastleLevel()
{
    auto city = CityProxy::Instance();
    auto castle = city ? city->City.getCastleBuilding() : nullptr;
    return castle ? castle->level : 0;
}

// The upper bound is exclusive: a row from 5 to 8 applies at levels 5, 6 and 7.
bool InRange(const AdviserGDS& row, int32_t level) { return row.LEVEL_BEGIN <= level && level < row.LEVEL_OVER; }

bool Included(const AdviserGDS& row, int32_t castleLevel)
{
    switch (row.TYPE) {
    case TIP_BUILDING: {
        // A building tip is measured against the level of the building it names, while the
        // alliance and VIP tips go by the castle level.
        auto building = FirstBuilding(row.BUILDING_TYPE);
        return building && InRange(row, building->level);
    }
    case TIP_ALLIANCE: {
        auto alliance = AllianceProxy::Instance();
        // With no alliance proxy the player counts as having no alliance, so the tip still
        // applies.
        return InRange(row, castleLevel) && !(alliance && alliance->HasAlliance());
    }
    case TIP_VIP: return InRange(row, castleLevel) && !VIPProxy::isVipActive();
    default: return false;
    }
}

std::vector<std::shared_ptr<AdviserGDS>> AdviserRows()
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return {};
    // A failure to read the table is logged and treated as an empty one, so the tips made in code
    // can still appear.
    try {
        return gds->adviserGDS();
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("HelperTip: the adviser table: ") + e.what());
        return {};
    }
}

AdviserGDS MadeTip(int32_t id, int32_t type, int32_t priority, std::string key)
{
    AdviserGDS tip;
    tip.ID = id;
    // The level matters for sorting: at exactly the opening castle level these tips move to the
    // front group in GetTip. The range itself is not tested, because made tips do not pass through
    // Included.
    tip.LEVEL_BEGIN = HelperProxy::GetOpenLevel();
    tip.LEVEL_OVER = MADE_LEVEL_OVER;
    tip.TYPE = type;
    tip.PRIORITY = priority;
    tip.TIME = MADE_TIME;
    tip.KEY = std::move(key);
    return tip;
}

void SetShown(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

}

// True means the tips are on, despite the name. A missing key counts as on, and only a stored 0
// turns them off.
bool HelperTip::TipShut() { return !(engine::PlayerPrefs::HasKey(TIP_TOGGLE) && engine::PlayerPrefs::GetInt(TIP_TOGGLE, 1) == 0); }

void HelperTip::Awake() { intervalTime = HelperProxy::GetAdviserTime(); }

void HelperTip::OnEnable()
{
    // A configured interval of 0 or less would tip every frame.
    const float interval = static_cast<float>(std::max(1, intervalTime));
    // The first tip comes after one full interval, not at once on enabling.
    InvokeRepeating(SHOW_TIP, interval, interval);
}

void HelperTip::OnDisable()
{
    if (IsInvoking(SHOW_TIP))
        CancelInvoke(SHOW_TIP);
}

std::optional<AdviserGDS> HelperTip::GetTip()
{
    const auto rows = AdviserRows();
    const int32_t castleLevel = CastleLevel();
    // Made tips are numbered on from the last table row. If that row has ID 40 and two queues are
    // free, the queues get 41 and 42 and the skill tip 43. The numbers are unique only if no
    // earlier row has a higher ID than the last.
    const int32_t lastId = rows.empty() || !rows.back() ? 0 : rows.back()->ID;
    std::vector<AdviserGDS> tips;
    for (const auto& row : rows)
        if (row && Included(*row, castleLevel))
            tips.push_back(*row);
    const auto free = HelperProxy::GetFreeHelperWorkers();
    int32_t i = 1;
    for (const auto& queue : free) {
        // The key of a queue tip holds text already translated by detail(), which is why ShowTip
        // displays it as it is.
        AdviserGDS tip = MadeTip(i++ + lastId, TIP_QUEUE, QUEUE_PRIORITY, queue->detail());
        tip.HELPER_VO_TYPE = queue->type;
        tips.push_back(std::move(tip));
    }
    auto player = PlayerProxy::Instance();
    if (player && (player->skillPointNormal() > 0 || player->skillPointMonster() > 0))
        tips.push_back(MadeTip(static_cast<int32_t>(free.size()) + 1 + lastId, TIP_SKILL, SKILL_PRIORITY, SKILL_KEY));
    // Tips whose starting level equals the castle level come first, then the smaller PRIORITY
    // number. At castle level 5 a tip starting at 5 with priority 9 precedes one starting at 3
    // with priority 1. Equal ones keep table order, so the comparison with the stored cycle stays
    // steady.
    std::stable_sort(tips.begin(), tips.end(), [castleLevel](const AdviserGDS& a, const AdviserGDS& b) {
        const bool aNow = a.LEVEL_BEGIN == castleLevel, bNow = b.LEVEL_BEGIN == castleLevel;
        return aNow != bNow ? aNow : a.PRIORITY < b.PRIORITY;
    });
    if (tips.empty())
        return std::nullopt;
    const bool sameCycle = tips.size() == tipList.size()
        && std::equal(tips.begin(), tips.end(), tipList.begin(), [](const AdviserGDS& a, const AdviserGDS& b) { return a.ID == b.ID; });
    // The same IDs in the same order continue the stored cycle. Three tips are returned as 0, 1,
    // 2; then current is 3 and wraps to 0.
    if (sameCycle) {
        if (current < 0 || static_cast<size_t>(current) >= tipList.size())
            current = 0;
        return tipList[static_cast<size_t>(current++)];
    }
    tipList = std::move(tips);
    // The front tip is returned right now, so the next call must start at index 1. In a list of
    // one, the range check above brings it back to 0.
    current = 1;
    return tipList.front();
}

void HelperTip::ShowTip()
{
    auto frames = ZRFrameManager::Instance();
    auto frame = frames ? frames->ZRFrame() : nullptr;
    // A skipped turn leaves the cycle untouched, so no tip is lost while a window is open.
    if ((frame && frame->HaveOpenWindows()) || !TipShut())
        return;
    currentTip = GetTip();
    if (!currentTip)
        return;
    SetShown(tipObj, true);
    if (auto label = tipLabel.Get()) {
        label->SetText(currentTip->TYPE == TIP_QUEUE ? currentTip->KEY : ZR::Translate(currentTip->KEY));
        // The background follows the size of the new text, so the label is set first. A label of
        // 200 by 30 gives a background of 218 by 50.
        if (auto bg = tipBg.Get())
            bg->SetDimensions(label->Width() + BG_PAD_WIDTH, label->Height() + BG_PAD_HEIGHT);
    }
    Invoke(HIDE_TIP, static_cast<float>(currentTip->TIME));
    if (auto tween = tweenScale.Get())
        tween->PlayForward();
    if (auto tween = tweenAlpha.Get())
        tween->PlayForward();
}

void HelperTip::HideTip()
{
    // The bubble stays active while it shrinks and fades; TweenComplete hides it afterwards.
    if (auto tween = tweenScale.Get())
        tween->PlayReverse();
    if (auto tween = tweenAlpha.Get())
        tween->PlayReverse();
}

void HelperTip::TweenComplete()
{
    auto tween = tweenScale.Get();
    // This callback also runs when the opening animation ends, so without the direction test the
    // bubble would vanish as soon as it had opened.
    if (tween && tween->GetDirection() == engine::UITweener::Direction::Reverse)
        SetShown(tipObj, false);
}

void HelperTip::ClickTip()
{
    if (!currentTip)
        return;
    switch (currentTip->TYPE) {
    case TIP_BUILDING:
        // The building is looked up again at the tap, as the city may have changed since the tip
        // was chosen.
        if (auto building = FirstBuilding(currentTip->BUILDING_TYPE))
            ZR::MVC::Facade::Instance().SendNotification(std::make_shared<GotoSlotNotication>(building->slot));
        break;
    case TIP_ALLIANCE:
        ZRFrameManager::Open(WindowID::ALLIANCE_TUTORIAL_DIALOG, ContentID::ALLIANCE_TUTORIAL_CONTENT, {}, WindowStyle::POP_ALLIANCE_WINDOW);
        break;
    case TIP_VIP: ZRFrameManager::Open(WindowID::VIPVIEW_DIALOG, ContentID::VIPVIEW_CONTENT, {}, WindowStyle::POP_BIG_WINDOW); break;
    // GetTip copied this value from a helper row's type, so it is a valid kind to cast back.
    case TIP_QUEUE: HelperProxy::Goto(static_cast<HelperConstants>(currentTip->HELPER_VO_TYPE)); break;
    case TIP_SKILL:
        ZRFrameManager::Open(WindowID::PLAYER_INFO_VIEW_DIALOG, ContentID::SKILL_NAVIGATION_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
        break;
    default: break;
    }
}

const engine::MethodTable& HelperTip::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<HelperTip>(Component::Methods(),
        { { SHOW_TIP, &HelperTip::ShowTip }, { HIDE_TIP, &HelperTip::HideTip }, { "ClickTip", &HelperTip::ClickTip },
            { "TweenComplete", &HelperTip::TweenComplete } });
    return t;
}

void HelperTip::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(tipLabel);
    map.Remap(tipObj);
    map.Remap(tipBg);
    map.Remap(tweenScale);
    map.Remap(tweenAlpha);
}
