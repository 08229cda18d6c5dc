#pragma once
#include "game/quest/TutorialView.h"
#include <string_view>

// Makes exactly the highlight templates named id the default ones, before a task starts.
inline void MakeDefaultHighlight(std::string_view id)
{
    if (auto view = TutorialView::instance.Get())
        for (auto& prefab : view->HighlightPrefabs)
            prefab.IsDefault = prefab.ID == id;
}
