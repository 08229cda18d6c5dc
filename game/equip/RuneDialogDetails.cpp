/*
 * Shows one rune set with its runes and bonuses and lets the player activate or cancel it. The
 * mediator takes the set from the content's data and passes it to SetData, which fills the rune
 * cells and bonus lines. A button press goes through a handler to RuneProxy and changes nothing in
 * the view itself. The view follows when PLAYER_STATUS_CHANGE arrives and SetActive compares the
 * player's active id with the set again.
 */
#include "game/equip/RuneDialogDetails.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/MethodTable.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "game/equip/RuneCells.h"
#include "game/equip/RuneItem.h"
#include "game/equip/RuneProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "game/property/PropertyProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <array>
#include <charconv>
#include <map>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<RuneDialogDetails, RuneDialogDetailsMediator>();

void ShowButton(const engine::Weak<engine::UIButton>& button, bool on)
{
    if (auto b = button.Get(); b && b->Object())
        b->Object()->SetActive(on);
}

}

void RuneBuffLabel::SetData(const std::string& name, const std::string& value)
{
    ViewEvents::SetText(lblName, name);
    ViewEvents::SetText(lblValue, value);
}

void RuneBuffLabel::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblName);
    map.Remap(lblValue);
}

// The result is built from sign, digits and unit. A negative number brings its own minus from
// to_chars and zero gets no sign, so "+" is added for values above zero alone.
std::string RuneDialogDetails::ValueText(int32_t effectId, float value)
{
    // Fixed notation writes large values out in full; the largest float has 39 digits, which fits.
    std::array<char, 64> digits {};
    // The shortest fixed form: whole values carry no fraction, others their digits.
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    const std::string number = ec == std::errc() ? std::string(digits.data(), end) : std::string("0");
    return (value > 0 ? "+" : "") + number + (PropertyProxy::getPercent(effectId) == 0 ? "%" : "");
}

const engine::MethodTable& RuneDialogDetails::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<RuneDialogDetails>(BaseRuneDialog::Methods(),
        { { "Active", &RuneDialogDetails::Active }, { "UnActive", &RuneDialogDetails::UnActive } });
    return table;
}

// The rune template is hidden here; RuneCells::At switches on the copies it makes from it, so the
// template does not show as an extra cell.
void RuneDialogDetails::Awake()
{
    (void)registered;
    BaseRuneDialog::Awake();
    ViewEvents::SetText(lblActive, ZR::Translate("common.activerune"));
    ViewEvents::SetText(lblUnActive, ZR::Translate("common.cancel"));
    if (auto t = itemTemplate.Get(); t && t->Object())
        t->Object()->SetActive(false);
}

void RuneDialogDetails::SetData(const ZRClient::RuneSetPtr& shown)
{
    set = shown;
    if (!set)
        return;
    // Runs before the cells are filled because it works out isActive, which they are given below.
    SetActive();
    RuneCells::HideAll(runeItemList);
    const auto& runes = set->runeList();
    for (size_t i = 0; i < runes.size(); ++i)
        if (auto cell = RuneCells::At(runeItemList, i, itemTemplate, runeGrid))
            cell->SetData(runes[i], false, isActive);
    RuneCells::Relay(runeGrid);
    RuneCells::HideAll(itemList);
    // Counts the bonus lines separately, since iterating the effects gives keys and values but no
    // position for At.
    size_t line = 0;
    for (const auto& [effect, value] : set->effectDic())
        if (auto label = RuneCells::At(itemList, line++, labelTemplate, grid))
            label->SetData(Utils::getPropertyName(static_cast<int32_t>(PropertyProxy::GetProperyEnum(effect))), ValueText(effect, value));
    RuneCells::Relay(grid);
}

// Works out the state afresh from the player data, so it can be called at any time after SetData.
// Without player data the set counts as inactive and the activate button is shown.
void RuneDialogDetails::SetActive()
{
    if (!set)
        return;
    auto player = PlayerProxy::Instance();
    isActive = player && player->playerVO && player->playerVO->activeRuneID == set->id;
    ShowButton(btnActive, !isActive);
    ShowButton(btnUnActive, isActive);
    const auto& runes = set->runeList();
    // Both sizes bound the loop: cells may be left from a longer set, or not yet exist when
    // SetData calls this for the first time.
    for (size_t i = 0; i < runeItemList.size() && i < runes.size(); ++i)
        if (auto cell = runeItemList[i].Get())
            cell->SetData(runes[i], false, isActive);
    // Being active decides which button is visible; being available decides whether the activate
    // button can be pressed. The cancel button is not restricted by availability.
    if (set->IsAvaliable())
        Utils::enabledButton(btnActive.Get().get());
    else
        Utils::disabledButton(btnActive.Get().get());
}

// Does nothing until the mediator has attached its handler and a set has been shown.
void RuneDialogDetails::Active()
{
    if (activeHandler && set)
        activeHandler(set);
}

void RuneDialogDetails::UnActive()
{
    if (unActiveHandler && set)
        unActiveHandler(set);
}

void RuneDialogDetails::RemapReferences(const engine::ReferenceMap& map)
{
    BaseRuneDialog::RemapReferences(map);
    map.Remap(runeGrid);
    map.Remap(itemTemplate);
    map.Remap(grid);
    map.Remap(labelTemplate);
    map.Remap(btnActive);
    map.Remap(btnUnActive);
    map.Remap(lblActive);
    map.Remap(lblUnActive);
    for (auto& line : itemList)
        map.Remap(line);
    for (auto& cell : runeItemList)
        map.Remap(cell);
}

// The notification's content is ignored, as SetActive reads the player data itself.
ZR::MVC::NotificationInterests RuneDialogDetailsMediator::ListNotificationInterests()
{
    return { { DefaultNotication::PLAYER_STATUS_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
                  if (auto view = m_view.lock())
                      view->SetActive();
              } } };
}

void RuneDialogDetailsMediator::OnCreate(const std::any& data)
{
    auto view = m_view.lock();
    if (!view)
        return;
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so data of
    // another shape ends in the warning below.
    const auto* map = std::any_cast<std::map<std::string, std::any>>(&data);
    const auto entry = map ? map->find("set") : std::map<std::string, std::any>::const_iterator {};
    const auto* set = map && entry != map->end() ? std::any_cast<ZRClient::RuneSetPtr>(&entry->second) : nullptr;
    // Two checks: the entry may be absent or of another type, or it may hold a null set.
    if (!set || !*set) {
        ZRLog::PrintfWarning("Rune set details: no rune set under \"set\"");
        return;
    }
    SetTitle((*set)->name());
    view->SetData(*set);
}

void RuneDialogDetailsMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = m_view.lock();
    if (!view)
        return;
    // The handlers capture nothing and look up the proxy when pressed, so they depend on neither
    // the mediator nor the view.
    view->activeHandler = [](const ZRClient::RuneSetPtr& set) {
        if (auto runes = RuneProxy::Instance())
            runes->OnActivePlayerRune(set);
    };
    view->unActiveHandler = [](const ZRClient::RuneSetPtr& set) {
        if (auto runes = RuneProxy::Instance())
            runes->OnUnActivePlayerRune(set);
    };
}

// Handlers are detached before the base class finishes removal, so a view that outlives its
// mediator no longer sends requests.
void RuneDialogDetailsMediator::OnRemove()
{
    if (auto view = m_view.lock()) {
        view->activeHandler = nullptr;
        view->unActiveHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}
