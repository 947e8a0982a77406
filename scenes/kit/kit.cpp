/*
 * Builds the parts that pages are assembled from, each step resting on a simpler one: `Node`
 * places a rectangle, `AddImage` puts a sprite on it, `Panel` slices that sprite, and buttons,
 * cards, ribbons, pills and badges add children or behaviour to a panel. Sprites start out
 * ignoring presses, and the parts that need them switch them on. `AnswerOnce` stands apart: it
 * wires two existing buttons to one shared answer.
 */
#include "scenes/kit/kit.h"

#include "framework/ui/ui_utils.h"
#include "platform/scene/sprite.h"
#include "platform/text/localized_text.h"
#include "platform/ui/layout/fitters.h"

namespace Scenes {
namespace {

constexpr float OUTLINE_WIDTH = 0.11f;

/// The part of a raised button that is its face: the rest is its rim and its lower lip.
constexpr Insets BUTTON_FACE{24, 14, 24, 34};

// `Muted` has no case of its own and gets the gray sprite through the default, as would any style
// added to the enum without a case here.
std::string_view SpriteOf(ButtonStyle style) {
    switch (style) {
    case ButtonStyle::Confirm: return "ui/button_green";
    case ButtonStyle::Neutral: return "ui/button_blue";
    case ButtonStyle::Danger: return "ui/button_red";
    case ButtonStyle::Offer: return "ui/button_orange";
    case ButtonStyle::Special: return "ui/button_purple";
    default: return "ui/button_gray";
    }
}

// The object is named after its sprite's path, so callers that need a findable name rename it
// afterwards.
Image& AddImage(const Component& parent, std::string_view sprite, const Place& place) {
    auto& image = Node(parent, std::string(sprite), place).Object().AddComponent<Image>();
    image.sprite = Sprite::Load(sprite);
    image.raycastTarget = false;
    return image;
}

Button& RaisedButton(const Component& parent, std::string name, ButtonStyle style, const Place& place) {
    Image& body = Panel(parent, SpriteOf(style), place);
    body.Object().name = std::move(name);
    // `AddImage` turned presses off, and the button needs its body to receive them.
    body.raycastTarget = true;
    return body.Object().AddComponent<Button>();
}

} // namespace

Canvas& ScreenCanvas(RectTransform& root, int sortingOrder) {
    auto& canvas = root.Object().AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    root.Object().AddComponent<CanvasScaler>();
    root.Object().AddComponent<Corvane::UIUtils::ScreenSizeMatcher>();
    root.Object().AddComponent<GraphicRaycaster>();
    return canvas;
}

Image& Picture(const Component& parent, std::string_view sprite, const Place& place) {
    Image& image = AddImage(parent, sprite, place);
    image.preserveAspect = true;
    return image;
}

Image& Backdrop(const Component& parent, std::string_view sprite) {
    Image& image = AddImage(parent, sprite, Fill());
    auto& fitter = image.Object().AddComponent<AspectRatioFitter>();
    fitter.aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
    // The fitter needs the picture's own proportions to cover the parent without distortion. A
    // 1000 x 500 sprite gives 2, so on a 1080 x 1920 parent it becomes 3840 wide and loses its
    // sides.
    fitter.aspectRatio = image.sprite->size.x / image.sprite->size.y;
    return image;
}

Image& Panel(const Component& parent, std::string_view sprite, const Place& place) {
    Image& image = AddImage(parent, sprite, place);
    image.type = ImageType::Sliced;
    return image;
}

Image& Dim(const Component& parent, float alpha) {
    // Bypasses `AddImage`, which would turn presses off: this layer has to catch them.
    auto& image = Node(parent, "Dim").Object().AddComponent<Image>();
    image.color = Palette::INK.WithAlpha(alpha);
    return image;
}

Text& Label(const Component& parent, const Words& words, float fontSize, const Place& place,
            LabelStyle style) {
    GameObject& object = Node(parent, "Label", place).Object();
    // A key must not appear as text, so the label starts empty and the key goes to `LocalizedText`
    // below. Empty `Words` give a blank label for code to fill in later.
    auto& text = object.AddComponent<Text>(words.isKey ? "" : words.text);
    text.fontSize = fontSize;
    if (style == LabelStyle::Outlined) {
        text.outlineWidth = OUTLINE_WIDTH;
        text.outlineColor = text.shadowColor = Palette::INK;
    } else {
        text.color = Palette::INK;
    }
    if (words.isKey) object.AddComponent<LocalizedText>(words.text);
    return text;
}

Image& Card(const Component& parent, const Place& place) {
    Image& card = Panel(parent, "ui/card", place);
    card.raycastTarget = true;
    return card;
}

Text& Title(const Component& card, const Words& words) {
    // The ribbon is 160 units narrower than its card, so 620 on a card of 780. Its centre lies 16
    // below the card's top edge, so 59 of its 150 units stand above it.
    const Image& ribbon = Panel(
        card, "ui/ribbon", {.size = {-160, 150}, .anchor = Anchor::TOP, .at = {0, -16}, .stretchX = true});
    return Label(ribbon, words, 68, Fill({100, 12, 100, 48}));
}

Button& TextButton(const Component& parent, std::string name, const Words& words, ButtonStyle style,
                   const Place& place) {
    Button& button = RaisedButton(parent, std::move(name), style, place);
    Label(button, words, 64, Fill(BUTTON_FACE));
    return button;
}

Button& IconButton(const Component& parent, std::string name, std::string_view icon, ButtonStyle style,
                   const Place& place) {
    Button& button = RaisedButton(parent, std::move(name), style, place);
    // Has to stay the button's first child, since `IconOf` finds it by that position.
    Picture(button, icon, Fill(BUTTON_FACE));
    return button;
}

Image& IconOf(const Button& button) {
    // Holds only for a button from `IconButton`: the first child of a `TextButton` is its label.
    return *button.GetTransform().Child(0).GetComponent<Image>();
}

Button& CloseButton(const Component& card) {
    // Centred 24 units in from the corner, the 110-unit button reaches 31 units past the card's
    // top and right edges.
    return IconButton(card, "Close", "icons/close", ButtonStyle::Danger,
                      {.size = Vector2(MIN_TARGET), .anchor = Anchor::TOP_RIGHT, .at = {-24, -24}});
}

PillCounter Pill(const Component& parent, std::string name, std::string_view icon, const Place& place) {
    Image& pill = Panel(parent, "ui/pill", place);
    pill.Object().name = std::move(name);
    // The icon is 108 wide and centred 20 in from the left end, so it covers the pill up to 74.
    // The number's margin of 80 keeps it clear.
    return {pill.GetRectTransform(),
            Picture(pill, icon, {.size = {108, 108}, .anchor = Anchor::LEFT, .at = {20, 0}}),
            Label(pill, {}, 54, Fill({80, 6, 28, 6}))};
}

void AnswerOnce(const RectTransform& root, Button& no, Button& yes, std::function<void(bool)> answer) {
    // Both buttons hold their own copy of `close`, so the answer sits behind a shared pointer:
    // using it up through one button uses it up for the other.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
    const Ref<GameObject> form = root.Object();
    const auto close = [shared, form](bool choice) {
        if (!*shared) return;
        // The answer is taken out and the shared one emptied before anything else runs, so a
        // second press, even one set off from inside `reply`, stops at the check above.
        const auto reply = std::move(*shared);
        *shared = nullptr;
        Destroy(form.Get());
        reply(choice);
    };
    no.onClick.Add(&root, [close] { close(false); });
    yes.onClick.Add(&root, [close] { close(true); });
}

Text& Badge(const Component& parent, const Words& words) {
    // Centred 12 units in from the corner, the 64-unit badge overhangs it by 20 on both sides.
    const Image& badge =
        Panel(parent, "ui/badge", {.size = {64, 64}, .anchor = Anchor::TOP_RIGHT, .at = {-12, -12}});
    return Label(badge, words, 38, Fill(Insets::All(8)));
}

} // namespace Scenes
