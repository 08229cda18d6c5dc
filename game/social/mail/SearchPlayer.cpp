/*
 * Fills in the labels of a player search box and switches the whole box on and off. References and
 * the object are checked before use, so a box built without some of its parts still works with the
 * rest.
 */
#include "game/social/mail/SearchPlayer.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include <string>

const engine::MethodTable& SearchPlayer::Methods() const
{
    // A control bound to "OnSearch" by name depends on this entry, so the string and the method
    // are renamed together.
    static const engine::MethodTable t = engine::MethodTable::Of<SearchPlayer>(Component::Methods(), { { "OnSearch", &SearchPlayer::OnSearch } });
    return t;
}

void SearchPlayer::Awake()
{
    if (auto l = lblHead.Get())
        l->SetText(ZR::Translate("common.searchplayer"));
    if (auto l = lblSearch.Get())
        l->SetText(ZR::Translate("common.reply"));
}

void SearchPlayer::OnSearch()
{
    // The typed name is the player's own business.
    ZRLog::Printf("playerName:==>***");
}

void SearchPlayer::Show()
{
    if (auto* o = Object())
        o->SetActive(true);
}

void SearchPlayer::Hide()
{
    if (auto* o = Object())
        o->SetActive(false);
}

void SearchPlayer::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lblHead);
    map.Remap(txtInput);
    map.Remap(btnSearch);
    map.Remap(lblSearch);
}
