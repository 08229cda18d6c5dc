/*
 * Runs the form for a new alliance, from filling its fields to sending the request. The mediator's
 * OnCreate fills the languages, draws a random badge and checks the castle level, which switches
 * the create button. The picker's wheels write into the view's badgeVO and redraw the preview. A
 * click passes the verified texts, language code and encoded badge through OnCreateHandler to the
 * mediator, which calls AllianceProxy and opens the alliance dialog from the callback.
 */
#include "game/alliance/CreateAlliance.h"
#include "content/GameConfigGDS.h"
#include "content/LanguageManager.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/text/Trim.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopupList.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/DataPickerList.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include <map>

namespace {
// Initialising this constant registers the view with its mediator, so no function here has to do
// it.
const bool registered = ZR::MVC::RegisterAttribute::Register<CreateAlliance, CreateAllianceMediator>();

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}
}

const engine::MethodTable& CreateAlliance::Methods() const
{
    // The handler is added to the base table under its name as a string, so renaming the method
    // means keeping that string in step with whatever refers to it.
    static const engine::MethodTable table = engine::MethodTable::Of<CreateAlliance>(ZRContent::Methods(), { { "OnClickCreate", &CreateAlliance::OnClickCreate } });
    return table;
}

void CreateAlliance::Awake()
{
    (void)registered;
    SetText(lblName, ZR::Translate("common.name"));
    SetText(lblTag, ZR::Translate("common.tag"));
    SetText(lblLanguage, ZR::Translate("common.primarylan"));
    SetText(lblCreate, ZR::Translate("common.create"));
    SetText(lblWarning, ZR::Translate("dialogs.createalliance.tip"));
    // This only fills the hint, with 3 and 20; the typed name is checked by AllianceProxy on the
    // click.
    if (auto field = inputName.Get())
        field->SetDefaultText(ZR::Translate("common.verfiystr", { { "num0", std::to_string(NAME_LEAST) }, { "num1", std::to_string(NAME_MOST) } }));
    if (auto field = inputTag.Get())
        field->SetDefaultText(ZR::Translate("common.limitstr", { { "limit", std::to_string(TAG_LENGTH) } }));
    // Off until the mediator's CheckLevel has compared the castle level.
    if (auto button = btnCreate.Get())
        button->SetIsEnabled(false);
    if (auto wheels = picker.Get()) {
        // Weak, so that the handlers kept by the picker do not keep this view alive.
        std::weak_ptr<CreateAlliance> self = std::static_pointer_cast<CreateAlliance>(shared_from_this());
        // Makes a wheel's handler from the badge field it sets: the middle wheel reporting 4
        // stores 4 in deco and redraws. badgeVO is looked up at each report, so the handlers stay
        // right after RandomBadge replaces it.
        const auto write = [self](int ZRClient::AllianceBadgeVO::*index) {
            return [self, index](int value) {
                if (auto me = self.lock()) {
                    (*me->badgeVO).*index = value;
                    me->RedrawBadge();
                }
            };
        };
        wheels->OnLeftSelect = write(&ZRClient::AllianceBadgeVO::border);
        wheels->OnMidSelect = write(&ZRClient::AllianceBadgeVO::deco);
        wheels->OnRightSelect = write(&ZRClient::AllianceBadgeVO::ico);
    }
}

void CreateAlliance::FillLanguages()
{
    auto list = language.Get();
    if (!list)
        return;
    // Emptied first, so filling again does not double the entries.
    list->Clear();
    const auto& names = LanguageManager::languageNames();
    // The code is wrapped as a std::string because LanguageCode casts to exactly that type;
    // another text type would make it return "".
    for (const auto& [lang, name] : names)
        list->AddItem(name, std::any(std::string(LanguageManager::Code(lang))));
    if (!list->Items().empty())
        list->Select(0);
}

void CreateAlliance::RandomBadge()
{
    badgeVO = std::make_shared<ZRClient::AllianceBadgeVO>(ZRClient::AllianceBadgeVO::Random());
    RedrawBadge();
    // The picker shares the new badge object. badgeVO must be replaced before this call, since
    // centring the wheels can report back and write into it.
    if (auto wheels = picker.Get())
        wheels->SetData(badgeVO);
}

void CreateAlliance::RedrawBadge()
{
    if (auto preview = badge.Get())
        preview->SetBadge(*badgeVO);
}

void CreateAlliance::SetLevelReached(bool reached)
{
    if (auto label = lblWarning.Get())
        label->Object()->SetActive(!reached);
    if (auto button = btnCreate.Get())
        button->SetIsEnabled(reached);
}

std::string CreateAlliance::LanguageCode() const
{
    auto list = language.Get();
    if (!list)
        return {};
    const auto data = list->Data();
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing.
    const auto* code = std::any_cast<std::string>(&data);
    return code ? *code : std::string();
}

void CreateAlliance::OnClickCreate()
{
    // Trimmed before the checks, so the text that is verified is also the text that is sent. A
    // missing field counts as empty.
    const auto text = [](const engine::Weak<engine::UIInput>& field) { return field.Get() ? Utils::Trim(field.Get()->Value()) : std::string(); };
    const std::string name = text(inputName);
    const std::string tag = text(inputTag);
    // The name is checked first; if it fails, the tag is not checked and nothing is sent.
    if (!AllianceProxy::VerifyAllianceName(name) || !AllianceProxy::VerifyAllianceTag(tag))
        return;
    if (OnCreateHandler)
        OnCreateHandler(name, tag, LanguageCode(), badgeVO->Encode());
}

ZR::MVC::NotificationInterests CreateAllianceMediator::ListNotificationInterests()
{
    // A building update while the form is open can switch the button and the warning without
    // reopening it.
    return { { CityProxy::UPDATE_BUILDING, [this](const ZR::MVC::NotificationPtr&) { CheckLevel(); } } };
}

void CreateAllianceMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View())
        view->OnCreateHandler = [this](const std::string& name, const std::string& tag, const std::string& lang, const std::string& icon) {
            Create(name, tag, lang, icon);
        };
}

void CreateAllianceMediator::OnRemove()
{
    // After this a click finds no handler and sends nothing, so the view cannot call into a
    // removed mediator.
    if (auto view = View())
        view->OnCreateHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void CreateAllianceMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("dialogs.createalliance.title"));
    auto view = View();
    if (!view)
        return;
    view->FillLanguages();
    view->RandomBadge();
    CheckLevel();
}

void CreateAllianceMediator::CheckLevel()
{
    auto view = View();
    if (!view)
        return;
    auto city = CityProxy::Instance();
    auto castle = city ? city->City.getCastleBuilding() : nullptr;
    // Reaching the minimum exactly is enough: with a minimum of 5, level 5 passes and level 4 does
    // not. No city or no castle counts as not reached.
    view->SetLevelReached(castle && castle->level >= GameConfigGDS::create_alliance_min_level());
}

void CreateAllianceMediator::Create(const std::string& name, const std::string& tag, const std::string& lang, const std::string& icon)
{
    auto alliances = AllianceProxy::Instance();
    if (!alliances)
        return;
    // The callback captures nothing, so it does not depend on this mediator still existing when it
    // runs.
    alliances->CreateAlliance(name, tag, lang, icon, [] {
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(CreateAlliance::WINDOW_ID));
        auto player = PlayerProxy::Instance();
        // The alliance id is read inside the callback, not when the request is sent. The explicit
        // integer types matter, as std::any gives a value back only under its exact type.
        std::map<std::string, std::any> data { { "id", player ? player->allianceID() : int64_t { 0 } }, { "from", int32_t { 2 } } };
        ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG, std::any(std::move(data)));
    });
}
