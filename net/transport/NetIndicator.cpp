/*
 * Covers a control while something is pending: touch goes off at once, and the picture appears
 * only after a delay. Show makes or reuses the Indicator instance, lets Place fit it to the
 * control and schedules DelayShow, which reveals it and starts LoopAnimation for the spinner. Hide
 * cancels both timers, hides the instance and gives touch back, reading the same indicatorVO that
 * Show stored. The instance sits beside the control under the same parent, so OnDestroy has to
 * destroy it separately.
 */
#include "net/transport/NetIndicator.h"
#include "core/logging/ZRLog.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "core/services/IContentLayout.h"
#include "net/transport/Indicator.h"
#include "net/transport/NetIndicatorConstants.h"
#include "net/transport/NetIndicatorManager.h"
#include <cmath>

namespace {
using engine::SceneObject;

constexpr float kScreenCover = 2000;
constexpr float kSpinStepDegrees = 4.5f; // every 0.025 s: half a turn a second
// These strings serve both as keys in Methods and as names for Invoke and CancelInvoke, so a
// method scheduled by name needs its row in that table.
const std::string kDelayShow = "DelayShow";
const std::string kLoopAnimation = "LoopAnimation";

void SetCollider(SceneObject& object, bool on)
{
    if (auto collider = object.GetComponent<engine::BoxCollider>())
        collider->SetEnabled(on);
}

// The disabled look is grey unless the button has a disabled sprite, which then shows untinted.
bool SetButton(SceneObject& object, bool on)
{
    auto button = object.GetComponent<engine::UIButton>();
    // False tells the caller that there is no UIButton, so that it can fall back to the bare
    // collider.
    if (!button)
        return false;
    if (!on)
        button->DisabledColor = button->HasDisabledSprite() ? engine::Color { 1, 1, 1, 1 } : engine::Color { 0.5f, 0.5f, 0.5f, 1 };
    button->SetState(on ? engine::UIButton::State::Normal : engine::UIButton::State::Disabled, true);
    SetCollider(object, on);
    return true;
}

void SetActive(const engine::Weak<engine::UISprite>& sprite, bool active)
{
    if (auto s = sprite.Get())
        if (auto* o = s->Object())
            o->SetActive(active);
}
}

const engine::MethodTable& NetIndicator::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<NetIndicator>(Component::Methods(), {
        { kDelayShow, &NetIndicator::DelayShow },
        { kLoopAnimation, &NetIndicator::LoopAnimation },
    });
    return table;
}

bool NetIndicator::IsShowing() const
{
    auto made = indicator.Get();
    return made && made->Object() && made->Object()->ActiveSelf();
}

void NetIndicator::Show(const std::string& Mutex, const std::shared_ptr<NetIndicatorVO>& vo)
{
    // An indicator already visible keeps its name and settings. One still waiting for its delay
    // does not count as showing, so its values are replaced.
    if (!vo || IsShowing())
        return;
    mutexName = Mutex;
    indicatorVO = vo;
    if (!indicator) {
        Indicator::EnsureTemplate();
        auto tmpl = engine::Resources::LoadTemplate(std::string(Indicator::PATH));
        auto object = tmpl ? SceneObject::Instantiate(*tmpl) : nullptr;
        auto made = object ? object->GetComponent<Indicator>() : nullptr;
        // An instance without the component is destroyed again and Show stops before Place, so the
        // control keeps its touches and nothing is scheduled.
        if (!made) {
            ZRLog::PrintfWarning("NetIndicator: the template " + std::string(Indicator::PATH) + " has no Indicator");
            if (object)
                SceneObject::Destroy(object);
            return;
        }
        object->SetActive(false);
        indicator = made;
    }
    Place();
    // Dropping the pending call restarts the wait: with a 0.5 s delay, a second Show after 0.3 s
    // reveals the indicator at 0.8 s.
    CancelInvoke(kDelayShow);
    Invoke(kDelayShow, vo->delay);
}

