/*
 * Binds three child widgets of a list row by name and fills them with a building's level, hourly
 * output and picture. The widgets are held weakly and tested before use, so a row that lacks one
 * still shows the others; binding has to come before SetRow for the values to appear.
 */
#include "game/city/CityRssInfoItem.h"
#include "core/logging/ZRLog.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace {

template <typename W>
void Bind(engine::SceneObject& row, engine::Weak<W>& field, const char* child)
{
    // A field that already has its widget is left alone, so initUI can run again without searching
    // or logging anew.
    if (field.Get())
        return;
    auto object = row.Find(child);
    auto widget = object ? object->GetComponent<W>() : nullptr;
    if (!widget) {
        ZRLog::Printf(std::string("-----Can't find child '") + child + "' in CityRssInfoItem!");
        return;
    }
    field = widget;
}

}

void CityRssInfoItem::initUI()
{
    auto* row = Object();
    if (!row)
        return;
    Bind(*row, _ico, "ico");
    Bind(*row, level, "level");
    Bind(*row, output, "output");
    row->ResetTransform();
}

void CityRssInfoItem::SetRow(int32_t buildingLevel, float hourlyOutput, const std::string& picture)
{
    if (auto label = level.Get())
        label->SetText(ZR::Translate("common.level") + " " + ZR::FormatN0(static_cast<int64_t>(buildingLevel)));
    // An output of 12.9 reads 12/h.
    if (auto label = output.Get())
        label->SetText(ZR::FormatN0(static_cast<int64_t>(ZR::TruncateToInt(hourlyOutput))) + "/h");
    if (auto ico = _ico.Get())
        ico->SetMainTexture(engine::Resources::Load<engine::Texture>(picture));
}

void CityRssInfoItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    // A widget field added to the class needs its own line here.
    map.Remap(_ico);
    map.Remap(level);
    map.Remap(output);
}
