/*
 * Edits a line of UTF-8 text, counted and cut in whole characters. OnPointerDown starts the
 * editing, OnFrame then feeds keys through SetText until EndEditing, and Show brings label and
 * placeholder in line with the state.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Input.h"
#include "engine/text/Label.h"

namespace Engine {
namespace {

constexpr const char* Caret = "|";

bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

int CharacterCount(std::string_view text) {
    return int(std::ranges::count_if(text, StartsCharacter));
}

std::string FirstCharacters(std::string_view text, int count) {
    // Stops at the first byte of the character after the last one wanted, so no character is
    // split; a count of 0 or -1 gives an empty text.
    const auto end = std::ranges::find_if(text, [&count](char byte) { return StartsCharacter(byte) && count-- <= 0; });
    return {text.begin(), end};
}

} // namespace

void TextField::SetText(std::string text) {
    // Cut before comparing, so typing into a full field raises no event.
    text = FirstCharacters(text, MaxLength);
    if (text == _text)
        return;
    _text = std::move(text);
    Show();
    OnValueChanged.Raise(_text);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    if (event.Button != Input::PointerButton::Left)
        return;
    _pressFrame = Time::FrameCount();
    _isEditing = true;
    Show();
}

void TextField::OnFrame() {
    if (!_isEditing)
        return;
    TakeKeys();
    // The press that started the editing still reads as down in this frame and must not end it.
    const bool isPressedElsewhere = Input::PointerWentDown() && _pressFrame != Time::FrameCount();
    if (isPressedElsewhere || Input::KeyWentDown("Return") || Input::KeyWentDown("Escape"))
        EndEditing();
}

void TextField::TakeKeys() {
    if (Input::KeyWentDown("Backspace"))
        SetText(FirstCharacters(_text, CharacterCount(_text) - 1));
    if (!Input::TypedText().empty())
        SetText(_text + Input::TypedText());
}

void TextField::EndEditing() {
    _isEditing = false;
    Show();
    OnEndEdit.Raise(_text);
}

void TextField::Show() {
    if (Display)
        Display->SetReadsTags(false).SetText(_isEditing ? _text + Caret : _text);
    if (Placeholder)
        Placeholder->SetActive(_text.empty() && !_isEditing);
}

} // namespace Engine
