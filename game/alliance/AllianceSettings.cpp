/*
 * Runs the alliance settings page and the mediator that turns its input into AllianceProxy
 * requests. Awake sets the texts and callbacks, measures the sections and folds them; SetData
 * copies an AllianceVO into the controls. The save buttons follow from comparing the controls with
 * that record, while language and recruitment go out as soon as their toggle changes. A choice
 * passes through a view handler to the mediator, which drops a value equal to the current one
 * before it calls the proxy. Fold changes one section's look and needs Layout after it to restack
 * them all.
 */
#include "game/alliance/AllianceSettings.h"
#include "content/LanguageManager.h"
#include "content/text/ZRRTL.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/text/Trim.h"
#include "core/utils/Translate.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/DataPickerList.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/widgets/ViewEvents.h"
#include <cmath>

namespace {
// The initializer does the registration while the statics are set up; the bare mention in Awake
// just counts as a use of the constant.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceSettings, AllianceSettingsMediator>();

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// The gold icon just right of its cost.
void PlaceCost(const engine::Weak<engine::UILabel>& label, const engine::Weak<engine::UISprite>& icon, int32_t cost)
{
    auto l = label.Get();
    if (!l)
        return;
    // The text goes in before Width is read, so the icon follows the length of the number. Both x
    // values count as centres: a label at x 100 and 40 wide with an icon 30 wide puts the icon at
    // 100 + 20 + 15 + 5 = 140.
    l->SetText(std::to_string(cost));
    if (auto i = icon.Get()) {
        auto at = l->Object()->LocalPosition();
        i->Object()->SetLocalPosition({ at.x + static_cast<float>(l->Width()) / 2 + static_cast<float>(i->Width()) / 2 + 5, at.y, at.z });
    }
}

// A missing field reads as "", the same as an empty one.
std::string Trimmed(const engine::Weak<engine::UIInput>& field) { return field.Get() ? Utils::Trim(field.Get()->Value()) : std::string(); }
}

const engine::MethodTable& AllianceSettings::Methods() const
{
    // Built once, on the first call, and shared by all instances, with the base's table passed in.
    // The strings are plain text, so renaming a method doesn't change the name it is listed under.
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceSettings>(ZRContent::Methods(),
        { { "OnClickName", &AllianceSettings::OnClickName }, { "OnClickTag", &AllianceSettings::OnClickTag },
            { "OnClickBadge", &AllianceSettings::OnClickBadge }, { "OnToggleName", &AllianceSettings::OnToggleName },
            { "OnToggleTag", &AllianceSettings::OnToggleTag }, { "OnToggleBadge", &AllianceSettings::OnToggleBadge },
            { "OnToggleLanguage", &AllianceSettings::OnToggleLanguage }, { "OnToggleRecruitment", &AllianceSettings::OnToggleRecruitment },
            { "EvaluateSaveButtons", &AllianceSettings::EvaluateSaveButtons } });
    return table;
}

