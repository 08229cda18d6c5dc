/*
 * Fills one table row with text labels and lays them out. SetData hides the labels of the previous
 * fill, takes one per column from Cell, which reuses or clones them, and passes them to PlacePlain
 * or PlaceSpecial. A null header means that the row is the header itself. Special rows read the
 * positions of the header's labels, so the header has to be filled before them. GetHeight works
 * out a special row's height in advance by wrapping the last column's text in the cell template.
 */
#include "game/city/BuildInfoDetailsItem.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include <algorithm>
#include <string>

namespace {

engine::Vector3 WithX(engine::Vector3 at, float x) { return { x, at.y, at.z }; }

float X(const engine::UILabel& label) { return label.Object()->LocalPosition().x; }

// Divides as a float, so an odd width keeps its half: 45 gives 22.5.
float Half(int value) { return static_cast<float>(value) / 2; }

}

// Keeps the template's width from before GetHeight, which sets another width on that same label.
void BuildInfoDetailsItem::Awake()
{
    if (auto cell = cellTemplate.Get())
        resLableWidth = cell->Width();
}

// SetData asks for cells from 0 upwards, so a new label pushed to the end lands at index i. A slot
// whose label is gone gets a fresh copy in the same place.
std::shared_ptr<engine::UILabel> BuildInfoDetailsItem::Cell(size_t i, bool special, bool isHeader)
{
    std::shared_ptr<engine::UILabel> label;
    if (i < list.size())
        label = list[i].Get();
    if (!label) {
        auto cell = cellTemplate.Get();
        if (!cell || !Object())
            return nullptr;
        auto copy = engine::SceneObject::Instantiate(*cell->Object(), ObjectPtr());
        copy->SetLocalPosition(cell->Object()->LocalPosition());
        label = copy->GetComponent<engine::UILabel>();
        if (!label)
            return nullptr;
        // Pivot and overflow are set on creation only; a reused label keeps those of its first
        // fill.
        if (special)
            label->SetPivot(engine::UIWidget::Pivot::TopLeft);
        label->SetOverflow(isHeader ? engine::UILabel::Overflow::ShrinkContent : engine::UILabel::Overflow::ResizeFreely);
        if (i < list.size())
            list[i] = label;
        else
            list.push_back(label);
    }
    label->Object()->SetActive(true);
    return label;
}

void BuildInfoDetailsItem::SetData(const ZRView::BuildingInfoDetailsPtr& vo, int32_t level, bool IsSpecial, const std::shared_ptr<BuildInfoDetailsItem>& header)
{
    data = vo;
    // A row refilled with fewer columns would otherwise still show old text: with four labels and
    // three columns, the fourth stays hidden.
    for (const auto& cell : list)
        if (auto label = cell.Get(); label && label->Object())
            label->Object()->SetActive(false);
    if (!vo)
        return;
    const bool isHeader = header == nullptr;
    // Compares text, so the first column has to be the bare number: level 5 matches "5" and
    // nothing else.
    const bool current = !vo->cols.empty() && vo->cols.front() == std::to_string(level);
    std::vector<std::shared_ptr<engine::UILabel>> cells;
    for (size_t i = 0; i < vo->cols.size(); ++i) {
        auto label = Cell(i, IsSpecial, isHeader);
        if (!label)
            return;
        if (current) {
            label->SetColor(CURRENT_COLOUR);
            label->SetEffectStyle(engine::UILabel::Effect::Outline);
            label->SetEffectColor(CURRENT_OUTLINE);
        } else {
            // Undoes an earlier highlight, since the labels are reused when the row is filled
            // again.
            label->SetColor(TEXT_COLOUR);
            label->SetEffectStyle(engine::UILabel::Effect::None);
            label->SetEffectColor({ 0, 0, 0, 1 });
        }
        label->SetText(vo->cols[i]);
        cells.push_back(label);
    }
    if (IsSpecial)
        PlaceSpecial(cells, header);
    else
        PlacePlain(cells, isHeader);
    if (auto sprite = bg.Get())
        sprite->SetSpriteName(std::string(current ? SELECT : (itemIndex % 2 != 0 ? DARK : LIGHT)));
}

void BuildInfoDetailsItem::PlacePlain(const std::vector<std::shared_ptr<engine::UILabel>>& cells, bool isHeader) const
{
    if (cells.empty())
        return;
    // With width 960, offset 40 and four cells, w is 230 and the cells stand at 40, 270, 500 and
    // 730.
    const float w = (width - offset) / static_cast<float>(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        auto* o = cells[i]->Object();
        o->SetLocalPosition(WithX(o->LocalPosition(), w * static_cast<float>(i) + offset));
        if (isHeader)
            cells[i]->SetWidth(static_cast<int>(w));
    }
}

