/*
 * Gathers shapes as SVG text and turns them into a PNG at the end. The constructor opens the
 * document and paints it white, and the drawing methods append to the same string, so later shapes
 * cover earlier ones. Save adds the closing tag and lets SDL_image rasterise the result.
 */
#include "tools/levels/sketch.h"

#include <SDL_image.h>
#include <array>
#include <fmt/core.h>
#include <memory>
#include <stdexcept>

namespace LevelAuthoring {
namespace {

/// The rasteriser draws no text, so each digit is one stroke through a grid of two by three points:
///   a b
///   c d
///   e f
constexpr std::array<std::string_view, 10> DIGIT_STROKES{"abfea",  "bf",     "abdcef", "abdcdfe", "acdbf",
                                                         "bacdfe", "baefdc", "abf",    "cabfecd", "dcabfe"};

} // namespace

Sketch::Sketch(int width, int height)
    : svg{fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)", width, height)} {
    Box({}, {static_cast<double>(width), static_cast<double>(height)}, "#FFFFFF");
}

void Sketch::Box(Point corner, Point size, std::string_view colour) {
    svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", corner.x, corner.y,
                       size.x, size.y, colour);
}

void Sketch::Disc(Point centre, double radius, std::string_view colour) {
    svg += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)", centre.x, centre.y, radius, colour);
}

void Sketch::Line(const std::vector<Point>& points, double thickness, std::string_view colour) {
    // SVG fills a polyline unless told otherwise, hence the fill of none.
    svg += R"(<polyline fill="none" stroke-linecap="round" stroke-linejoin="round" points=")";
    for (Point point : points) svg += fmt::format("{},{} ", point.x, point.y);
    svg += fmt::format(R"(" stroke-width="{}" stroke="{}"/>)", thickness, colour);
}

// Takes values from zero up: the characters index DIGIT_STROKES, which has no stroke for a minus
// sign.
void Sketch::Number(int value, Point centre, double height, std::string_view colour) {
    const std::string digits = std::to_string(value);
    const double cell = height / 2;
    const double advance = cell * 1.6;
    // At height 12 a digit is 6 wide and the next starts 9.6 further on, so "10" is 15.6 wide and
    // begins 7.8 left of the centre.
    Point corner = centre + Point{-(advance * (digits.size() - 1) + cell) / 2, -cell};
    for (char digit : digits) {
        std::vector<Point> stroke;
        for (char name : DIGIT_STROKES[digit - '0']) {
            // Odd letters lie in the right column, and half the index is the row: 'd' is 3, so
            // right column, middle row.
            const int index = name - 'a';
            stroke.push_back(corner + Point{cell * (index % 2), cell * (index / 2)});
        }
        Line(stroke, height / 7, colour);
        corner.x += advance;
    }
}

void Sketch::Save(const std::string& path) const {
    // Closes a copy, so the sketch can still be drawn on. The copy must outlive the load below, as
    // SDL reads from its memory.
    const std::string document = svg + "</svg>";
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    // The 1 makes SDL_image close the source, even when loading fails.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture{IMG_LoadTyped_RW(source, 1, "SVG"),
                                                                           SDL_FreeSurface};
    if (!picture || IMG_SavePNG(picture.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
}

} // namespace LevelAuthoring
