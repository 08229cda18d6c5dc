#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRUI.h"
#include "ui/frame/ZRWindowParts.h"
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

class ZRFrame;
class WindowSubPanel;

// A dialog window: shows one page at a time, keeps shown pages loaded and each page's
// history for the back key.
class ZRWindow : public ZRUI {
public:
    std::function<void()> OnCustomCloseHandler;
    std::function<void()> OnCustomBackHandler;
    std::map<std::string, std::shared_ptr<ZRContent>, std::less<>> contents;
    engine::Weak<engine::UIPanel> panel;
    std::string id;
    std::string styleId;
    engine::Weak<ZRFrame> frame;
    engine::Weak<ZRBG> bg;
    engine::Weak<ZRHead> head;
    engine::Weak<ZRContent> content; // the root pages are built under
    engine::Weak<ZRFoot> food;
    float offset { 0 };
    bool isShow { false };
    std::string currentContentId;
    bool maskevent { true };

    bool isCurrentWindow() const { return m_isCurrentWindow; }
    void setIsCurrentWindow(bool on) { m_isCurrentWindow = on; }

    virtual void Show(const std::string& contentId, const std::any& data);
    virtual void Hide() { isShow = false; }
    virtual void ShowContent(const std::string& contentId, const std::any& data) { ShowContent(contentId, data, false); }
    void ShowContent(const std::string& contentId, const std::any& data, bool isBack);
    // 1 when the current page has no history (or there is no page), 2 otherwise.
    virtual int ContentCount() const;
    virtual void OnClose();
    virtual void ChangeSkin(const std::string& style) { }

    void OnBack();
    void BackWindow();
    void CloseWindow();
    void ChangeMaskClickEvent(bool isOpen) { maskevent = isOpen; }
    void SetSize(float width, float height);
    void AdjustSize(float width, float height);
    std::shared_ptr<ZRContent> getCurrentContent() const;
    const std::string& CurrentContentId() const { return currentContentId; }
    // Reaches the frame through the parent chain.
    void RaiseOnTransitionComplete();
    int PanelDepth() const;

    static std::shared_ptr<WindowSubPanel> getWindowSubPanel(engine::SceneObject& object);
    // Lifts every panel under the page (inactive ones too) by the window panel's depth.
    static void UpdateWindowDepth(engine::SceneObject& page, const ZRWindow& window);

    std::string_view TypeName() const override { return "ZRWindow"; }
    const engine::MethodTable& Methods() const override;
    void Update() override;

protected:
    std::shared_ptr<ZRContent> LoadPage(const std::string& contentId);

private:
    bool m_isCurrentWindow { false };
};
