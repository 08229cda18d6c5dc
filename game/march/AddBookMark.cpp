/*
 * Edits one bookmark's kind and name and passes the result to a save or a share. The mediator
 * installs both handlers in OnRegister and hands the record over in OnCreate; SetData fills the
 * widgets from it. Each toggle or name event recomputes isChange against the record's stored
 * values. Pressing a button writes the input into the record first and then calls the handler,
 * which closes the dialog.
 */
#include "game/march/AddBookMark.h"
#include "content/GameConfigGDS.h"
#include "content/tables/GDSError.h"
#include "core/map/CoordUtils.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "core/widgets/CollectionEffects.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/social/chat/BottomChatView.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/ViewEvents.h"
#include <fmt/format.h>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<AddBookMark, AddBookMarkMediator>();

int32_t BookmarkMax()
{
    try {
        return GameConfigGDS::bookmark_max();
    } catch (const GDSError&) {
        // Stands in for the limit when reading the setting throws GDSError, so adding a bookmark
        // does not fail on it.
        return 100;
    }
}

void Close()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::ADD_BOOK_MARK_DIALOG));
}

}

const engine::MethodTable& AddBookMark::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<AddBookMark>(ZRContent::Methods(),
        { { "OnSelect", &AddBookMark::OnSelect }, { "OnNameChange", &AddBookMark::OnNameChange }, { "OnAddBookMark", &AddBookMark::OnAddBookMark },
            { "OnShareBookMark", &AddBookMark::OnShareBookMark } });
    return table;
}

void AddBookMark::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(lblCoord);
    map.Remap(lblTypeDesc);
    map.Remap(lblOk);
    map.Remap(lblShare);
    map.Remap(txtName);
    for (auto& t : toggles)
        map.Remap(t);
    for (auto& i : icos)
        map.Remap(i);
    for (auto& l : labels)
        map.Remap(l);
    map.Remap(btnOK);
    map.Remap(btnShare);
}

void AddBookMark::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblTypeDesc, ZR::Translate("common.selectbookmarktype"));
    // The position in the list is the kind's value, so labels, toggles and icos must all keep the
    // order of BookMarkType.
    for (size_t i = 0; i < labels.size(); ++i)
        ViewEvents::SetText(labels[i], ZR::Translate("common." + BookMarkTypeStem(static_cast<BookMarkType>(i))));
}

void AddBookMark::OnDestroy()
{
    AddBookMarkHandler = nullptr;
    ShareBookMarkHandler = nullptr;
    ZRContent::OnDestroy();
}

std::string AddBookMark::Name() const
{
    auto input = txtName.Get();
    return input ? input->Value() : std::string();
}

void AddBookMark::SetData(const ZRClient::BookMarkPtr& mark)
{
    // Stored even when null, which makes the button handlers do nothing.
    vo = mark;
    if (!vo)
        return;
    ViewEvents::SetText(lblCoord, CoordUtils::FormatCoord3D(vo->kingdomId, vo->x, vo->y));
    if (auto input = txtName.Get())
        input->SetValue(vo->name.Raw());
    for (size_t i = 0; i < toggles.size(); ++i)
        if (auto toggle = toggles[i].Get())
            toggle->Set(static_cast<int32_t>(i) == static_cast<int32_t>(vo->type), false);
    // Set directly from the record, so the choice is right without waiting for OnSelect.
    // UpdateButtonState below needs both this and the name field already filled.
    currentIndex = static_cast<int32_t>(vo->type);
    ViewEvents::SetText(lblOk, ZR::Translate("common.save"));
    ViewEvents::SetText(lblShare, ZR::Translate("common.share"));
    UpdateButtonState();
}

void AddBookMark::UpdateButtonState()
{
    const std::string name = Name();
    // With no kind, an empty name or no record there is nothing to save.
    if (currentIndex < 0 || name.empty() || !vo) {
        isChange = false;
        return;
    }
    isChange = true;
    // Equal kind and name count as a change only for id 0, a mark not yet saved. An untouched mark
    // with id 7 gives false, an untouched one with id 0 gives true, and a new name gives true for
    // both.
    if (currentIndex == static_cast<int32_t>(vo->type) && name == vo->name.Raw())
        isChange = vo->id == 0;
}

void AddBookMark::OnSelect()
{
    // Reset first, so that no active toggle leaves -1, meaning no choice. If several are on, the
    // highest index wins.
    currentIndex = -1;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (auto toggle = toggles[i].Get(); toggle && toggle->Value())
            currentIndex = static_cast<int32_t>(i);
    UpdateButtonState();
}

// Overwrites the values that UpdateButtonState compares with, so isChange has to be settled before
// this runs; recomputed afterwards, an edited mark with an id would look unchanged. An empty name
// field keeps the old name.
void AddBookMark::TakeInput()
{
    if (!vo)
        return;
    vo->type = static_cast<BookMarkType>(currentIndex);
    if (const std::string name = Name(); !name.empty())
        vo->name = name;
}

void AddBookMark::OnAddBookMark()
{
    TakeInput();
    if (AddBookMarkHandler && vo)
        AddBookMarkHandler(vo);
}

void AddBookMark::OnShareBookMark()
{
    TakeInput();
    if (ShareBookMarkHandler && vo)
        ShareBookMarkHandler(vo);
}

std::shared_ptr<engine::UISprite> AddBookMark::ChosenIco() const
{
    // The sign is tested before the cast, because -1 as size_t would become a huge index.
    if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= icos.size())
        return nullptr;
    return icos[static_cast<size_t>(currentIndex)].Get();
}

void AddBookMarkMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The handler is stored inside the view, so a shared pointer captured here would make the view
    // own itself and never be freed.
    const engine::Weak<AddBookMark> weak(view);
    view->AddBookMarkHandler = [weak](const ZRClient::BookMarkPtr& mark) {
        auto page = weak.Get();
        auto marks = BookmarkProxy::Instance();
        if (!page || !marks)
            return;
        // Counted before the reply adds the new one.
        const size_t held = marks->BookMarkList().size();
        if (page->isChange)
            marks->Save(*mark);
        // A negative limit is raised to 0 before the unsigned cast, which would otherwise turn it
        // into a huge number. With a limit of 100 the icon flies at 99 held marks but not at 100.
        if (held < static_cast<size_t>(std::max(0, BookmarkMax())) && page->currentIndex >= 0)
            if (auto ico = page->ChosenIco(); ico && ico->Object())
                Utils::collectionBookMarkIco(ico->Object());
        Close();
    };
    view->ShareBookMarkHandler = [](const ZRClient::BookMarkPtr& mark) {
        // Into the chat input as typed: the chat line escapes it when shown.
        BottomChatView::ShowChatView(fmt::format("{0}: {1},{2}", mark->name.Raw(), mark->x, mark->y));
        Close();
    };
}

void AddBookMarkMediator::OnCreate(const std::any& data)
{
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so other data
    // leaves the dialog unfilled.
    const auto* mark = std::any_cast<ZRClient::BookMarkPtr>(&data);
    if (!mark || !*mark)
        return;
    // A nonzero id marks an existing bookmark and selects the update title.
    SetTitle(ZR::Translate((*mark)->id != 0 ? "common.updatebookmark" : "common.bookmark"));
    if (auto view = View())
        view->SetData(*mark);
}
