/*
 * Fills a dialog that takes a building from its current record to the next one, and raises events
 * when its buttons are pressed. SetData is the entry: it stores both records and runs the fill
 * steps in a fixed order, because later steps use or override what earlier ones left, such as the
 * cost block's height and the visibility of the two button groups. The button methods send no
 * orders themselves; they hand the next-level record, or the missing building type, to the
 * subscribers. The shadow widget reads the content's position and height back through callbacks
 * installed in Awake.
 */
#include "game/city/BuildDetail.h"
#include "ui/widgets/ViewEvents.h"
#include "core/mvc/RegisterAttribute.h"
#include "game/city/BuildDetailMediator.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/PropertyConstants.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "core/widgets/LabelLayout.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/BuildCost.h"
#include "game/city/BuildEffect.h"
#include "game/city/BuildInfoEffect.h"
#include "game/city/BuildReward.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "game/city/CityVO.h"
#include "game/property/PropertyProxy.h"
#include "ui/list/ZRListViewShadow.h"
#include <cmath>
#include <string>

namespace {

// The initializer runs during static initialization, so the view and its mediator are paired
// without an explicit call elsewhere.
const bool registered = ZR::MVC::RegisterAttribute::Register<BuildDetail, BuildDetailMediator>();

// Last target level at which the first item keeps the first row; from 31 on the second item leads,
// if there is one.
constexpr int32_t LAST_LOW_ITEM_LEVEL = 30;

// Both overloads do nothing for a widget that is gone, so callers can toggle optional parts
// without checking them first.
void SetShown(engine::Component* widget, bool on)
{
    if (widget && widget->Object())
        widget->Object()->SetActive(on);
}

void SetShown(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

using ViewEvents::SetText;

void Enable(const engine::Weak<engine::UIButton>& button)
{
    if (auto b = button.Get())
        b->SetEnabled(true);
}

// A missing widget counts as y 0, so the layout in SetEffect still gets a usable number.
float LocalY(const engine::Component* widget) { return widget && widget->Object() ? widget->Object()->LocalPosition().y : 0.f; }

// The highest level of the city's buildings of a type; -1 without one.
int32_t HighestLevel(const ZRClient::CityVO& city, int32_t type)
{
    // Starting at -1 keeps "no such building" apart from a building at level 0; CheckRequiremnts
    // needs the difference to decide whether there is a place to go to.
    int32_t highest = -1;
    for (const auto& b : city.buildings)
        if (b && b->type_id == type && b->level > highest)
            highest = b->level;
    return highest;
}

}

const engine::MethodTable& BuildDetail::Methods() const
{
    (void)registered;
    // Built on the first call and shared by all instances; the names are the keys under which the
    // three button methods are found.
    static const engine::MethodTable t = engine::MethodTable::Of<BuildDetail>(ZRContent::Methods(),
        { { "OnBuildNow", &BuildDetail::OnBuildNow }, { "OnBuild", &BuildDetail::OnBuild }, { "OnGoto", &BuildDetail::OnGoto } });
    return t;
}

void BuildDetail::Awake()
{
    ZRContent::Awake();
    SetText(lblGoto, ZR::Translate("common.goto"));
    SetText(labelbusy, ZR::Translate("common.busy"));
    if (auto r = reward.Get())
        r->Init();
    if (auto s = shadow.Get()) {
        // The callbacks hold the view weakly, so the shadow neither keeps it alive nor calls into
        // a destroyed one; they answer 0 once it is gone. shared_from_this requires that a
        // shared_ptr already owns the view, so this cannot move to a constructor.
        const engine::Weak<BuildDetail> self(std::static_pointer_cast<BuildDetail>(shared_from_this()));
        s->GetTopItemY = [self] {
            auto v = self.Get();
            return v ? v->GetTopItemY() : 0.f;
        };
        s->GetBottomItemY = [self] {
            auto v = self.Get();
            return v ? v->GetBottomItemY() : 0.f;
        };
        s->GetBottomItemHeight = [self] {
            auto v = self.Get();
            return v ? v->GetBottomHeight() : 0.f;
        };
    }
}

float BuildDetail::GetTopItemY() const
{
    auto c = content.Get();
    return c ? c->LocalPosition().y : 0.f;
}

// The content is one block, first and last item at once, so both ends share a y and only
// GetBottomHeight tells how far it reaches.
float BuildDetail::GetBottomItemY() const { return GetTopItemY(); }

void BuildDetail::SetData(const ZRClient::BuildingPtr& build, const ZRClient::BuildingPtr& next)
{
    buildVO = build;
    // Without a next record, or at the maximum level, the fill steps are skipped and nextBuildVO
    // keeps its previous value.
    if (buildVO && next && buildVO->level < buildVO->maxLevel()) {
        nextBuildVO = next;
        // InitUI comes first because it shows the build buttons that CheckRequiremnts may hide
        // again. SetCost must precede SetEffect, which adds the cost height to the total.
        InitUI();
        SetIco();
        SetCost();
        SetEffect();
        SetReward();
        CheckRequiremnts();
    }
    // The gold and time captions change width with their text, so icon and label are aligned only
    // after the texts are set.
    if (auto box = goldContainer.Get())
        Utils::ConnectLabelAndIco(box->Width(), icoGold.Get().get(), lblBuildGold.Get().get(), PRICE_GAP);
    if (auto box = timeContainer.Get())
        Utils::ConnectLabelAndIco(box->Width(), icoTime.Get().get(), lblBuildTime.Get().get(), PRICE_GAP);
}

void BuildDetail::InitUI()
{
    const bool isNew = buildVO->level < 1;
    SetText(lblBuildNow, ZR::Translate(isNew ? "common.buildnow" : "common.upgradenow"));
    SetText(lblBuild, ZR::Translate(isNew ? "common.build" : "common.upgrade"));
    const auto* time = nextBuildVO->cost().Find(CostConstants::COST_TIME);
    // A level without a time cost shows as zero seconds.
    const int64_t seconds = time ? *time : 0;
    SetText(lblOriginalTime, ZR::Translate("common.cost_time") + ": " + Formatter::FormatTime(seconds, false));
    float reduced = static_cast<float>(seconds);
    // The original time stays on its own label; this one shows the time after the building speed
    // property. Fractions are dropped, so 90.7 seconds shows as 90.
    if (auto properties = PropertyProxy::Instance())
        reduced = properties->GetProperty1(PropertyConstants::BUILDING_SPEED, static_cast<float>(seconds));
    SetText(lblBuildTime, Formatter::FormatTime(static_cast<int64_t>(std::floor(reduced)), false));
    // Kept as a member because the mediator sends this same number with the instant order, so the
    // price charged is the one displayed.
    m_instantBuildingGold = nextBuildVO->city ? nextBuildVO->city->instantBuildingCostGold(*nextBuildVO) : 0;
    SetText(lblBuildGold, ExtraMethods::FormatWithComma(m_instantBuildingGold));
    // Back to the startable state, since an earlier SetData may have left the blocked state
    // showing.
    SetShown(group, true);
    SetShown(noBuildGroup, false);
    SetShown(lblNote.Get().get(), false);
    SetShown(btnGoTo.Get().get(), false);
    Enable(btnBuildNow);
    Enable(btnBuild);
}

void BuildDetail::SetIco()
{
    auto picture = ico.Get();
    if (!picture)
        return;
    picture->SetMainTexture(engine::Resources::Load<engine::Texture2D>(nextBuildVO->picPath()));
    picture->MakePixelPerfect();
    // The walls get a fixed size and position, set after MakePixelPerfect because that call sizes
    // the widget too and would undo it.
    if (nextBuildVO->type_id == static_cast<int32_t>(BuildingConstants::WALLS)) {
        picture->SetDimensions(WALLS_WIDTH, WALLS_HEIGHT);
        if (auto o = picture->Object()) {
            auto at = o->LocalPosition();
            at.y = WALLS_Y;
            o->SetLocalPosition(at);
        }
    }
}

BuildDetail::ItemOrder BuildDetail::OrderItems(int32_t item1, int32_t item2, int32_t nextLevel)
{
    // With items 5 and 7, level 31 gives (7, 5) reversed and level 30 gives (5, 7). With items 0
    // and 7 the result is (7, 0) reversed at any level, so the one real item takes the first row.
    if (item1 == 0 || (nextLevel > LAST_LOW_ITEM_LEVEL && item2 >= 1))
        return { { item2, item1 }, true };
    if (item2 == 0 || (nextLevel <= LAST_LOW_ITEM_LEVEL && item1 >= 1))
        return { { item1, item2 }, false };
    // Reached only with a negative id; zero and positive ids are covered above. The empty list
    // then names no item.
    return {};
}

void BuildDetail::SetCost()
{
    auto widget = cost.Get();
    if (!widget)
        return;
    const auto order = OrderItems(nextBuildVO->needItemID(), nextBuildVO->needItemID2(), nextBuildVO->level);
    // isRevert has to travel with the ids: it tells the block which count belongs to which row
    // after the swap.
    m_costHeight = widget->SetData(nextBuildVO->cost(), order.ids, order.isRevert);
}

void BuildDetail::SetEffect()
{
    auto bars = effect.Get();
    auto panel = infoEffect.Get();
    auto tips = lblEffect.Get();
    // All three variants are hidden first, so a dialog refilled for another building type shows
    // one at most.
    SetShown(bars.get(), false);
    SetShown(panel.get(), false);
    SetShown(tips.get(), false);
    float top = 0;
    float used = 0;
    const auto type = static_cast<BuildingConstants>(buildVO->type_id);
    switch (type) {
    case BuildingConstants::BARRACKS:
    case BuildingConstants::STABLES:
    case BuildingConstants::RANGE:
    case BuildingConstants::CHARIOT:
        // The troop buildings use the info panel instead of the effect bars; SetData returns the
        // height it took.
        if (panel) {
            SetShown(panel.get(), true);
            top = LocalY(panel.get());
            used = static_cast<float>(panel->SetData(buildVO));
        }
        break;
    case BuildingConstants::WATCHTOWER:
        top = WATCHTOWER_TIPS_Y;
        if (tips) {
            SetShown(tips.get(), true);
            tips->SetText(ZR::Translate("building.watchtower.tips"));
            auto at = tips->Object()->LocalPosition();
            at.y = WATCHTOWER_TIPS_Y;
            tips->Object()->SetLocalPosition(at);
            // The extra 10 is added to the label's height, so a text 40 high takes 50.
            used = static_cast<float>(tips->Height() + 10);
        }
        break;
    default:
        // A range check on the enum values, so it depends on their order; types outside it show no
        // effect and leave top and used at 0.
        if (type >= BuildingConstants::CASTLE && type <= BuildingConstants::MEDICALTENT && bars) {
            SetShown(bars.get(), true);
            top = LocalY(bars.get());
            used = static_cast<float>(bars->SetData(buildVO));
        }
        break;
    }
    // Y grows upwards, so the cost block goes below the effect by subtracting. A tip at -10 that
    // takes 50 puts it at -10 - 50 - 26 = -86.
    const float y = top - used - COST_GAP;
    if (auto widget = cost.Get(); widget && widget->Object()) {
        auto at = widget->Object()->LocalPosition();
        at.y = y;
        widget->Object()->SetLocalPosition(at);
    }
    // Subtracting the negative y adds the space above the cost block: 200 high at -86 gives 286.
    // The shadow reads this value through its callback, so it is set before UpdateShadow.
    height = static_cast<float>(m_costHeight) - y;
    if (auto s = shadow.Get())
        s->UpdateShadow();
}

void BuildDetail::SetReward()
{
    if (auto r = reward.Get())
        r->SetData(buildVO, nextBuildVO);
}

void BuildDetail::CheckRequiremnts()
{
    auto city = CityProxy::Instance();
    // Only a hint: a busy worker does not block the buttons here, the mediator handles it when
    // build is pressed.
    SetShown(labelbusy.Get().get(), city && city->GetBusyBuildWorker() != nullptr);
    const bool belowMax = buildVO->level < buildVO->maxLevel();
    // The count limit matters only for a building not yet built; a standing one can still be
    // upgraded when the limit is reached.
    const bool countLimited = buildVO->level == 0 && buildVO->ReachMaxCount();
    if (belowMax && !countLimited) {
        const auto* home = nextBuildVO->city;
        for (const auto& [type, level] : nextBuildVO->require().buildings) {
            const int32_t highest = home ? HighestLevel(*home, type) : -1;
            if (highest >= level)
                continue;
            // Remembered for OnGoto, which raises it as the place to go to.
            needBuildType = type;
            SetShown(group, false);
            SetShown(noBuildGroup, true);
            SetShown(lblNote.Get().get(), true);
            // Highest level 3 against a required 5 offers the button; with no such building
            // highest is -1 and the button stays hidden.
            SetShown(btnGoTo.Get().get(), highest >= 0);
            SetText(lblNote,
                ZR::Translate("building.levelrequire", { { "name", ZR::Translate(ZRClient::BuildingVO::NameKey(type)) }, { "level", std::to_string(level) } }));
            // Only the first unmet requirement is reported; the next one appears once this is met
            // and the view is filled again.
            return;
        }
        return;
    }
    SetShown(group, false);
    SetShown(noBuildGroup, true);
    SetShown(lblNote.Get().get(), true);
    SetText(lblNote, ZR::Translate(belowMax ? "common.reachmaxcount" : "common.maxlevel"));
}

// Handlers get the target record, so its level is the one to be reached, not the present one.
void BuildDetail::OnBuildNow()
{
    if (!OnBuildNowHandler.Empty())
        OnBuildNowHandler.Raise(nextBuildVO);
}

void BuildDetail::OnBuild()
{
    if (!OnBuildHandler.Empty())
        OnBuildHandler.Raise(nextBuildVO);
}

void BuildDetail::OnGoto()
{
    if (!OnGotoHandler.Empty())
        OnGotoHandler.Raise(needBuildType);
}
