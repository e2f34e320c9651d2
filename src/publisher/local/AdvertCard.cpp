/*
 * Shows a placeholder advert with a countdown and reports once closed whether it was watched to
 * the end. Opening builds the sheet and keeps references to the parts that change; each frame then
 * lowers the remaining time and redraws them. The close button and the continue button end in the
 * same method, which judges by the time left.
 */
#include "publisher/local/AdvertCard.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "publisher/local/Sheet.h"

namespace Publisher {

SceneObject& AdvertCard::Open(SceneObject& parent, bool isRewarded, ResultCallback onClosed) {
    Sheet& sheet = Sheet::Open(parent, {"AdvertCard", "ADVERT", 1300.f, true});
    AdvertCard& card = sheet.Object().Add<AdvertCard>();
    card._onClosed = std::move(onClosed);
    sheet.Backdrop().Get<Image>()->SetColor(Color::Hex(0x23264a));
    sheet.AddPicture("publisher/art/advert", 400.f, 420.f);
    Sheet::AddText(sheet.Row("Headline", 740.f, 90.f), "Placeholder advert", 68.f);
    // Whether the advert is rewarded changes only the wording here; the countdown and the result
    // work alike.
    Sheet::AddText(sheet.Row("Note", 850.f, 110.f),
                   isRewarded ? "Watch to the end to earn your reward." : "The game goes on in a moment.", 40.f,
                   Sheet::NoteColor);

    RectTransform& bar = sheet.Row("Bar", 970.f, 44.f);
    bar.Add<Image>("widgets/bar-back");
    card._progress = bar.AddRect("Fill").Stretch(6.f).Add<Image>("widgets/bar-fill", Color::Hex(0xffc531));
    card._countdown = Sheet::AddText(sheet.Row("Countdown", 1135.f, 150.f), "", 120.f);
    RectTransform& button = sheet.Panel().AddRect("Continue").Place(Anchor::Bottom, {0.f, 160.f}, {520.f, 150.f});
    Sheet::AddButton(button, isRewarded ? "CLAIM REWARD" : "CONTINUE", "green", Call(card, &AdvertCard::Close));
    card._continueButton = button;
    sheet.AddCloseButton(Call(card, &AdvertCard::Close));
    // Sets the first state at once, so the continue button is hidden before the first frame
    // update.
    card.ShowCountdown();
    return sheet.Object();
}

void AdvertCard::OnFrame() {
    // Stopping at exactly zero keeps the bar from overfilling and lets the tests below compare
    // with zero.
    _secondsLeft = std::max(0.f, _secondsLeft - Time::RealDelta());
    ShowCountdown();
}

void AdvertCard::ShowCountdown() {
    // With 0.75 of 3 seconds left the bar is three quarters full and the number, rounded up, still
    // reads 1.
    _progress->SetFillAmount(1.f - _secondsLeft / CountdownSeconds);
    _countdown->SetText(ToText(CeilToInt(_secondsLeft)));
    _countdown->Object().SetActive(_secondsLeft > 0.f);
    _continueButton->SetActive(_secondsLeft <= 0.f);
}

void AdvertCard::Close() {
    // The sheet closes before the callback runs. The card's own members are read after that, so
    // this relies on the component outliving the call to close.
    Object().Get<Sheet>()->Close();
    _onClosed(_secondsLeft <= 0.f);
}

} // namespace Publisher