void NetIndicator::Place()
{
    auto trigger = ObjectPtr();
    auto made = indicator.Get();
    auto object = made ? made->ObjectPtr() : nullptr;
    if (!trigger || !object)
        return;
    const NetIndicatorVO& vo = *indicatorVO;

    object->SetParent(trigger->ParentPtr(), false);
    object->SetLocalScale({ 1, 1, 1 });
    object->SetLocalPosition(trigger->LocalPosition());
    // Touch goes off here, before the delay starts, so a second tap is already blocked while
    // nothing is visible yet.
    SetTouch(false);

    // The covered area's size; the indicator moves to its centre, its pivot being top-left.
    float w = 0, h = 0;
    bool move = true;
    bool sizeCollider = true;
    std::shared_ptr<engine::UIPanel> listPanel;
    switch (vo.POS) {
    case INDICATOR_POS::CUSTOM:
    case INDICATOR_POS::SCREEN:
        if (auto widget = trigger->GetComponent<engine::UIWidget>()) {
            w = static_cast<float>(widget->Width());
            h = static_cast<float>(widget->Height());
        }
        break;
    case INDICATOR_POS::LIST:
        listPanel = trigger->GetComponentInChildren<engine::UIPanel>(true);
        if (listPanel) {
            auto region = listPanel->FinalClipRegion();
            w = region.z;
            h = region.w;
        }
        break;
    case INDICATOR_POS::DIALOG:
        // Without an IContentLayout the dialog is placed as for BUTTON: no move, and the collider
        // keeps its size.
        if (auto layout = trigger->GetComponent<IContentLayout>()) {
            w = static_cast<float>(layout->LayoutWidth());
            h = static_cast<float>(layout->LayoutHeight());
        } else {
            move = false;
            sizeCollider = false;
        }
        break;
    case INDICATOR_POS::BUTTON:
    default:
        move = false;
        sizeCollider = false;
        break;
    }
    // A 200 by 80 area moves the indicator 100 right and 40 down from the control's own position.
    if (move)
        object->SetLocalPosition(object->LocalPosition() + engine::Vector3 { w / 2, -h / 2, 0 });
    // Enlarged only after the move, so the centre still comes from the widget's real size; done
    // earlier, the move would be 1000 each way.
    if (vo.POS == INDICATOR_POS::SCREEN)
        w = h = kScreenCover;

    if (auto mask = made->mask.Get())
        mask->SetDimensions(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    if (auto collider = made->indiCollider.Get()) {
        if (sizeCollider)
            collider->SetSize({ w, h, collider->Size().z });
        collider->SetCenter({ 0, 0, collider->Center().z });
    }
    if (auto panel = object->GetComponent<engine::UIPanel>()) {
        // A list panel at depth 5 puts the indicator at 6; a list without a panel gets 1, the same
        // as a button.
        if (vo.POS == INDICATOR_POS::BUTTON)
            panel->SetDepth(1);
        else if (vo.POS == INDICATOR_POS::LIST)
            panel->SetDepth((listPanel ? listPanel->Depth() : 0) + 1);
        else
            panel->SetDepth(vo.Depth);
    }
    // The full-screen indicator's trigger is the screen's mask object itself.
    if (mutexName == NetIndicatorConstants::FULL_SCREEN)
        trigger->SetActive(true);
}

void NetIndicator::SetTouch(bool on)
{
    auto trigger = ObjectPtr();
    if (!trigger || !indicatorVO)
        return;
    if (indicatorVO->POS == INDICATOR_POS::LIST)
        SetCollider(*trigger, on);
    else if (indicatorVO->POS == INDICATOR_POS::BUTTON)
        SetButton(*trigger, on);
    // These further controls are switched for every POS kind, whereas the trigger itself is
    // switched only for LIST and BUTTON.
    for (const auto& weak : indicatorVO->mutexArray)
        if (auto other = weak.Get(); other && !SetButton(*other, on))
            SetCollider(*other, on);
}

void NetIndicator::DelayShow()
{
    auto made = indicator.Get();
    if (!made || !made->Object() || !indicatorVO)
        return;
    const NetIndicatorVO& vo = *indicatorVO;
    made->Object()->SetActive(true);
    if (auto mask = made->mask.Get(); mask && mask->Object())
        mask->Object()->SetActive(vo.Mask);
    if (auto collider = made->indiCollider.Get())
        collider->SetEnabled(vo.isCollider);
    // A repeat left from an earlier showing would otherwise run alongside the new one and turn the
    // spinner too fast.
    CancelInvoke(kLoopAnimation);
    SetActive(made->circle, !vo.isNet);
    SetActive(made->net, vo.isNet);
    if (!vo.isNet)
        InvokeRepeating(kLoopAnimation, 0.1f, 0.025f);
}

// Each tick turns the circle on from its current rotation, so 80 ticks of 4.5 degrees make a full
// turn.
void NetIndicator::LoopAnimation()
{
    auto made = indicator.Get();
    auto circle = made ? made->circle.Get() : nullptr;
    if (auto* object = circle ? circle->Object() : nullptr)
        object->SetLocalRotation(engine::Quaternion::Euler(0, 0, -kSpinStepDegrees) * object->LocalRotation());
}

void NetIndicator::Hide()
{
    auto made = indicator.Get();
    if (!made)
        return;
    // DelayShow may still be pending when a quick reply arrives; without this cancel the indicator
    // would appear after the hide.
    CancelInvoke(kDelayShow);
    CancelInvoke(kLoopAnimation);
    if (auto* object = made->Object())
        object->SetActive(false);
    SetTouch(true);
    if (mutexName == NetIndicatorConstants::FULL_SCREEN)
        if (auto* trigger = Object())
            trigger->SetActive(false);
}

void NetIndicator::OnDestroy()
{
    auto& manager = NetIndicatorManager::Instance();
    if (auto found = manager.IndicatorList.find(mutexName); found != manager.IndicatorList.end()) {
        auto registered = found->second.Get();
        // The name may by now belong to another control's live indicator, and that entry must
        // stay.
        if (!registered || registered.get() == this)
            manager.IndicatorList.erase(found);
    }
    if (auto made = indicator.Get())
        SceneObject::Destroy(made->ObjectPtr());
}
