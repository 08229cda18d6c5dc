/*
 * Gives a rune page its help popup: Awake prepares it from the help content and button after the
 * base has woken, and OnClickHelp, reachable by name through the method table, opens it.
 * RemapReferences passes on both weak references.
 */
#include "game/equip/BaseRuneDialog.h"
#include "engine/MethodTable.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "game/equip/EquipHelpPanel.h"
#include "ui/widgets/UIHelpContent.h"

const engine::MethodTable& BaseRuneDialog::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<BaseRuneDialog>(ZRContent::Methods(), { { "OnClickHelp", &BaseRuneDialog::OnClickHelp } });
    return table;
}

void BaseRuneDialog::Awake()
{
    ZRContent::Awake();
    if (Object())
        EquipHelpPanel::Make(*Object(), helpContent, btnHelp, "common.rune.spells", "rune.help.content", false);
}

void BaseRuneDialog::OnClickHelp() { EquipHelpPanel::Open(helpContent, btnHelp); }

void BaseRuneDialog::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(btnHelp);
    map.Remap(helpContent);
}
