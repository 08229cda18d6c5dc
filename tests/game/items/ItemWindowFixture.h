/*
 * Gives each test a newly built quick window on top of the frame fixture, fed by two table texts
 * that a derived fixture passes in. SetUp registers the templates, then the tables, then the item
 * model, and instantiates the window last; TearDown destroys it before the frame goes down.
 */
#pragma once
// The quick window's item windows in the frame: their templates, the item model over the
// test's item and store tables, and the quick window itself.
#include "content/GDSManager.h"
#include "content/LanguageManager.h"
#include "content/tables/GDS.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/items/ItemProxy.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FrameFixture.h"
#include "ui/popup/QuickWindow.h"
#include <memory>

namespace itemdialogtest {

class ItemWindowTest : public uitest::FrameFixture {
protected:
    // Only the pointers are kept until SetUp reads them, so the texts must outlive this call, as
    // string literals do.
    ItemWindowTest(const char* itemTable, const char* storeTable) : m_items(itemTable), m_store(storeTable) { }
    void SetUp() override
    {
        FrameFixture::SetUp();
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        // A fatal assert returns from SetUp at once, so a null lib is not dereferenced below.
        ASSERT_TRUE(lib);
        ItemDialogTemplates::Register();
        ItemDialogTemplates::AddTo(*lib);
        auto gds = std::make_shared<GDSManager>();
        gds->SetGDSText(GDS::GDS_items, m_items);
        gds->SetGDSText(GDS::GDS_store, m_store);
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        items = std::make_shared<ItemProxy>();
        ZR::MVC::Facade::Instance().RegisterProxy(items);
        quick = engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW)))->GetComponent<QuickWindow>();
        app.Step();
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(quick->ObjectPtr());
        // The language is set through a static call, so a test's switch could otherwise carry over
        // into the next test.
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        FrameFixture::TearDown();
    }
    static bool Shown(const engine::Component* widget) { return widget->Object()->ActiveSelf(); }

    PlatformTempFolder folder;
    std::shared_ptr<ItemProxy> items;
    std::shared_ptr<QuickWindow> quick;

private:
    const char* m_items;
    const char* m_store;
};

}
