#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UIInput;
class UILabel;
class UIPopupList;
}
class AllianceBadge;
class DataPickerList;

// A new alliance: name, tag, language and badge; the castle must have reached the level
// of configuration key 104019.
class CreateAlliance final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "create_alliance_dialog";
    static constexpr std::string_view CONTENT_ID = "create_alliance";
    static constexpr int NAME_LEAST = 3, NAME_MOST = 20, TAG_LENGTH = 3;

    engine::Weak<engine::UIInput> inputName, inputTag;
    engine::Weak<engine::UIPopupList> language;
    engine::Weak<engine::UIButton> btnCreate;
    engine::Weak<engine::UILabel> lblName, lblTag, lblLanguage, lblCreate, lblWarning;
    engine::Weak<AllianceBadge> badge;
    engine::Weak<DataPickerList> picker;
    std::shared_ptr<ZRClient::AllianceBadgeVO> badgeVO { std::make_shared<ZRClient::AllianceBadgeVO>() };
    std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)> OnCreateHandler;

    // The fourteen languages in table order, each carrying its short code.
    void FillLanguages();
    // A new random badge in the preview and the picker.
    void RandomBadge();
    void RedrawBadge();
    // Below the level the warning shows and the button is off.
    void SetLevelReached(bool reached);
    // The chosen language's short code; "" when none is chosen.
    std::string LanguageCode() const;
    void OnClickCreate();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "CreateAlliance"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class CreateAllianceMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "CreateAllianceMediator";
    explicit CreateAllianceMediator(const std::shared_ptr<CreateAlliance>& view) : ZRContentMediator(NAME, view) { }

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    // The castle against configuration key 104019.
    void CheckLevel();
    void Create(const std::string& name, const std::string& tag, const std::string& lang, const std::string& icon);

private:
    std::shared_ptr<CreateAlliance> View() const { return std::dynamic_pointer_cast<CreateAlliance>(Page()); }
};
