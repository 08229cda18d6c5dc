/*
 * Fills the resource panel of a report, either with what a battle moved or with what a transport
 * carried. Both SetData forms set the style, fill the four resource lines and finish with Layout,
 * which decides on the stone and ore lines and the frame height. The battle form also keeps the
 * report, because GetPrefix reads the side from it to choose colour and sign.
 */
#include "game/social/reports/ResourceReport.h"
#include "content/tables/CostRecords.h"
#include "core/constants/ColorConstants.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportResourceItem.h"
#include "game/social/reports/TransportContent.h"

namespace {

// Colour tags that go in front of an amount as the start of its prefix.
constexpr const char* GREEN = "[2A5E2F]";
constexpr const char* RED = "[9D1E0C]";

void SpriteTo(const engine::Weak<engine::UISprite>& sprite, const char* name)
{
    if (auto s = sprite.Get())
        s->SetSpriteName(name);
}

void Fill(const engine::Weak<ReportResourceItem>& line, const ZRClient::ReportResourceVO& vo, const std::string& prefix)
{
    if (auto l = line.Get())
        l->SetData(vo, prefix);
}

void Show(const engine::Weak<ReportResourceItem>& line, bool shown)
{
    if (auto l = line.Get())
        l->ObjectPtr()->SetActive(shown);
}

}

void ResourceReport::Awake()
{
    if (auto title = lblTitle.Get())
        title->SetText(ZR::Translate("common.resource"));
}

void ResourceReport::Style(bool green)
{
    SpriteTo(bg, green ? "common_in_bg" : "common_redbg");
    SpriteTo(bgTab, green ? "common_messagetab_green" : "common_messagetab_red");
    SpriteTo(bgBorder, green ? "common_out_bg" : "hongsediban");
    if (auto title = lblTitle.Get()) {
        title->SetEffectColor(RgbColor(green ? 0x364838 : 0x061b12));
        title->SetColor(RgbColor(green ? 0xa9e5c8 : 0xff6815));
    }
    setTitleGradient(green);
}

void ResourceReport::SetData(const std::shared_ptr<const ZRClient::ReportContent>& value)
{
    // Stored before the lines are filled, since GetPrefix depends on it. A null report is stored
    // too, but the panel keeps what it showed.
    report = value;
    if (!report)
        return;
    const bool defender = report->isDefender();
    Style(defender);
    auto title = lblTitle.Get();
    if (title)
        title->SetText(ZR::Translate(defender ? "dialogs.report.resource.lost" : "dialogs.report.resource.loot"));
    // Done after the title text is set, because the tab follows the new text's width.
    if (auto tab = bgTab.Get(); tab && title)
        tab->SetWidth(title->Width() + TAB_EXTRA);
    // Stone and ore are filled even if they end up hidden; Layout settles that afterwards.
    for (const auto& [line, vo] : { std::pair { wood, report->wood() }, std::pair { food, report->food() }, std::pair { stone, report->stone() },
             std::pair { ore, report->ore() } })
        Fill(line, vo, GetPrefix(vo.lost));
    Layout();
}

void ResourceReport::SetData(const ZRClient::TransportContent& transport)
{
    // The colour is passed directly and not through GetPrefix, so these amounts get no sign and do
    // not depend on a stored report.
    Style(true);
    Fill(wood, transport.wood(), GREEN);
    Fill(food, transport.food(), GREEN);
    Fill(stone, transport.stone(), GREEN);
    Fill(ore, transport.ore(), GREEN);
    Layout();
}

// A loss of 500 gives "[9D1E0C]-" for the defender and "[2A5E2F]+" otherwise; an amount of 0 gets
// the colour without a sign. With no report stored, the side counts as not defending.
std::string ResourceReport::GetPrefix(int32_t num) const
{
    const bool defender = report && report->isDefender();
    std::string prefix = defender ? RED : GREEN;
    if (num >= 1)
        prefix += defender ? "-" : "+";
    return prefix;
}

void ResourceReport::setTitleGradient(bool isGreen)
{
    // The gradient is no field of the panel: it is found by name among the children of the tab's
    // parent. If the tab, its parent, the child or its sprite is absent, nothing changes.
    auto tab = bgTab.Get();
    auto parent = tab ? tab->ObjectPtr()->ParentPtr() : nullptr;
    auto gradient = parent ? parent->Find(GRADIENT_CHILD) : nullptr;
    if (auto sprite = gradient ? gradient->GetComponent<engine::UISprite>() : nullptr)
        sprite->SetSpriteName(isGreen ? "msgbar" : "msgbar_red");
}

void ResourceReport::Layout()
{
    // Stone and ore are hidden first, then shown one by one if CityProxy says so, which also
    // undoes the state of an earlier fill. Either one is enough for HIGH_HEIGHT, and both together
    // add no more; wood and food are not touched.
    int height = LOW_HEIGHT;
    Show(stone, false);
    Show(ore, false);
    if (CityProxy::IsResDisplay(ResourceConstants::STONE)) {
        height = HIGH_HEIGHT;
        Show(stone, true);
    }
    if (CityProxy::IsResDisplay(ResourceConstants::ORE)) {
        height = HIGH_HEIGHT;
        Show(ore, true);
    }
    // Both frames get the same height, and an unset one is skipped.
    for (const auto* frame : { &border, &bgBorder })
        if (auto s = frame->Get())
            s->SetHeight(height);
}

void ResourceReport::RemapReferences(const engine::ReferenceMap& map)
{
    // The gradient needs no entry, as it is looked up by name on each use.
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(content);
    map.Remap(wood);
    map.Remap(food);
    map.Remap(stone);
    map.Remap(ore);
    map.Remap(bg);
    map.Remap(bgTab);
    map.Remap(border);
    map.Remap(bgBorder);
}
