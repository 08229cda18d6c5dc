/*
 * Under a right-to-left language, sets the local scale to (-1, 1, 1), replacing any earlier scale.
 */
#include "content/text/ArabicFlip.h"
#include "content/LanguageManager.h"
#include "engine/SceneObject.h"

void ArabicFlip::Start()
{
    if (!LanguageManager::isGameLangRTL())
        return;
    if (auto* o = Object())
        o->SetLocalScale({ -1, 1, 1 });
}
