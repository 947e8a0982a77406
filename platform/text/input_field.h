#pragma once

#include "platform/text/text.h"
#include "platform/ui/controls/selectable.h"

namespace Platform {

class Image;
enum class EditKey;

/// One editable line. A press starts the editing and puts the caret there; Enter, Escape or a press
/// elsewhere ends it. A line that grows too long for its text's rectangle shrinks.
class InputField final : public Selectable {
public:
    /// Shows exactly what was typed: wrapping and tags are switched off on it.
    Ref<Text> textComponent;

    /// Optional; shown while the field is empty.
    Ref<Graphic> placeholder;

    /// In characters; 0 for no limit.
    int characterLimit = 0;

    Event<const std::string&> onValueChanged;

    /// However the editing ends. Escape first puts back the text that it began with.
    Event<const std::string&> onEndEdit;

    /// When it ends with Enter.
    Event<const std::string&> onSubmit;

    InputField() { pressedScale = 1; }

    std::string GetText() const;

    /// Drops control characters and whatever is over the limit, and puts the caret at the end.
    void SetText(std::string_view text);

    bool IsFocused() const { return isFocused; }
    int CaretPosition() const { return static_cast<int>(caretIndex); }

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void Insert(std::string_view text);
    void Press(EditKey key);
    void MoveCaret(size_t index);
    size_t CaretIndexNear(float localX) const;
    void EndEditing();

    /// Shows the characters, and says so if they are no longer `before`.
    void Commit(const std::u32string& before);
    void ShowText();
    void ShowCaret();

    std::u32string characters;
    std::u32string charactersAtFocus;
    size_t caretIndex = 0;
    double caretMoveTime = 0;
    bool isFocused = false;
    Ref<Image> caret;
};

} // namespace Platform
