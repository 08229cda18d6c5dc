/*
 * Runs a count picker for placing several resource sites at once. SetData works out the largest
 * count allowed, and from then on the slider, the text field and the minus and plus buttons each
 * change cur_count and finish in ShowCount, which redraws the controls and the price. OnClickPlace
 * passes the count to the callback that came with the site entry. SetData has to run first,
 * because total_count bounds the handlers and stays 0 until then.
 */
#include "game/war/AllianceResourceMultySiteWindow.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/alliance/AllianceProxy.h"
#include "game/map/MapProxy.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <limits>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceResourceMultySiteWindow, AllianceResourceMultySiteWindowMediator>();

// Added to a site's typeId to get the number passed to setAtlasTexture: kinds 4 to 7 become 56 to
// 59.
constexpr int32_t SITE_MAP_TYPE_OFFSET = 52;

}

const engine::MethodTable& AllianceResourceMultySiteWindow::Methods() const
{
    using V = AllianceResourceMultySiteWindow;
    // Built on the first call and shared by every instance. The handlers are found by these
    // strings, so renaming a method in C++ leaves its string as it was.
    static const engine::MethodTable t = engine::MethodTable::Of<V>(ZRContent::Methods(), {
        { "OnSliderChange", &V::OnSliderChange },
        { "OnInputSubmit", &V::OnInputSubmit },
        { "OnClickMinus", &V::OnClickMinus },
        { "OnClickPlus", &V::OnClickPlus },
        { "OnClickPlace", &V::OnClickPlace },
    });
    return t;
}

int32_t AllianceResourceMultySiteWindow::TotalCount(int64_t funds, int32_t cost, int32_t upper, int32_t placed)
{
    // Widened before subtracting so the difference cannot overflow; a kind already past its limit
    // leaves no room instead of a negative one. With funds 2500, cost 1000, limit 10 and 7 placed,
    // 2 are affordable and 3 fit, so the result is 2.
    const int64_t room = std::max<int64_t>(0, static_cast<int64_t>(upper) - placed);
    // A configuration holding no cost leaves only the limit to bound the count.
    const int64_t affordable = cost > 0 ? std::max<int64_t>(0, funds) / cost : room;
    return static_cast<int32_t>(std::min(affordable, room));
}

float AllianceResourceMultySiteWindow::SliderValue(int32_t count, int32_t total)
{
    // Handled apart because the division below would otherwise divide by zero.
    if (total <= 0)
        return count > 0 ? 1.0f : 0.0f;
    return std::clamp(static_cast<float>(count) / static_cast<float>(total), 0.0f, 1.0f);
}

std::optional<int64_t> AllianceResourceMultySiteWindow::TypedCount(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    // A non-blank character was found above, so the backward search succeeds too and the length is
    // at least 1.
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);
    // A lone sign, a second sign or a blank between digits ends here.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Saturated past int32, so a huge number still reads as above any count.
    constexpr int64_t CAP = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        // Tested after each digit, so value is at most CAP before the next multiplication and the
        // 64-bit arithmetic cannot overflow however long the text is.
        if (value > CAP) {
            value = CAP;
            break;
        }
    }
    // A negative count is returned as typed; OnInputSubmit raises it to 1.
    return negative ? -value : value;
}

int32_t AllianceResourceMultySiteWindow::Cost() const
{
    return siteVO && siteVO->buildingvo ? siteVO->buildingvo->need_loyalty() : 0;
}

void AllianceResourceMultySiteWindow::SetData(const std::shared_ptr<AllianceTerritoryResourceSiteVO>& site)
{
    (void)registered;
    siteVO = site;
    Callback = site ? site->callback : nullptr;
    ViewEvents::SetText(lblDesc, ZR::Translate("common.placeresourcebuilding.desc"));
    const auto& entry = site ? site->buildingvo : nullptr;
    if (!entry) {
        // With a total of 0, OnClickPlace refuses to place anything.
        total_count = 0;
        return;
    }
    auto alliance = AllianceProxy::Instance();
    // Without an alliance the funds count as 0, so any kind with a positive cost gets a total of
    // 0.
    total_count = TotalCount(alliance ? alliance->AllianceFunds() : 0, entry->need_loyalty(), entry->site_upper(), entry->resource_site_count);
    if (auto icon = icoSite.Get())
        if (auto map = MapProxy::Instance())
            map->setAtlasTexture(*icon, entry->typeId + SITE_MAP_TYPE_OFFSET);
    // The slider reports where it starts, as the toolkit's does when it is shown: the
    // window opens on one site.
    if (auto bar = slider.Get()) {
        // The flag makes OnSliderChange return early if SetValue reports the change, so the
        // explicit call below does the work once.
        m_placingSlider = true;
        bar->SetValue(0);
        m_placingSlider = false;
    }
    // At slider value 0 the count rounds to 0 and is raised to 1, which also moves the slider:
    // with a total of 10 it ends at 0.1.
    OnSliderChange();
}