void AllianceSettings::Awake()
{
    (void)registered;
    SetText(lblOn, ZR::Translate("common.on"));
    SetText(lblOff, ZR::Translate("common.off"));
    // In the order of Index, since i picks both the title and its section.
    constexpr std::array<const char*, COUNT> TITLES { "alliance.settings.changenametitle", "alliance.settings.changetagtitle",
        "alliance.settings.changebadgetitle", "alliance.settings.changelantitle", "alliance.settings.openrecruitment" };
    for (size_t i = 0; i < COUNT; ++i) {
        auto title = sections[i].title.Get();
        if (!title)
            continue;
        title->SetText(ZR::Translate(TITLES[i]));
        // Measured after the text is set, as the width depends on the translation. A title 200
        // wide gets a background of 327 for name and tag and of 330 for the other three.
        if (auto bg = sections[i].titleBg.Get())
            bg->SetWidth(title->Width() + (i <= TAG ? NAME_TITLE_EXTRA : OTHER_TITLE_EXTRA));
    }
    SetText(lblNameTip, ZR::Translate("alliance.settings.changenametip"));
    SetText(lblTagTip, ZR::Translate("alliance.settings.changetagtip"));
    for (const auto& save : lblSave)
        SetText(save, ZR::Translate("common.save"));
    SetText(lblRecruitDesc, ZR::Translate("alliance.settings.openrecruitmentdesc"));

    const bool rtlGame = LanguageManager::isGameLangRTL();
    for (const auto& weak : languageLabels) {
        auto label = weak.Get();
        if (!label)
            continue;
        const auto code = label->Object()->Name();
        const auto lang = LanguageManager::FromCode(code);
        std::string name = LanguageManager::GetLangName(code);
        // In a left-to-right game the Arabic and Persian names are converted here, with the
        // label's own conversion turned off so that the text isn't converted twice. In a
        // right-to-left game the label gets the plain name.
        if (!rtlGame && (lang == LanguageConstants::ar || lang == LanguageConstants::fa)) {
            label->SetRtlConvert(false);
            name = ZRRTL::Convert(name);
        }
        label->SetText(name);
    }

    // The callbacks below are stored in other widgets, so they hold the page weakly and do nothing
    // once it is gone. A shared pointer there would keep the page alive.
    std::weak_ptr<AllianceSettings> self = std::static_pointer_cast<AllianceSettings>(shared_from_this());
    if (auto wheels = picker.Get()) {
        // Makes a wheel's callback from the badge field it sets. badgeVO is looked up at each
        // call, so once SetData has put a new copy in place the wheels write to that one.
        const auto write = [self](int ZRClient::AllianceBadgeVO::*index) {
            return [self, index](int value) {
                auto me = self.lock();
                if (!me)
                    return;
                (*me->badgeVO).*index = value;
                if (auto preview = me->badge.Get())
                    preview->SetBadge(*me->badgeVO);
                me->EvaluateSaveButtons();
            };
        };
        wheels->OnLeftSelect = write(&ZRClient::AllianceBadgeVO::border);
        wheels->OnMidSelect = write(&ZRClient::AllianceBadgeVO::deco);
        wheels->OnRightSelect = write(&ZRClient::AllianceBadgeVO::ico);
    }
    for (const auto& field : { inputName, inputTag })
        if (auto input = field.Get())
            engine::EventDelegate::Add(input->OnChange, [self] {
                if (auto me = self.lock())
                    me->EvaluateSaveButtons();
            });
    for (const auto& weak : languageToggles)
        if (auto toggle = weak.Get())
            engine::EventDelegate::Add(toggle->OnChange, [self] {
                if (auto me = self.lock())
                    me->OnLanguageToggle();
            });
    if (auto toggle = cbxon.Get())
        engine::EventDelegate::Add(toggle->OnChange, [self] {
            if (auto me = self.lock())
                me->OnRecruitToggle();
        });

    // The full height has to be read before the first Fold, which overwrites the border's height.
    // A section without a border keeps FOLDED_HEIGHT and takes the same room open or folded.
    for (auto& section : sections) {
        if (auto border = section.border.Get())
            section.unfoldedHeight = border->Height();
        section.folded = false;
    }
    // Fold moves no section root, so a single Layout after the loop is enough.
    for (size_t i = 0; i < COUNT; ++i)
        Fold(i, true);
    Layout();
}

void AllianceSettings::ToggleSection(size_t index)
{
    // Fold indexes the array unchecked, so the range is tested here.
    if (index >= COUNT)
        return;
    Fold(index, !sections[index].folded);
    Layout();
}

