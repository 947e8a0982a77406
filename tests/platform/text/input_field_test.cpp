/*
 * Drives a text field as a user would, with taps, typed text and editing keys sent through the
 * stage as window events. The fixture builds a canvas with one field, whose label and placeholder
 * are separate texts, and collects in ends what the field reports when an edit closes. Typing
 * reaches the field only after a tap has opened an edit.
 */
#include "platform/text/input_field.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

class InputFields : public ::testing::Test {
protected:
    // The two points are 380 apart, so both lie within the field's width of 400, close to opposite
    // edges.
    static constexpr Vector2 RIGHT_END{460, 480};
    static constexpr Vector2 LEFT_END{80, 480};

    InputFields() {
        RectTransform& canvas = RectTransform::Create("Canvas");
        canvas.Object().AddComponent<Canvas>();
        canvas.Object().AddComponent<GraphicRaycaster>();
        const Prefab prefab = UIPrefab("Name", [this](RectTransform& root) {
            root.SetSize({400, 100});
            root.Object().AddComponent<Image>();
            field = root.Object().AddComponent<InputField>();
            field->textComponent = AddLabel(root);
            field->placeholder = AddLabel(root);
        });
        prefab.Instantiate(&canvas);
        // field is set by the prefab's builder, so the handler can be added only after the
        // instance has been made.
        field->onEndEdit.Add([this](const std::string& text) { ends.push_back(text); });
        stage.Frame();
    }

    static Text& AddLabel(RectTransform& parent) {
        RectTransform& rect = RectTransform::Create("Label", &parent);
        rect.Stretch();
        return rect.Object().AddComponent<Text>();
    }

    void Type(std::string text) { stage.Send({.type = WindowEvent::Type::Text, .text = std::move(text)}); }
    void Key(EditKey key) { stage.Send({.type = WindowEvent::Type::Key, .key = key}); }

    /// Outlives the stage, whose teardown ends an edit that is still open.
    std::vector<std::string> ends;
    Stage stage;
    Ref<InputField> field;
};

TEST_F(InputFields, EditsAndLimitsByCharacterNotByByte) {
    field->characterLimit = 4;
    // No edit is open yet, so this text is dropped and the placeholder stays.
    Type("unheard");
    EXPECT_TRUE(field->placeholder->IsEnabled());

    stage.TapAt(RIGHT_END);
    Key(EditKey::Backspace);
    // The line break is left out and the b is one character too many. The four that remain take 3
    // + 2 + 2 + 1 = 8 bytes, so a limit counted in bytes would cut earlier.
    Type("日\nñжab");
    EXPECT_EQ(field->textComponent->GetText(), "日ñжa");
    EXPECT_FALSE(field->placeholder->IsEnabled());

    Key(EditKey::Left);
    // With the caret before the a, this removes ж; Delete at the start then removes 日. That leaves
    // "ña", with room for two of the next three letters.
    Key(EditKey::Backspace);
    Key(EditKey::Home);
    Key(EditKey::Delete);
    Type("XYZ");
    EXPECT_EQ(field->GetText(), "XYña");
}

TEST_F(InputFields, APressPutsTheCaretThereInEitherDirection) {
    field->SetText("abc");
    stage.TapAt(LEFT_END);
    EXPECT_EQ(field->CaretPosition(), 0);
    const auto* caret = field->textComponent->Object().GetComponentInChildren<Image>();
    ASSERT_TRUE(caret && caret->IsEnabled());
    EXPECT_NEAR(caret->GetRectTransform().AnchoredPosition().x, field->textComponent->TextBounds().x, 0.1f);

    field->SetText("\u05D0\u05D1\u05D2");
    stage.TapAt(RIGHT_END);
    EXPECT_EQ(field->CaretPosition(), 0);
    // In Hebrew the first letter stands on the right, so the left edge is the end of the text,
    // position 3.
    stage.TapAt(LEFT_END);
    EXPECT_EQ(field->CaretPosition(), 3);
}

TEST_F(InputFields, EveryWayOfLeavingLowersTheKeyboardAndOnlyEscapeUndoes) {
    int submits = 0;
    field->onSubmit.Add([&](const std::string&) { ++submits; });
    const std::function<void()> exits[] = {[&] { Key(EditKey::Enter); }, [&] { Key(EditKey::Escape); },
                                           [&] {
                                               // A press outside the field closes the edit.
                                               stage.TapAt({5, 5});
                                           },
                                           [&] { field->SetActive(false); }};
    // The ways out run on one field and its text carries over, so their order counts. Deactivating
    // comes last, since the field could not be tapped open again afterwards.
    for (const auto& leave : exits) {
        stage.TapAt(RIGHT_END);
        EXPECT_TRUE(stage.window->isTextInputActive);
        Type("a");
        leave();
        EXPECT_FALSE(stage.window->isTextInputActive);
    }
    // Enter keeps "a"; Escape takes "aa" back to "a"; the tap outside keeps "aa" and the
    // deactivation "aaa".
    EXPECT_EQ(ends, (std::vector<std::string>{"a", "a", "aa", "aaa"}));
    EXPECT_EQ(submits, 1);
}

} // namespace
} // namespace Testing