void AllianceResourceMultySiteWindow::ShowCount(bool writeInput, bool moveSlider)
{
    if (auto field = input.Get(); field && writeInput)
        field->SetValue(ExtraMethods::FormatWithComma(cur_count));
    if (auto bar = slider.Get(); bar && moveSlider) {
        m_placingSlider = true;
        bar->SetValue(SliderValue(cur_count, total_count));
        m_placingSlider = false;
    }
    // Multiplied in 64 bits, since count times cost may exceed int32.
    ViewEvents::SetText(lblCost, ExtraMethods::FormatWithComma(static_cast<int64_t>(cur_count) * Cost()));
}

void AllianceResourceMultySiteWindow::OnSliderChange()
{
    auto bar = slider.Get();
    if (m_placingSlider || !bar)
        return;
    // In single precision, as the toolkit's slider holds its value.
    cur_count = ZR::RoundToInt(bar->Value() * static_cast<float>(total_count));
    // A slider at 0.26 with a total of 10 gives 2.6, so 3; near the left end the result can be 0,
    // which is raised to 1.
    const bool below = cur_count < 1;
    if (below)
        cur_count = 1;
    // The slider is moved only when the count was raised; otherwise it stays where the player
    // dragged it instead of jumping to the exact fraction.
    ShowCount(true, below);
}

void AllianceResourceMultySiteWindow::OnInputSubmit()
{
    auto field = input.Get();
    if (!field)
        return;
    const auto typed = TypedCount(field->Value());
    if (!typed)
        return;
    // A count within range leaves the field's text alone; only a corrected one is written back.
    bool rewrite = true;
    if (*typed > total_count)
        cur_count = total_count;
    else if (*typed < 1)
        cur_count = 1;
    else {
        cur_count = static_cast<int32_t>(*typed);
        rewrite = false;
    }
    ShowCount(rewrite, true);
}

void AllianceResourceMultySiteWindow::OnClickMinus()
{
    cur_count = std::max(cur_count - 1, 1);
    ShowCount(true, true);
}

void AllianceResourceMultySiteWindow::OnClickPlus()
{
    cur_count = std::min(cur_count + 1, total_count);
    ShowCount(true, true);
}

void AllianceResourceMultySiteWindow::OnClickPlace()
{
    // Copied: hiding the quick window destroys this page.
    const auto callback = Callback;
    // Taken before Hide for the same reason as the callback: after it, no member may be read.
    const int32_t count = cur_count;
    // The count never falls below one: with no site affordable nothing may be placed.
    if (!callback || total_count < 1 || count > total_count)
        return;
    if (auto quick = QuickWindow::instance.Get())
        quick->Hide();
    callback(count);
}

void AllianceResourceMultySiteWindow::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(lblDesc);
    map.Remap(icoSite);
    map.Remap(slider);
    map.Remap(input);
    map.Remap(lblCost);
}

void AllianceResourceMultySiteWindowMediator::OnCreate(const std::any& data)
{
    auto view = m_view.Get();
    if (!view)
        return;
    std::shared_ptr<AllianceTerritoryResourceSiteVO> site;
    // The pointer form of any_cast gives null on another type instead of throwing, so both
    // accepted forms can be tried in turn. A plain entry is copied into a new shared one for the
    // view to hold.
    if (const auto* shared = std::any_cast<std::shared_ptr<AllianceTerritoryResourceSiteVO>>(&data))
        site = *shared;
    else if (const auto* plain = std::any_cast<AllianceTerritoryResourceSiteVO>(&data))
        site = std::make_shared<AllianceTerritoryResourceSiteVO>(*plain);
    if (!site || !site->buildingvo) {
        ZRLog::PrintfWarning("AllianceResourceMultySiteWindow: the window data is no resource-site entry");
        return;
    }
    view->SetData(site);
}
