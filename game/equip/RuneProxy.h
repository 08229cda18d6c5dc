#pragma once
#include "core/mvc/Proxy.h"
#include "game/equip/Rune.h"
#include "game/equip/RuneSet.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// The rune sets and rune kinds of the static tables, the active set's bonuses and the
// three rune requests.
class RuneProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "RuneProxy";
    RuneProxy() : Proxy(NAME) { }
    static std::shared_ptr<RuneProxy> Instance() { return FindRegistered<RuneProxy>(NAME); }

    // One set per rune table row, in table order, built on first use; a table that cannot
    // be read gives none and is tried again next time.
    const std::vector<ZRClient::RuneSetPtr>& runeSetList();
    // One rune per item row of type RUNE, in item-table order; the same rule.
    const std::vector<ZRClient::RunePtr>& RuneList();
    bool isPlayerRuneActive() const;
    // The first set of the id; none for 0 or an id no row has.
    ZRClient::RuneSetPtr FindSet(int32_t setId);

    // Registers the active set's bonuses once, at start-up.
    void AddEffect();
    void OnActivePlayerRune(const ZRClient::RuneSetPtr& set);
    void OnUnActivePlayerRune(const ZRClient::RuneSetPtr& set);
    void RusePlayerRune(const ZRClient::RunePtr& rune, int32_t count, std::function<void()> error);
    void BreakPlayerRune(const ZRClient::RunePtr& rune, int32_t count, std::function<void()> error);
    void OpenRuneDialog();
    void OpenRuneBoxDialog();

    // The set whose bonuses this proxy registered; none while none is.
    const ZRClient::RuneSetPtr& registeredSet() const { return m_registered; }

private:
    // Every reply drops the bonuses registered last, not those of the set active when its
    // request left: two requests in flight would otherwise leave one set counted twice.
    void OnActiveReply(const ZRClient::RuneSetPtr& activated);

    std::vector<ZRClient::RuneSetPtr> m_runeSets;
    bool m_built { false };
    std::vector<ZRClient::RunePtr> m_runes;
    bool m_runesBuilt { false };
    ZRClient::RuneSetPtr m_registered;
};
