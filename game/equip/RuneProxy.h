#pragma once
#include "core/mvc/Proxy.h"
#include "game/equip/RuneSet.h"
#include <memory>
#include <string_view>
#include <vector>

// The player's runes. So far the rune sets of the rune table; the player's runes and the
// rune screens come with those screens.
class RuneProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "RuneProxy";
    RuneProxy() : Proxy(NAME) { }
    static std::shared_ptr<RuneProxy> Instance() { return FindRegistered<RuneProxy>(NAME); }

    // Adds the active rune set's effects to the property totals; none is held yet, so
    // nothing is added.
    void AddEffect() { }
    // One set per rune table row, in table order, built on first use; a table that cannot
    // be read gives none and is tried again next time.
    const std::vector<ZRClient::RuneSetPtr>& runeSetList();

private:
    std::vector<ZRClient::RuneSetPtr> m_runeSets;
    bool m_built { false };
};