void AllianceSettings::Fold(size_t index, bool fold)
{
    auto& section = sections[index];
    section.folded = fold;
    if (auto folder = section.folder.Get())
        folder->SetLocalEulerAngles(fold ? engine::Vector3 { 0, 0, 90 } : engine::Vector3 {});
    // With a full height of 260 an open section has a border of 260 and a background of 260 - 60 =
    // 200; folded they are 60 and 0.
    if (auto bg = section.bg.Get())
        bg->SetHeight(fold ? 0 : section.unfoldedHeight - FOLDED_HEIGHT);
    if (auto border = section.border.Get())
        border->SetHeight(fold ? FOLDED_HEIGHT : section.unfoldedHeight);
    // The group is shifted aside, not deactivated, so its controls stay active while folded.
    if (auto group = section.group.Get())
        group->SetLocalPosition(fold ? engine::Vector3 { FOLDED_GROUP_X, 0, 0 } : engine::Vector3 {});
    // The picker's panels are hidden by alpha as well as by the shift of their group.
    if (index == BADGE)
        for (const auto& panel : pickerPanels)
            if (auto p = panel.Get())
                p->SetAlpha(fold ? 0.f : 1.f);
}

// Stacks the sections downward from where the name section stands, each one lower by the previous
// height plus offsetY. With all five folded, the name at y 0 and a gap of 10, the others stand at
// -70, -140, -210 and -280. Without the name section's root nothing is placed, and the box and the
// shadow stay as they were.
void AllianceSettings::Layout()
{
    const auto heightOf = [](const Section& s) { return static_cast<float>(s.folded ? FOLDED_HEIGHT : s.unfoldedHeight); };
    auto first = sections[NAME].root.Get();
    if (!first)
        return;
    float y = first->LocalPosition().y;
    const float nameY = y;
    for (size_t i = 1; i < COUNT; ++i) {
        y -= heightOf(sections[i - 1]) + offsetY;
        // A section without a root still takes its room, so those below it don't move up.
        if (auto root = sections[i].root.Get()) {
            auto at = root->LocalPosition();
            root->SetLocalPosition({ at.x, y, at.z });
        }
    }
    const auto& last = sections[RECRUITMENT];
    const float lastHeight = last.folded ? static_cast<float>(FOLDED_HEIGHT) : static_cast<float>(last.border.Get() ? last.border.Get()->Height() : 0);
    // For the folded example this is |(-280 - 60) - 0| = 340. Taking off nameY keeps the result
    // free of where the stack starts.
    height = std::fabs((y - lastHeight) - nameY);
    if (auto box = contentBox.Get()) {
        auto size = box->Size();
        box->SetSize({ size.x, height, size.z });
        auto centre = box->Center();
        // Half the height below zero, so the box reaches from y 0 down to the end of the stack: a
        // height of 340 gives a centre of -170.
        box->SetCenter({ centre.x, -height / 2, centre.z });
    }
    if (auto edge = shadow.Get()) {
        std::weak_ptr<AllianceSettings> self = std::static_pointer_cast<AllianceSettings>(shared_from_this());
        // The whole content counts as one item that is both top and bottom, so both ends report
        // its y and the bottom's height is that of the stack. The values are read at each call and
        // thus follow scrolling and folding.
        const auto contentY = [self] {
            auto me = self.lock();
            auto c = me ? me->content.Get() : nullptr;
            return c ? c->LocalPosition().y : 0.f;
        };
        edge->GetTopItemY = contentY;
        edge->GetBottomItemY = contentY;
        edge->GetBottomItemHeight = [self] {
            auto me = self.lock();
            return me ? me->height : 0.f;
        };
        edge->UpdateShadow();
    }
}

