#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/alliance/AllianceVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class UIButton;
class UIInput;
class UILabel;
class UIPanel;
class UISprite;
class UIToggle;
}
class AllianceBadge;
class DataPickerList;
class ZRListViewShadow;

// The leader's alliance settings: name, tag, badge, language and recruitment, five
// folding sections stacked in a scroll view. Every change is one paid or free request.
class AllianceSettings final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_settings";
    enum Index : size_t { NAME = 0, TAG, BADGE, LANGUAGE, RECRUITMENT, COUNT };
    static constexpr int FOLDED_HEIGHT = 60;
    static constexpr float FOLDED_GROUP_X = -1500;
    static constexpr int NAME_TITLE_EXTRA = 127, OTHER_TITLE_EXTRA = 130;

    struct Section {
        engine::Weak<engine::SceneObject> root, group, folder;
        engine::Weak<engine::UILabel> title;
        engine::Weak<engine::UISprite> titleBg, bg, border;
        int unfoldedHeight { FOLDED_HEIGHT };
        bool folded { false };
    };
    std::array<Section, COUNT> sections;
    bool FolderNameStatus() const { return sections[NAME].folded; }
    bool FolderTagStatus() const { return sections[TAG].folded; }
    bool FolderBadgeStatus() const { return sections[BADGE].folded; }
    bool FolderLanStatus() const { return sections[LANGUAGE].folded; }
    bool FolderCheckStatus() const { return sections[RECRUITMENT].folded; }

    std::shared_ptr<ZRClient::AllianceVO> alliance;
    std::shared_ptr<ZRClient::AllianceBadgeVO> badgeVO { std::make_shared<ZRClient::AllianceBadgeVO>() };

    engine::Weak<engine::UIInput> inputName, inputTag;
    engine::Weak<engine::UILabel> lblNameTip, lblTagTip, lblNameCost, lblTagCost, lblBadgeCost;
    engine::Weak<engine::UISprite> icoNameGold, icoTagGold, icoBadgeGold;
    engine::Weak<engine::UIButton> btnName, btnTag, btnBadge;
    std::array<engine::Weak<engine::UILabel>, 3> lblSave;
    engine::Weak<AllianceBadge> badge;
    engine::Weak<DataPickerList> picker;
    std::array<engine::Weak<engine::UIPanel>, 3> pickerPanels;
    // One a language, in table order, each named with its short code.
    std::vector<engine::Weak<engine::UIToggle>> languageToggles;
    std::vector<engine::Weak<engine::UILabel>> languageLabels;
    engine::Weak<engine::UIToggle> cbxon;
    engine::Weak<engine::UILabel> lblOn, lblOff, lblRecruitDesc;
    engine::Weak<engine::SceneObject> content;
    engine::Weak<engine::BoxCollider> contentBox;
    engine::Weak<ZRListViewShadow> shadow;
    float offsetY { 10 };
    float height { 0 };

    std::function<void(const std::string&)> OnChangeNameHandler, OnChangeTagHandler, OnChangeBadgeHandler, OnChangeLanguageHandler;
    std::function<void(int32_t)> OnRecruitmentHandler;

    // Toggles one section's fold, then lays the sections out again.
    void ToggleSection(size_t index);
    void Fold(size_t index, bool fold);
    void Layout();
    // The alliance's values into the controls.
    void SetData(const std::shared_ptr<ZRClient::AllianceVO>& record);
    // Name and tag when the trimmed input differs, the badge when the composed one does.
    void EvaluateSaveButtons();
    // The short code of the first toggle on; "" when none is.
    std::string ChosenLanguage() const;

    void OnClickName();
    void OnClickTag();
    void OnClickBadge();
    void OnToggleName() { ToggleSection(NAME); }
    void OnToggleTag() { ToggleSection(TAG); }
    void OnToggleBadge() { ToggleSection(BADGE); }
    void OnToggleLanguage() { ToggleSection(LANGUAGE); }
    void OnToggleRecruitment() { ToggleSection(RECRUITMENT); }

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceSettings"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void OnLanguageToggle();
    void OnRecruitToggle();
    void ShowRecruitLabels();
    bool m_filling { false };
};

class AllianceSettingsMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceSettingsMediator";
    explicit AllianceSettingsMediator(const std::shared_ptr<AllianceSettings>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    void ChangeName(const std::string& name);
    void ChangeTag(const std::string& tag);
    void ChangeBadge(const std::string& code);
    void ChangeLanguage(const std::string& lang);
    void ChangeRecruitment(int32_t needCheck);

private:
    std::shared_ptr<AllianceSettings> View() const { return std::dynamic_pointer_cast<AllianceSettings>(Page()); }
    // The save buttons again once a reply has come, while the view lives.
    std::function<void()> AfterChange() const;
};
