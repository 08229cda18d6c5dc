#pragma once
#include "engine/SceneObject.h"
#include "net/records/AllianceRecords.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}

// One member (or application) of the member list: who, the status for officers of the
// alliance, and the buttons and menus the viewer's rank allows. Actions reach the list by
// the name of the list's operation.
class AllianceMembersItem final : public engine::Cloneable<AllianceMembersItem> {
public:
    using Member = std::shared_ptr<ZRServer::AllianceApplyVO>;
    // The member menu's entries, in their stacking order upward.
    enum class Entry { Message, Kick, Promote, Demote, Transfer, Accept, Reject, LordsInfo };
    static constexpr float ENTRY_SPACE = 60;
    static constexpr float MENU_LEFT = 153;
    static constexpr float POINTER_X = 114;
    // The status dot sits this far left of its label.
    static constexpr float STATUS_DOT_GAP = 9;

    Member member;
    int32_t type { 0 };

    engine::Weak<engine::UITexture> portrait;
    engine::Weak<engine::UILabel> lblName, lblPower, lblStatus;
    engine::Weak<engine::UISprite> statusDot, menuSprite, appointSprite, menuBg, menuPointer;
    engine::Weak<engine::SceneObject> btnMessage, btnMenu, btnAppoint, btnHelp, btnReinforce, btnImpeach;
    engine::Weak<engine::SceneObject> menu, appointMenu;
    engine::Weak<engine::SceneObject> entryMessage, entryKick, entryPromote, entryDemote, entryTransfer, entryAccept, entryReject, entryLordsInfo;
    engine::Weak<engine::SceneObject> entryMars, entryDiplomat, entryTutor, entryHrofficer;

    // Whether any office of the player's alliance is held by that player; false until a
    // title list arrived.
    static bool HasAppointTitle(int64_t pid);
    void SetData(const Member& vo, int32_t mode);
    // The member menu's entries for a viewer of that rank on this row, in stacking order.
    std::vector<Entry> MenuEntries(int32_t viewerRank) const;
    void HideMenus();
    void RefreshAppointStatus();

    void OnClickMessage();
    void OnClickMenu();
    void OnClickAppoint();
    void OnClickHelp();
    void OnClickReinforce();
    void OnClickImpeach();
    void OnClickKick();
    void OnClickPromote();
    void OnClickDemote();
    void OnClickTransfer();
    void OnClickAccept();
    void OnClickReject();
    void OnClickLordsInfo();
    void OnClickMars();
    void OnClickDiplomat();
    void OnClickTutor();
    void OnClickHrofficer();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceMembersItem"; }
    bool WantsUpdate() const override { return false; }

private:
    void Report(const std::string& operation, const std::any& arg = {});
    void TranslateLabels();
    void FillStatus();
    void FillButtons();
    void Appoint(const std::string& operation);
};
