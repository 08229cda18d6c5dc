/*
 * Fills the plain text sections of a scout report: the resource table, a header strip with a title
 * and a figure, and two sections of a title and a text. The resource table has to know its own
 * height, because stone and ore take up room just when the city shows them. SetData therefore
 * resizes the frame, and height() and bottom() read the border back, so they are to be asked after
 * SetData.
 */
#include "game/social/reports/ScoutResource.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/social/reports/ScoutContent.h"
#include "ui/widgets/ViewEvents.h"

#include <utility>

void ScoutResourceItem::SetData(const ZRClient::ScoutRes& res)
{
    ViewEvents::SetText(lblName, res.resName);
    // The plus marks the held amount as a lower bound, so 12000 reads 12,000+; the uncollected
    // amount goes without it.
    ViewEvents::SetText(lblHeld, ExtraMethods::FormatWithComma(res.held) + "+");
    ViewEvents::SetText(lblNotCollect, ExtraMethods::FormatWithComma(res.notCollect));
}

// Covers ico as well, which SetData leaves alone: its picture is chosen where the line is built.
void ScoutResourceItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblName);
    map.Remap(lblHeld);
    map.Remap(lblNotCollect);
    map.Remap(ico);
}

void ScoutResource::SetData(const ZRClient::ScoutContent& content)
{
    auto title = lblTitle.Get();
    if (title)
        title->SetText(ZR::Translate("common.resource"));
    ViewEvents::SetText(lblHeld, ZR::Translate("common.scoutresheld"));
    ViewEvents::SetText(lblNotCollect, ZR::Translate("common.notcollect"));
    // The title is needed for its width, which is taken after the translated text is in.
    if (auto bg = titleBg.Get(); bg && title)
        bg->SetWidth(title->Width() + TITLE_BG_MARGIN);
    // Skips a line whose item is gone. Stone and ore are filled even if they end up hidden, so
    // showing a line is purely a matter of SetActive.
    const auto fill = [](const engine::Weak<ScoutResourceItem>& line, const char* key, int64_t held, int32_t notCollect) {
        if (auto item = line.Get())
            item->SetData(ZRClient::ScoutRes(ZR::Translate(key), held, notCollect));
    };
    fill(wood, "common.wood.name", content.woodheld(), content.woodNotCollect());
    fill(food, "common.food.name", content.foodheld(), content.foodNotCollect());
    fill(stone, "common.stone.name", content.stoneheld(), content.stoneNotCollect());
    fill(ore, "common.ore.name", content.oreheld(), content.oreNotCollect());
    // Both start hidden, so a line shown by an earlier SetData does not linger.
    ViewEvents::SetActive(stone, false);
    ViewEvents::SetActive(ore, false);
    // Wood and food are within the base height. One further resource makes 180 + 50 = 230, both
    // make 280.
    int h = BASE_HEIGHT;
    // The pairs hold pointers to the members, so the loop works on the fields themselves and not
    // on copies.
    for (auto [line, kind] : { std::pair { &stone, ResourceConstants::STONE }, std::pair { &ore, ResourceConstants::ORE } })
        if (CityProxy::IsResDisplay(kind)) {
            ViewEvents::SetActive(*line, true);
            h += LINE_HEIGHT;
        }
    if (auto bg = background.Get())
        bg->SetHeight(h);
    if (auto frame = border.Get())
        frame->SetHeight(h);
}

// Measured on the border at the time of the call; 0 if there is none.
float ScoutResource::height() const
{
    auto frame = border.Get();
    return frame ? static_cast<float>(frame->Height()) : 0.0f;
}

// Lower edge in the parent's space: y -300 with a height of 230 gives -530.
float ScoutResource::bottom() const { return (ObjectPtr() ? ObjectPtr()->LocalPosition().y : 0.0f) - height(); }

void ScoutResource::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblHeld);
    map.Remap(lblNotCollect);
    map.Remap(titleBg);
    map.Remap(background);
    map.Remap(border);
    map.Remap(wood);
    map.Remap(food);
    map.Remap(stone);
    map.Remap(ore);
}

// Joins the two figures with a slash, as in 350/500, and hands over to the overload below.
void ScoutDefenseCity::SetData(const ZRClient::ScoutContent& content)
{
    SetData(ZR::Translate("common.scoutcity"), content.currentDefense() + "/" + content.totalDefense());
}

// Takes ready text, so the same strip can carry a line that has nothing to do with defence.
void ScoutDefenseCity::SetData(const std::string& title, const std::string& text)
{
    ViewEvents::SetText(lblTitle, title);
    ViewEvents::SetText(lblNumber, text);
}

// The strip is as high as its header sprite, whatever the length of the text.
float ScoutDefenseCity::height() const
{
    auto strip = header.Get();
    return strip ? static_cast<float>(strip->Height()) : 0.0f;
}

float ScoutDefenseCity::bottom() const { return (ObjectPtr() ? ObjectPtr()->LocalPosition().y : 0.0f) - height(); }

void ScoutDefenseCity::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblNumber);
    map.Remap(header);
}

// The text is shown as the report gives it, and nothing is resized to fit it.
void ScoutScience::SetData(const ZRClient::ScoutContent& content)
{
    ViewEvents::SetText(lblTitle, ZR::Translate("common.scoutscience"));
    ViewEvents::SetText(lblText, content.science());
}

void ScoutScience::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblText);
}

void ScoutSkill::SetData(const ZRClient::ScoutContent& content)
{
    ViewEvents::SetText(lblTitle, ZR::Translate("common.scoutskill"));
    ViewEvents::SetText(lblText, content.skill());
}

void ScoutSkill::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblText);
}