void BuildInfoDetailsItem::PlaceSpecial(const std::vector<std::shared_ptr<engine::UILabel>>& cells, const std::shared_ptr<BuildInfoDetailsItem>& header)
{
    const bool rtl = LanguageManager::isGameLangRTL();
    for (const auto& cell : cells) {
        auto at = cell->Object()->LocalPosition();
        cell->Object()->SetLocalPosition({ at.x, SPECIAL_Y, at.z });
    }
    if (cells.empty())
        return;
    const auto setX = [](engine::UILabel& label, float x) { label.Object()->SetLocalPosition(WithX(label.Object()->LocalPosition(), x)); };
    if (!header) {
        setX(*cells[0], rtl ? offset + Half(cells[0]->Width()) : offset);
        // The right-to-left sums treat x as a label's middle. With offset 40 and widths 100 and
        // 60, the cells stand at 40 and 180 left to right, or at 90 and 210 right to left; the
        // second one's left edge is 180 both ways.
        for (size_t i = 1; i < cells.size(); ++i) {
            const auto& previous = *cells[i - 1];
            setX(*cells[i], rtl ? X(previous) + Half(previous.Width()) + offset + Half(cells[i]->Width()) : X(previous) + previous.Width() + offset);
        }
        return;
    }
    const size_t last = cells.size() - 1;
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto headerCell = i < header->list.size() ? header->list[i].Get() : nullptr;
        if (!headerCell)
            continue;
        if (!rtl) {
            setX(*cells[i], X(*headerCell));
            continue;
        }
        // The last cell gets resLableWidth further down, so its left edge is worked out from that
        // and not from its present width.
        const int own = i == last ? resLableWidth : cells[i]->Width();
        setX(*cells[i], X(*headerCell) - Half(headerCell->Width()) + Half(own));
    }
    auto& wrapped = *cells[last];
    wrapped.SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    wrapped.SetMaxLineCount(0);
    if (rtl) {
        wrapped.SetWidth(resLableWidth);
        // The text is converted here for the wrap width, so the label's own conversion is switched
        // off before the result is set.
        const std::string text = wrapped.Text();
        wrapped.SetRtlConvert(false);
        wrapped.SetText(ZRRTL::MultilineConvert(std::static_pointer_cast<engine::UILabel>(wrapped.shared_from_this()), text, resLableWidth, nullptr, 0, false));
    } else {
        wrapped.SetWidth(std::max(static_cast<int>(width - X(wrapped)), 1));
    }
    // Runs after the wrapping, which settles the label's height. The collider's centre moves to
    // minus half the height, so its top edge stays at 0: a height of 80 spans 0 to -80.
    if (auto sprite = bg.Get()) {
        sprite->SetHeight(wrapped.Height() + TEXT_PADDING);
        if (auto box = collider.Get()) {
            const auto size = box->Size();
            box->SetSize({ size.x, static_cast<float>(sprite->Height()), size.z });
            const auto centre = box->Center();
            box->SetCenter({ centre.x, -Half(sprite->Height()), centre.z });
        }
    }
}

// Overwrites the template's overflow, width and text, and cells cloned from it later would start
// with these.
int32_t BuildInfoDetailsItem::GetHeight(const ZRView::BuildingInfoDetailsPtr& vo, bool IsSpecial, const std::shared_ptr<BuildInfoDetailsItem>& header)
{
    if (!IsSpecial || !header || !vo || vo->cols.empty())
        return ROW_HEIGHT;
    auto cell = cellTemplate.Get();
    if (!cell)
        return ROW_HEIGHT;
    int wrapWidth = resLableWidth;
    if (!LanguageManager::isGameLangRTL()) {
        const size_t count = header->list.size();
        const auto secondLast = count >= 2 ? header->list[count - 2].Get() : nullptr;
        if (!secondLast)
            return ROW_HEIGHT;
        // The last column begins one offset after the second last header cell. With that cell at
        // 180 and 60 wide, 960 - 180 - 60 - 40 leaves 680.
        wrapWidth = static_cast<int>(width - X(*secondLast) - static_cast<float>(secondLast->Width()) - offset);
    }
    cell->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
    cell->SetMaxLineCount(0);
    // Header cells wider than the row leave the last column no room: one unit, a word a line.
    cell->SetWidth(std::max(wrapWidth, 1));
    cell->SetText(vo->cols.back());
    return cell->Height() + TEXT_PADDING;
}

void BuildInfoDetailsItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(bg);
    map.Remap(cellTemplate);
    map.Remap(collider);
    for (auto& cell : list)
        map.Remap(cell);
}
