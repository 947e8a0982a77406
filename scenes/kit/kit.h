#pragma once

// The pieces that every page is made of. Sizes are UI units on a screen of 1080 x 1920; nothing that can
// be tapped is smaller than `MIN_TARGET`. Pictures and labels take no presses unless it says so.

#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "scenes/kit/place.h"

#include <functional>

namespace Scenes {

constexpr float MIN_TARGET = 110;

/// What a label says: a text as it stands, or with `Key` an entry of the string table.
struct Words {
    std::string text;
    bool isKey = false;
};

inline Words Key(std::string key) {
    return {std::move(key), true};
}

enum class LabelStyle {
    Outlined, ///< White in an ink outline, for use over pictures and colours.
    Ink,      ///< For use on a card.
};

enum class ButtonStyle { Confirm, Neutral, Danger, Offer, Special, Muted };

/// Makes `root` a canvas over the whole screen, scaled from the reference size, that takes presses.
Canvas& ScreenCanvas(RectTransform& root, int sortingOrder);

/// A sprite, undistorted.
Image& Picture(const Component& parent, std::string_view sprite, const Place& place);

/// A sprite that covers the parent, cropped rather than distorted.
Image& Backdrop(const Component& parent, std::string_view sprite);

/// A sliced sprite, stretched to the place.
Image& Panel(const Component& parent, std::string_view sprite, const Place& place);

/// Darkens what lies behind a popup and takes the presses meant for it.
Image& Dim(const Component& parent, float alpha = 0.7f);

/// Centred, and shrinking from `fontSize` until it fits.
Text& Label(const Component& parent, const Words& words, float fontSize, const Place& place,
            LabelStyle style = LabelStyle::Outlined);

/// The body of a popup. It takes the presses on it.
Image& Card(const Component& parent, const Place& place);

/// A ribbon across the top edge of a card.
Text& Title(const Component& card, const Words& words);

/// Raised buttons. `name` is the object's, by which tests find it.
Button& TextButton(const Component& parent, std::string name, const Words& words, ButtonStyle style,
                   const Place& place);
Button& IconButton(const Component& parent, std::string name, std::string_view icon, ButtonStyle style,
                   const Place& place);

/// The picture on a button that `IconButton` made.
Image& IconOf(const Button& button);

/// The cross on a card's top right corner, named "Close".
Button& CloseButton(const Component& card);

/// Wires the two buttons of a form that stands in for an outside service's own dialog: the first press
/// destroys the form's `root` and answers, false for `no` and true for `yes`; a later press does nothing.
void AnswerOnce(const RectTransform& root, Button& no, Button& yes, std::function<void(bool)> answer);

struct PillCounter {
    RectTransform& root;
    Image& icon;
    Text& amount;
};

/// A number in a dark pill, with an icon over its left end.
PillCounter Pill(const Component& parent, std::string name, std::string_view icon, const Place& place);

/// A small number on the parent's top right corner.
Text& Badge(const Component& parent, const Words& words);

} // namespace Scenes
