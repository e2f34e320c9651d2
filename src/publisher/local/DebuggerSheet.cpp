/*
 * Shows the pages that games have added as one scrolling list on a sheet. Opening makes the list,
 * then gives each page a heading and lets it add its own rows through the screen interface. Rows
 * go to the end of the list, so the order of the pages is the order on screen.
 */
#include "publisher/local/DebuggerSheet.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace Publisher {
namespace {

constexpr float RowHeight = 104.f;
constexpr float LabelHeight = 60.f;

RectTransform& AddScrollingList(RectTransform& view) {
    // Anchored across the top edge with its pivot there, the list grows downwards as the fitter
    // raises its height to hold the rows.
    RectTransform& list = view.AddRect("List").SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetPivot(Anchor::Top);
    list.SetSizeDelta({0.f, 0.f}).SetAnchoredPosition({0.f, 0.f});
    list.Add<VerticalLayout>().SetSpacing(12.f).SetStretchesChildren(true);
    list.Add<SizeFitter>(Fit::Height);
    view.Add<ClipMask>();
    view.Add<ScrollView>().Content = list;
    return list;
}

} // namespace

SceneObject& DebuggerSheet::Open(SceneObject& parent, const Pages& pages) {
    Sheet& sheet = Sheet::Open(parent, {"Debugger", "DEBUGGER", 1680.f});
    DebuggerSheet& debugger = sheet.Object().Add<DebuggerSheet>();
    // The copy shares ownership, so a page removed from the services lives on while this sheet
    // shows it.
    debugger._pages = pages;
    // The list must exist before a page is set up, because each row is added to it.
    debugger._list = AddScrollingList(sheet.Panel().AddRect("View").Stretch(50.f, 90.f, 50.f, 60.f));
    sheet.AddCloseButton(Call(sheet, &Sheet::Close));
    for (const auto& page : pages) {
        Sheet::AddText(debugger.AddRow("Heading", RowHeight), page->GetTitle(), 56.f, Color::Hex(0xffc531));
        // The screen interface is a private base, so this conversion works only inside the class.
        // Each page has a guarded call of its own.
        Guarded([&] { page->SetupScreen(debugger); });
    }
    return sheet.Object();
}

void DebuggerSheet::AddLabel(const std::string& text) {
    Sheet::AddText(AddRow("Label", LabelHeight), text, 40.f, Sheet::NoteColor);
}

void DebuggerSheet::AddButton(const std::string& text, Action action) {
    // The caption also serves as the name of the row's object.
    Sheet::AddButton(AddRow(text, RowHeight), text, "slate", std::move(action));
}

void DebuggerSheet::AddToggle(const std::string& text, bool isOn, std::function<void(bool)> onChanged) {
    Sheet::AddSwitch(AddRow(text, RowHeight), text, isOn, std::move(onChanged));
}

RectTransform& DebuggerSheet::AddRow(const std::string& name, float height) {
    return _list->AddRect(name).SetSize({Sheet::Width, height});
}

} // namespace Publisher
