/*
 * Keeps two integer flags in the engine's preference store; the bookmark one is exposed as a bool
 * and written as 1 or 0.
 */
#include "core/storage/ZRPrefs.h"
#include "engine/platform/PlayerPrefs.h"

bool ZRPrefs::GetOpenBookMarkFlag()
{
    // Any stored number other than 1 reads as false.
    return engine::PlayerPrefs::HasKey(BOOK_MARK_FLAG_KEY) && engine::PlayerPrefs::GetInt(BOOK_MARK_FLAG_KEY) == 1;
}

void ZRPrefs::SetOpenBookMarkFlag(bool hasOpen)
{
    engine::PlayerPrefs::SetInt(BOOK_MARK_FLAG_KEY, hasOpen ? 1 : 0);
}

int32_t ZRPrefs::GetNewGameFlag()
{
    return engine::PlayerPrefs::GetInt(NEW_GAME_FLAG, 0);
}

void ZRPrefs::SetNewGameFlag(int32_t flag)
{
    engine::PlayerPrefs::SetInt(NEW_GAME_FLAG, flag);
}
