/*
 * Appends one translated text step for each key, in array order.
 */
#include "game/quest/DragonTutorialTask.h"
#include "core/utils/Translate.h"

DragonTutorialTask::DragonTutorialTask()
{
    for (const char* key : { "dragon.1", "dragon.2", "dragon.3" })
        push_back(TutorialStepVO { ZR::Translate(key) });
}
