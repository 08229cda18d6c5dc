/*
 * Fills the alliance dialog's pages: captions the buttons, shows the counters, arranges the
 * management buttons by rank and passes the edited description on. Two local helpers do the shared
 * work of captioning and counting. Widgets are reached through weak handles or by child name, and
 * a missing one is skipped without an error. A new handle field also has to be added to its
 * class's RemapReferences, which runs the base version first.
 */
#include "game/alliance/AlliancePageItems.h"
#include "content/text/ZRRTL.h"
#include "core/text/Lines.h"
#include "core/text/TextChecks.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "ui/alert/ZRAlert.h"
#include "ui/widgets/ViewEvents.h"
#include <initializer_list>
#include <string>

namespace {
struct Caption {
    const char* button;
    const char* key;
};

// Each button needs a child named "lbl" with a UILabel. If a link in that chain is missing, only
// that caption is skipped and the loop goes on.
void SetCaptions(engine::SceneObject* row, std::initializer_list<Caption> captions)
{
    if (!row)
        return;
    for (const auto& c : captions) {
        auto button = row->Find(c.button);
        auto label = button ? button->Find("lbl") : nullptr;
        if (auto l = label ? label->GetComponent<engine::UILabel>() : nullptr)
            l->SetText(ZR::Translate(c.key));
    }
}

void Count(const engine::Weak<engine::UILabel>& label, int32_t num)
{
    auto l = label.Get();
    if (!l)
        return;
    // Zero or a negative count hides the label and leaves its old text in place; 3 shows it with
    // "3".
    l->Object()->SetActive(num > 0);
    if (num > 0)
        l->SetText(std::to_string(num));
}
}

void AlliancePageOneItem::ShowAllianceNumber(int32_t num) { Count(lblAllianceNumber, num); }

void AlliancePageOneItem::ShowAllianceTerrioryTip(int32_t num) { Count(lblTerrioryTip, num); }

void AlliancePageOneItem::initUI()
{
    SetCaptions(Object(), { { "btnBattles", "common.alliancebattles" }, { "btnStore", "dialogs.alliancestore.title" },
                              { "btnHelp", "dialogs.alliancehelp.title" }, { "btnMarket", "common.resourcehelp" }, { "btnReinforce", "common.reinforce" },
                              { "btnTerritory", "common.allianceterriory" }, { "btnResearch", "common.alliance_research" } });
}

// Looked up on each call instead of being stored, so only btnBattles needs remapping. Null when
// the button, its child or the label is missing.
std::shared_ptr<engine::UILabel> AlliancePageOneItem::BattlePoint() const
{
    auto button = btnBattles.Get();
    auto point = button ? button->Find("battle_point") : nullptr;
    return point ? point->GetComponent<engine::UILabel>() : nullptr;
}

void AlliancePageOneItem::ShowBattlePoint(int32_t num)
{
    engine::Weak<engine::UILabel> point = BattlePoint();
    Count(point, num);
}

void AlliancePageOneItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblAllianceNumber);
    map.Remap(lblTerrioryTip);
    map.Remap(btnBattles);
}

void AlliancePageTwoItem::SetData(int32_t position)
{
    // Read the positions only once: after the first layout the buttons may sit in other slots, and
    // a second reading would record those as the template's.
    if (!m_recorded) {
        for (size_t i = 0; i < COUNT; ++i)
            if (auto b = buttons[i].Get())
                m_slots[i] = b->LocalPosition();
        m_recorded = true;
    }
    // The buttons each rank sees, in the order they fill the slots.
    std::vector<Button> shown;
    if (position == 5)
        shown = { SETTINGS, INVITES, BLOCK, RANK, DONATE, QUIT };
    else if (position == 4)
        shown = { INVITES, BLOCK, RANK, DONATE, QUIT };
    else
        shown = { RANK, DONATE, QUIT };
    // Hide everything first, or a drop from rank 5 to 3 would leave settings, invitations and
    // block list on screen.
    for (auto& b : buttons)
        if (auto o = b.Get())
            o->SetActive(false);
    // slot is the place and shown[slot] the button put there. For rank 4, INVITES (1) moves into
    // slot 0 and QUIT (5) into slot 4, so slot 5 stays empty.
    for (size_t slot = 0; slot < shown.size(); ++slot)
        if (auto o = buttons[shown[slot]].Get()) {
            o->SetActive(true);
            o->SetLocalPosition(m_slots[slot]);
        }
    if (auto l = lblQuit.Get())
        l->SetText(ZR::Translate(position == 5 ? "common.disband" : "common.quit"));
}

// The quit button is left out because its caption depends on the rank and is set in SetData.
void AlliancePageTwoItem::initUI()
{
    SetCaptions(Object(), { { "btnSettings", "common.alliancesettings" }, { "btnInvites", "common.sendinvites" }, { "btnBlock", "common.manageblock" },
                              { "btnRank", "common.viewrank" }, { "btnDonate", "dialogs.alliancedonation.title" } });
}

void AlliancePageTwoItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    for (auto& b : buttons)
        map.Remap(b);
    map.Remap(lblQuit);
}

const engine::MethodTable& AlliancePageThreeItem::Methods() const
{
    // Built once, on the first call, starting from the base table so that the inherited methods
    // stay reachable by name.
    static const engine::MethodTable table =
        engine::MethodTable::Of<AlliancePageThreeItem>(ViewListItem::Methods(), { { "OnSubmit", &AlliancePageThreeItem::OnSubmit } });
    return table;
}

void AlliancePageThreeItem::SetDesc(const ZR::OutsideText& desc)
{
    auto field = input.Get();
    if (!field)
        return;
    auto label = field->Label.Get();
    if (label && Utils::IsRTL(desc.Raw())) {
        // The text is converted below for the label's width, so the label's own conversion is
        // turned off to keep it from being applied twice.
        label->SetRtlConvert(false);
        ViewEvents::SetValue(*field, ZR::OutsideText(ZRRTL::MultilineConvert(label, desc.Raw(), label->Width(), nullptr, 2, false)));
        return;
    }
    ViewEvents::SetValue(*field, desc);
}

void AlliancePageThreeItem::OnSubmit()
{
    auto field = input.Get();
    if (!field)
        return;
    const std::string text = field->Value();
    if (ZR::SplitLines(text).size() > MAX_LINES) {
        ZRAlert::Show(ZR::Translate("alert.notice.alliance.desc.limit"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
        // Returns before the handler and leaves the field untouched, so the player can shorten the
        // text and submit again.
        return;
    }
    if (submitHandler)
        submitHandler(text);
}

void AlliancePageThreeItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblDesc);
    map.Remap(input);
}
