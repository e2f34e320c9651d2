/*
 * Builds two sheets: the test store's question whether to buy, and the privacy screen. The
 * purchase dialog passes the player's choice to a callback, while the privacy screen acts on the
 * report log directly and answers nobody.
 */
#include "publisher/local/Dialogs.h"

#include "publisher/local/ReportLog.h"
#include "publisher/local/Sheet.h"

namespace Publisher {

void OpenPurchaseDialog(SceneObject& parent, const std::string& title, const std::string& price,
                        ResultCallback onAnswer) {
    Sheet& sheet = Sheet::Open(parent, {"PurchaseDialog", "TEST STORE", 980.f, true});
    // Makes the action for a button from the answer it stands for. The action runs long after this
    // function has returned, so it holds the sheet as a Ref and the callback by value.
    const auto answering = [sheet = Ref(sheet), onAnswer](bool buys) {
        return [=] {
            // Closing first means that whatever the answer opens does not appear beneath this
            // dialog.
            sheet->Close();
            onAnswer(buys);
        };
    };
    sheet.AddPicture("publisher/art/store", 290.f, 270.f);
    Sheet::AddText(sheet.Row("Product", 510.f, 90.f), title, 64.f);
    Sheet::AddText(sheet.Row("Price", 600.f, 80.f), price, 64.f, Color::Hex(0xffc531));
    Sheet::AddText(sheet.Row("Note", 695.f, 70.f), "This is a test: no money is charged.", 40.f, Sheet::NoteColor);
    // Capturing the sheet by reference is enough here, as the helper is used only while the dialog
    // is being built.
    const auto buttonAt = [&sheet](const char* name, float x) -> RectTransform& {
        return sheet.Panel().AddRect(name).Place(Anchor::Bottom, {x, 140.f}, {380.f, 140.f});
    };
    // Centres 205 to either side and a width of 380 leave a gap of 30 between the buttons. No
    // close button is added, so cancelling is the way to decline.
    Sheet::AddButton(buttonAt("Cancel", -205.f), "CANCEL", "slate", answering(false));
    Sheet::AddButton(buttonAt("Buy", 205.f), "BUY", "green", answering(true));
}

void OpenPrivacyScreen(SceneObject& parent) {
    Sheet& sheet = Sheet::Open(parent, {"PrivacyScreen", "PRIVACY", 1120.f});
    sheet.AddPicture("framework/art/privacy", 290.f, 270.f);
    Sheet::AddText(sheet.Row("Headline", 505.f, 80.f), "Nothing leaves this device", 56.f);
    Sheet::AddText(sheet.Row("Note", 630.f, 160.f),
                   "Adverts and purchases are only placeholders. Reports of your play go to a file beside your save.",
                   40.f, Sheet::NoteColor);
    // The switch starts from the log's current setting and calls its setter on a change, so the
    // choice takes effect without waiting for "DONE".
    Sheet::AddSwitch(sheet.Row("KeepReports", 800.f, 120.f), "Keep reports", ReportLog::KeepsFile(),
                     ReportLog::SetKeepsFile);
    Sheet::AddButton(sheet.Panel().AddRect("Done").Place(Anchor::Bottom, {0.f, 140.f}, {420.f, 140.f}), "DONE", "green",
                     Call(sheet, &Sheet::Close));
    sheet.AddCloseButton(Call(sheet, &Sheet::Close));
}

} // namespace Publisher