void AllianceSettings::SetData(const std::shared_ptr<ZRClient::AllianceVO>& record)
{
    // A null record is stored too: the controls keep what they show, EvaluateSaveButtons returns
    // early and the mediator sends no change.
    alliance = record;
    if (!alliance)
        return;
    // Filling the toggles must not count as the player's choice: while this is set,
    // OnLanguageToggle and OnRecruitToggle return without a request. The inputs' callbacks aren't
    // held back, so the buttons are worked out again at the end, when all values are in.
    m_filling = true;
    // A copy, so that the wheels can change it while the alliance's own badge stays as the value
    // to compare with.
    badgeVO = std::make_shared<ZRClient::AllianceBadgeVO>(alliance->badge);
    if (auto field = inputName.Get())
        ViewEvents::SetValue(*field, alliance->Name);
    if (auto field = inputTag.Get())
        ViewEvents::SetValue(*field, alliance->tag);
    if (auto preview = badge.Get())
        preview->SetBadge(alliance->badge);
    if (auto wheels = picker.Get())
        wheels->SetData(badgeVO);
    PlaceCost(lblNameCost, icoNameGold, ZRClient::AllianceVO::ChangeNameGold);
    PlaceCost(lblTagCost, icoTagGold, ZRClient::AllianceVO::ChangeTagGold);
    PlaceCost(lblBadgeCost, icoBadgeGold, ZRClient::AllianceVO::ChangeBadgeGold);
    for (const auto& weak : languageToggles)
        if (auto toggle = weak.Get())
            toggle->Set(toggle->Object()->Name() == alliance->Language, false);
    // The switch is the reverse of the flag: on stands for recruitment false. OnRecruitToggle
    // follows the same rule, sending 0 for on and 1 for off.
    if (auto toggle = cbxon.Get())
        toggle->Set(!alliance->recruitment, false);
    ShowRecruitLabels();
    m_filling = false;
    EvaluateSaveButtons();
}

void AllianceSettings::EvaluateSaveButtons()
{
    if (!alliance)
        return;
    // Compared after trimming, so blanks added around the current name don't enable the button.
    if (auto button = btnName.Get())
        button->SetIsEnabled(Trimmed(inputName) != alliance->Name.Raw());
    if (auto button = btnTag.Get())
        button->SetIsEnabled(Trimmed(inputTag) != alliance->tag.Raw());
    if (auto button = btnBadge.Get())
        button->SetIsEnabled(!(*badgeVO == alliance->badge));
}

std::string AllianceSettings::ChosenLanguage() const
{
    for (const auto& weak : languageToggles)
        if (auto toggle = weak.Get(); toggle && toggle->Value())
            return toggle->Object()->Name();
    return {};
}

// Language has no save button: turning a toggle on is the request itself, with the name of the
// toggle's object as the code.
void AllianceSettings::OnLanguageToggle()
{
    // Only a toggle turning on speaks: the moment of a switch with none on sends nothing.
    auto* changed = engine::UIToggle::Current();
    if (m_filling || !changed || !changed->Value())
        return;
    if (OnChangeLanguageHandler)
        OnChangeLanguageHandler(changed->Object()->Name());
}

void AllianceSettings::ShowRecruitLabels()
{
    auto toggle = cbxon.Get();
    // A missing switch counts as off and shows the off label.
    const bool on = toggle && toggle->Value();
    if (auto label = lblOn.Get())
        label->Object()->SetActive(on);
    if (auto label = lblOff.Get())
        label->Object()->SetActive(!on);
}

void AllianceSettings::OnRecruitToggle()
{
    if (m_filling)
        return;
    ShowRecruitLabels();
    auto toggle = cbxon.Get();
    if (toggle && OnRecruitmentHandler)
        OnRecruitmentHandler(toggle->Value() ? 0 : 1);
}

void AllianceSettings::OnClickName()
{
    const std::string name = Trimmed(inputName);
    // The name must pass the proxy's check before the handler is called; the handler is empty when
    // no mediator is attached.
    if (AllianceProxy::VerifyAllianceName(name) && OnChangeNameHandler)
        OnChangeNameHandler(name);
}

void AllianceSettings::OnClickTag()
{
    const std::string tag = Trimmed(inputTag);
    if (AllianceProxy::VerifyAllianceTag(tag) && OnChangeTagHandler)
        OnChangeTagHandler(tag);
}

