/*
 * Fills and animates one cell of the buff grid. initUI finds the widgets that aren't linked yet,
 * setData writes the buff's name and icon, and setProgress then switches the bar on. That order
 * matters, as both initUI and setData hide the bar. Update moves the highlight while the bar
 * shows, and a tap travels up the object tree as a "clickItem" message carrying the buff type.
 */
#include "game/property/BuffItem.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Formatter.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"

namespace {

// Lets a failed Find flow through: a null object gives a null widget, so callers test one result
// for both cases.
template <typename T>
std::shared_ptr<T> WidgetAt(const std::shared_ptr<engine::SceneObject>& object)
{
    return object ? object->GetComponent<T>() : nullptr;
}

}

const engine::MethodTable& BuffItem::Methods() const
{
    // Built once on first use and layered on GridItem's table. The text "onClick" is the name the
    // cell template gives as its tap handler.
    static const engine::MethodTable t = engine::MethodTable::Of<BuffItem>(GridItem::Methods(), { { "onClick", &BuffItem::onClick } });
    return t;
}

void BuffItem::initUI(const std::shared_ptr<engine::SceneObject>& parent)
{
    GridItem::initUI(parent);
    auto* cell = Object();
    if (!cell)
        return;
    // References already set by the template are kept; the search by name is for empty ones, and a
    // failed search is logged without stopping the rest.
    if (!name.Get()) {
        if (auto label = WidgetAt<engine::UILabel>(cell->Find("name")))
            name = label;
        else
            ZRLog::PrintfError("-----Can't find child 'name' in BuffItem!");
    }
    if (!percent.Get()) {
        // The slider is looked up under body, not directly under the cell as the name is. A
        // missing body ends in the same error message as a missing slider.
        auto holder = body.Get();
        if (auto slider = WidgetAt<engine::UISlider>(holder ? holder->Find("percent") : nullptr))
            percent = slider;
        else
            ZRLog::PrintfError("-----Can't find child 'percent' in BuffItem!");
    }
    // Read again because the block above may have just set it.
    auto slider = percent.Get();
    auto* sliderObject = slider ? slider->Object() : nullptr;
    if (sliderObject) {
        sliderObject->SetActive(false);
        if (!time.Get()) {
            if (auto label = WidgetAt<engine::UILabel>(sliderObject->Find("time")))
                time = label;
            else
                ZRLog::PrintfError("-----Can't find child 'time' in BuffItem!");
        }
        // No error is logged for a missing highlight: the bar works without it, and Update returns
        // early.
        if (!blueTime.Get())
            if (auto sprite = WidgetAt<engine::UISprite>(sliderObject->Find("blue_time")))
                blueTime = sprite;
    }
}

void BuffItem::setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClientVO>& record)
{
    data = record;
    if (auto* cell = Object()) {
        cell->SetActive(true);
        if (parent)
            cell->SetParent(parent, false);
    }
}

void BuffItem::setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClient::BuffVO>& buff)
{
    // The cast picks the overload for the base record. Without it the call would match this same
    // method and recurse without end.
    setData(parent, std::static_pointer_cast<ZRClientVO>(buff));
    auto* cell = Object();
    // With a null buff the cell has already been activated and its record cleared, but its old
    // name, icon and id remain.
    if (!cell || !buff)
        return;
    const int32_t type = buff->type();
    cell->SetName(std::to_string(type));
    SetId(type);
    if (auto label = name.Get())
        label->SetText(BuffProxy::getBuffName(type));
    setIco(engine::Resources::Load<engine::Texture2D>(BuffProxy::getBuffIconPath(type)));
    // A cell filled again could still show the bar of its former buff; a running one gets its bar
    // back through setProgress.
    hideProgress();
}

void BuffItem::setProgress(const ZRClient::BuffVO& buff)
{
    auto slider = percent.Get();
    if (!slider || !slider->Object())
        return;
    slider->Object()->SetActive(true);
    slider->SetValue(buff.Percent());
    if (auto label = time.Get())
        label->SetText(Formatter::FormatTime(buff.LeftTime(), false));
}

// Leaves fillAmount and invertFill as they are, so the highlight resumes where it stopped when the
// bar is shown again.
void BuffItem::hideProgress()
{
    if (auto slider = percent.Get(); slider && slider->Object())
        slider->Object()->SetActive(false);
}

bool BuffItem::isProgressShown() const
{
    auto slider = percent.Get();
    return slider && slider->Object() && slider->Object()->ActiveSelf();
}

void BuffItem::showDesc()
{
    GridItem::showDesc();
    if (auto label = descText.Get())
        label->SetText(BuffProxy::getBuffDesc(Id()));
}

void BuffItem::onClick()
{
    if (isDescShowed()) {
        onItemDesc();
        return;
    }
    // The id goes up as text because BuffItemListView::clickItem takes a string.
    if (auto* cell = Object())
        cell->SendMessageUpwards("clickItem", std::to_string(Id()));
}

void BuffItem::Update()
{
    if (!isProgressShown())
        return;
    auto sprite = blueTime.Get();
    if (!sprite)
        return;
    sprite->SetFillAmount(fillAmount);
    fillAmount += SWEEP_STEP;
    // From 0 in steps of 0.025, the 41st call draws 1.0 and moves on to 1.025, past SWEEP_END. The
    // fill direction then flips and the amount drops to 0.025, so the highlight alternately fills
    // from either side. The step is per call, not per second, so the speed follows the frame rate.
    if (fillAmount > SWEEP_END) {
        invertFill = !invertFill;
        sprite->SetInvert(invertFill);
        fillAmount -= 1;
    }
}

// A cloned cell needs its references turned from the template's widgets to its own, so a new
// widget field must be added here too. The record in data is no scene object and is left out.
void BuffItem::RemapReferences(const engine::ReferenceMap& map)
{
    GridItem::RemapReferences(map);
    map.Remap(name);
    map.Remap(percent);
    map.Remap(time);
    map.Remap(blueTime);
}
