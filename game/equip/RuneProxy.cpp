/*
 * Builds the rune sets and rune kinds from the static tables on demand, keeps one set's bonuses
 * registered with the property system, and forwards rune requests to the network proxy. At
 * start-up AddEffect registers the set the player already has active; after that, replies to
 * activation requests swap the registration through OnActiveReply. m_registered links the two
 * paths, as it records which set has to be removed next. Needed proxies are looked up at each
 * call, and a call does nothing when one is absent.
 */
#include "game/equip/RuneProxy.h"
#include "content/GDSManager.h"
#include "content/tables/EquipTables.h"
#include "content/tables/ItemTables.h"
#include "core/logging/ZRLog.h"
#include "game/catalogue/NetProxy.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/property/PropertyProxy.h"
#include "game/property/PropertySourceConstants.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <exception>
#include <string>

namespace {

// Gives 0 when the player proxy or its data is absent, which callers read as no active set.
int32_t ActiveId()
{
    auto player = PlayerProxy::Instance();
    return player && player->playerVO ? player->playerVO->activeRuneID : 0;
}

// Adding and removing must use the same id, level and source, so pass the set that was registered,
// not a newer one.
void Register(const ZRClient::RuneSet& set, bool add)
{
    auto properties = PropertyProxy::Instance();
    if (!properties)
        return;
    if (add)
        properties->addUpdateEffect(static_cast<int64_t>(set.id), set.level, PropertySourceConstants::RUNE_SET);
    else
        properties->removeEffect(static_cast<int64_t>(set.id), set.level, PropertySourceConstants::RUNE_SET);
}

void Open(std::string_view window, std::string_view content)
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(window), std::string(content), {}, std::string(WindowStyle::POP_BIG_WINDOW));
}

}

const std::vector<ZRClient::RuneSetPtr>& RuneProxy::runeSetList()
{
    if (m_built)
        return m_runeSets;
    auto gds = GDSManager::Instance();
    if (!gds)
        return m_runeSets;
    try {
        // Rows are gathered in a local list, so an exception midway leaves the member empty
        // instead of half filled. The built flag is set last; a table that reads well but has no
        // rows still counts as built.
        std::vector<ZRClient::RuneSetPtr> sets;
        for (const auto& row : gds->runeGDS())
            if (row)
                sets.push_back(std::make_shared<ZRClient::RuneSet>(row));
        m_runeSets = std::move(sets);
        m_built = true;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("RuneProxy: ") + e.what());
    }
    return m_runeSets;
}

const std::vector<ZRClient::RunePtr>& RuneProxy::RuneList()
{
    if (m_runesBuilt)
        return m_runes;
    auto gds = GDSManager::Instance();
    if (!gds)
        return m_runes;
    try {
        std::vector<ZRClient::RunePtr> runes;
        for (const auto& row : gds->itemGDS())
            if (row && ItemProxy::IsRune(row->TYPE))
                runes.push_back(std::make_shared<ZRClient::Rune>(row->ID));
        m_runes = std::move(runes);
        m_runesBuilt = true;
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("RuneProxy: ") + e.what());
    }
    return m_runes;
}

bool RuneProxy::isPlayerRuneActive() const { return ActiveId() > 0; }

ZRClient::RuneSetPtr RuneProxy::FindSet(int32_t setId)
{
    // Returns before runeSetList(), so asking for id 0 does not cause the table to be read.
    if (setId <= 0)
        return nullptr;
    for (const auto& set : runeSetList())
        if (set && set->id == setId)
            return set;
    return nullptr;
}

void RuneProxy::AddEffect()
{
    if (!isPlayerRuneActive())
        return;
    const int32_t id = ActiveId();
    auto set = FindSet(id);
    if (!set) {
        // An active id without a table row is logged and m_registered stays as it was, so the next
        // reply has nothing of it to remove.
        ZRLog::Printf("Rune ID: " + std::to_string(id) + " doesn't exists!");
        return;
    }
    Register(*set, true);
    m_registered = set;
}

void RuneProxy::OnActiveReply(const ZRClient::RuneSetPtr& activated)
{
    // Removal comes before adding. If set 3 is registered and a second reply for 3 arrives, it is
    // taken off and put back, leaving one registration; the reverse order would add it and then
    // remove it under the same key. With replies for 3 and then 5, the second removes 3 and
    // registers 5.
    if (m_registered)
        Register(*m_registered, false);
    m_registered = activated;
    if (activated)
        Register(*activated, true);
}

void RuneProxy::OnActivePlayerRune(const ZRClient::RuneSetPtr& set)
{
    auto net = NetProxy::Instance();
    if (!set || !net)
        return;
    // A reply after a soft restart reaches the proxy registered then.
    net->OnActivePlayerRune(set->id, [set] {
        if (auto proxy = Instance())
            proxy->OnActiveReply(set);
    });
}

void RuneProxy::OnUnActivePlayerRune(const ZRClient::RuneSetPtr& set)
{
    auto net = NetProxy::Instance();
    if (!set || !net)
        return;
    // Deactivation is the same request with id 0. The set passed in is only checked for null, and
    // the reply removes whatever is registered by then.
    net->OnActivePlayerRune(0, [] {
        if (auto proxy = Instance())
            proxy->OnActiveReply(nullptr);
    });
}

void RuneProxy::RusePlayerRune(const ZRClient::RunePtr& rune, int32_t count, std::function<void()> error)
{
    // Without a network proxy or a rune no request is made, and the error callback is not run
    // either.
    if (auto net = NetProxy::Instance(); net && rune)
        net->OnRusePlayerRune(rune->id, count, std::move(error));
}

void RuneProxy::BreakPlayerRune(const ZRClient::RunePtr& rune, int32_t count, std::function<void()> error)
{
    if (auto net = NetProxy::Instance(); net && rune)
        net->OnBreakPlayerRune(rune->id, count, std::move(error));
}

void RuneProxy::OpenRuneDialog() { Open(WindowID::RUNE_DIALOG, ContentID::RUNE_DIALOG_CONTENT); }

void RuneProxy::OpenRuneBoxDialog() { Open(WindowID::RUNE_BOX_DIALOG, ContentID::RUNE_DIALOG_USE); }