void AllianceSettings::OnClickBadge()
{
    // Sent as text, which ChangeBadge turns back into a badge to compare.
    if (OnChangeBadgeHandler)
        OnChangeBadgeHandler(badgeVO->Encode());
}

void AllianceSettingsMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The handlers capture the bare this, so they must not outlive the mediator; OnRemove clears
    // them for that reason.
    view->OnChangeNameHandler = [this](const std::string& v) { ChangeName(v); };
    view->OnChangeTagHandler = [this](const std::string& v) { ChangeTag(v); };
    view->OnChangeBadgeHandler = [this](const std::string& v) { ChangeBadge(v); };
    view->OnChangeLanguageHandler = [this](const std::string& v) { ChangeLanguage(v); };
    view->OnRecruitmentHandler = [this](int32_t v) { ChangeRecruitment(v); };
}

void AllianceSettingsMediator::OnRemove()
{
    if (auto view = View()) {
        view->OnChangeNameHandler = nullptr;
        view->OnChangeTagHandler = nullptr;
        view->OnChangeBadgeHandler = nullptr;
        view->OnChangeLanguageHandler = nullptr;
        view->OnRecruitmentHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void AllianceSettingsMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("dialogs.alliancesettings.title"));
    auto view = View();
    if (!view)
        return;
    std::shared_ptr<ZRClient::AllianceVO> record;
    // The pointer form of any_cast gives null for another type instead of throwing. An empty
    // payload, another type and a null record all lead to the proxy's alliance.
    if (const auto* given = std::any_cast<std::shared_ptr<ZRClient::AllianceVO>>(&data))
        record = *given;
    if (!record)
        if (auto alliances = AllianceProxy::Instance())
            record = alliances->alliance;
    view->SetData(record);
}

std::function<void()> AllianceSettingsMediator::AfterChange() const
{
    // The reply can come after the page has closed, so the callback holds the view weakly.
    std::weak_ptr<AllianceSettings> weak = View();
    return [weak] {
        if (auto view = weak.lock())
            view->EvaluateSaveButtons();
    };
}

void AllianceSettingsMediator::ChangeName(const std::string& name)
{
    auto view = View();
    auto alliances = AllianceProxy::Instance();
    if (view && alliances && view->alliance && name != view->alliance->Name.Raw())
        alliances->ChangeAllianceName(name, AfterChange());
}

void AllianceSettingsMediator::ChangeTag(const std::string& tag)
{
    auto view = View();
    auto alliances = AllianceProxy::Instance();
    if (view && alliances && view->alliance && tag != view->alliance->tag.Raw())
        alliances->ChangeAllianceTag(tag, AfterChange());
}

void AllianceSettingsMediator::ChangeBadge(const std::string& code)
{
    auto view = View();
    auto alliances = AllianceProxy::Instance();
    // The code is decoded first, so that badges are compared and not their text.
    if (view && alliances && view->alliance && !(ZRClient::AllianceBadgeVO(code) == view->alliance->badge))
        alliances->ChangeAllianceBadge(code, AfterChange());
}

void AllianceSettingsMediator::ChangeLanguage(const std::string& lang)
{
    auto view = View();
    auto alliances = AllianceProxy::Instance();
    // No callback goes along, since no save button depends on the language.
    if (view && alliances && view->alliance && lang != view->alliance->Language)
        alliances->ChangeAllianceLanguage(lang);
}

void AllianceSettingsMediator::ChangeRecruitment(int32_t needCheck)
{
    auto view = View();
    auto alliances = AllianceProxy::Instance();
    // 1 stands for recruitment true. Turning the switch on sends 0, which goes out just when the
    // flag is still true.
    if (view && alliances && view->alliance && (needCheck == 1) != view->alliance->recruitment)
        alliances->ChangeAllianceRecruitment(needCheck);
}
