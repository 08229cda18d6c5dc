#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRUI.h"
#include <any>
#include <functional>
#include <string>
#include <vector>

class ZRWindow;

// A dialog page: shown inside its window, kept loaded while the window lives, with its
// own history of the pages it was reached from.
class ZRContent : public ZRUI {
public:
    using DataHandler = std::function<void(const std::any& data)>;

    engine::Weak<ZRWindow> window;
    float offset { 10 };

    // Subscribers get an id back to unsubscribe with.
    int AddOnCreate(DataHandler handler);
    int AddOnBack(DataHandler handler);
    void RemoveOnCreate(int id);
    void RemoveOnBack(int id);
    bool IsOnCreate() const { return !m_onCreate.empty(); }

    const std::any& Data() const { return m_data; }

    virtual void Show(const std::any& data, bool isBack);
    virtual void Hide();
    virtual void AfterResizeWindow() { }

    void Push(const std::string& contentId) { m_stack.push_back(contentId); }
    // The id on top of the history, or "" when it is empty.
    std::string Pop();
    int Count() const { return static_cast<int>(m_stack.size()); }

    void SetSize(float width, float height);
    void ResizeWindow();

    std::string_view TypeName() const override { return "ZRContent"; }

private:
    struct Subscriber {
        int id;
        DataHandler handler;
    };
    static void Raise(const std::vector<Subscriber>& list, const std::any& data);
    std::vector<Subscriber> m_onCreate;
    std::vector<Subscriber> m_onBack;
    int m_nextId { 1 };
    std::any m_data;
    std::vector<std::string> m_stack;
};
