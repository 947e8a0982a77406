/*
 * Edits one line of text held as code points, with the caret as an index between them. While the
 * field has focus, `EachFrame` feeds typed events to `Insert` or `Press`; the text from before an
 * edit then goes to `Commit`, which refreshes the display and raises the change event only if
 * something differs. Focus begins in `OnSelect` and ends in `EndEditing`, which also raise and
 * lower the keyboard.
 */
#include "platform/text/input_field.h"

#include "platform/core/clock.h"
#include "platform/scene/input.h"
#include "platform/text/utf8.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/image.h"

#include <unicode/uchar.h>

#include <utility>

namespace Platform {
namespace {

constexpr double BLINK_SECONDS = 1.1;
constexpr float CARET_WIDTH = 5;

} // namespace

std::string InputField::GetText() const {
    return Utf8::Encode(characters);
}

void InputField::SetText(std::string_view text) {
    const std::u32string before = std::exchange(characters, {});
    caretIndex = 0;
    // Goes through `Insert`, so text set from code is held to the same limit and filter as typed
    // text.
    Insert(text);
    Commit(before);
}

void InputField::WhenEnabled() {
    ShowText();
}

void InputField::WhenDisabled() {
    Selectable::WhenDisabled();
    EndEditing();
}

void InputField::EachFrame() {
    if (!isFocused) return;
    if (!IsInteractable()) return EndEditing();

    for (const WindowEvent& event : Input::Typing()) {
        // A key or a listener may have ended the editing; the rest of the typing is then dropped.
        if (!isFocused) break;
        if (event.type == WindowEvent::Type::Key) {
            Press(event.key);
        } else {
            const std::u32string before = characters;
            Insert(event.text);
            Commit(before);
        }
    }
    ShowCaret();
}

void InputField::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // Comes before the caret is placed, because gaining focus moves it to the end.
    OnSelect();
    if (!isFocused || !textComponent) return;
    if (const auto point = ScreenPointToLocal(textComponent->GetRectTransform(), event.position))
        MoveCaret(CaretIndexNear(point->x));
}

void InputField::OnSelect() {
    if (isFocused || !IsInteractable()) return;
    isFocused = true;
    charactersAtFocus = characters;
    MoveCaret(characters.size());
    Screen().SetTextInput(true);
}

void InputField::OnDeselect() {
    EndEditing();
}

void InputField::Insert(std::string_view text) {
    for (const char32_t character : Utf8::Decode(text)) {
        // Counts code points, not bytes; a limit of 0 or less means none.
        if (characterLimit > 0 && std::ssize(characters) >= characterLimit) break;
        if (u_charType(UChar32(character)) == U_CONTROL_CHAR) continue;
        characters.insert(caretIndex, 1, character);
        MoveCaret(caretIndex + 1);
    }
}

void InputField::Press(EditKey key) {
    const std::u32string before = characters;
    switch (key) {
        using enum EditKey;
    // Steps back and then deletes forward: in "abc" with the caret at 2, the caret moves to 1 and
    // the b goes.
    case Backspace:
        if (caretIndex == 0) break;
        MoveCaret(caretIndex - 1);
        [[fallthrough]];
    // At the end of the text `erase` removes nothing; `MoveCaret` keeps the index from going past
    // it, where `erase` would throw.
    case Delete: characters.erase(caretIndex, 1); break;
    case Left: MoveCaret(caretIndex == 0 ? 0 : caretIndex - 1); break;
    case Right: MoveCaret(caretIndex + 1); break;
    case Home: MoveCaret(0); break;
    case End: MoveCaret(characters.size()); break;
    case Escape:
        characters = charactersAtFocus;
        MoveCaret(characters.size());
        break;
    case Enter: onSubmit.Raise(GetText()); return EndEditing();
    case None: break;
    }
    Commit(before);
    // Comes after `Commit`, so that `onValueChanged` reports the restored text before `onEndEdit`
    // does.
    if (key == EditKey::Escape) EndEditing();
}

void InputField::MoveCaret(size_t index) {
    caretIndex = std::min(index, characters.size());
    caretMoveTime = Time::UnscaledTime();
}

size_t InputField::CaretIndexNear(float localX) const {
    const auto distance = [&](size_t index) {
        return std::abs(textComponent->CaretRect(int(index)).x - localX);
    };
    size_t nearest = 0;
    // On a tie the later index wins.
    for (size_t index = 1; index <= characters.size(); ++index)
        if (distance(index) <= distance(nearest)) nearest = index;
    return nearest;
}

void InputField::EndEditing() {
    // The flag is cleared first, so a nested call from `OnDeselect` or a listener returns here and
    // `onEndEdit` is raised once.
    if (!std::exchange(isFocused, false)) return;
    Screen().SetTextInput(false);
    if (caret) caret->SetEnabled(false);
    if (EventSystem::Selected() == &Object()) EventSystem::SetSelected(nullptr);
    onEndEdit.Raise(GetText());
}

void InputField::Commit(const std::u32string& before) {
    if (characters == before) return;
    ShowText();
    onValueChanged.Raise(GetText());
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetEnabled(characters.empty());
    if (!textComponent) return;
    // On a single line the x position alone tells caret places apart, and with markup off a typed
    // tag counts as plain characters.
    textComponent->wrap = false;
    textComponent->richText = false;
    textComponent->SetText(GetText());
}

void InputField::ShowCaret() {
    if (!isFocused || !textComponent) return;
    if (!caret) {
        caret = RectTransform::Create("Caret", &textComponent->GetTransform()).Object().AddComponent<Image>();
        caret->raycastTarget = false;
    }
    const Rect place = textComponent->CaretRect(CaretPosition());
    RectTransform& rect = caret->GetRectTransform();
    rect.SetSize({CARET_WIDTH, place.height});
    rect.SetAnchoredPosition(place.Center() - textComponent->GetRectTransform().GetRect().Center());
    caret->color = textComponent->color;
    // Shown for the first 0.55 of each 1.1 seconds since the caret last moved, so it is visible
    // right after a move: at 0.3 it shows, at 0.8 it does not.
    caret->SetEnabled(std::fmod(Time::UnscaledTime() - caretMoveTime, BLINK_SECONDS) < BLINK_SECONDS / 2);
}

} // namespace Platform
