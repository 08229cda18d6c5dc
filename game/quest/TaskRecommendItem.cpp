/*
 * Extends the kingdom row with a translated title and a star placed just past it; without a title
 * the star stays put.
 */
#include "game/quest/TaskRecommendItem.h"
#include "content/LanguageManager.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void TaskRecommendItem::initUI()
{
    TaskItem::initUI();
    auto label = title.Get();
    if (!label)
        return;
    label->SetText(ZR::Translate("common.recommend"));
    if (auto s = star.Get()) {
        const auto at = label->Object()->LocalPosition();
        // A 100-wide title at x 10 puts the star at 131, or 81 in right-to-left languages.
        const float width = static_cast<float>(label->Width()) * (LanguageManager::isGameLangRTL() ? 0.5f : 1.0f);
        s->Object()->SetLocalPosition({ at.x + width + STAR_GAP, at.y, at.z });
    }
}

void TaskRecommendItem::RemapReferences(const engine::ReferenceMap& map)
{
    TaskItem::RemapReferences(map);
    map.Remap(title);
    map.Remap(star);
}
