#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LevelAuthoring {

/// In pixels from the top left.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
};

/// A flat picture on white, built up as SVG and saved as PNG. Colours are written as in SVG.
class Sketch {
public:
    Sketch(int width, int height);

    void Box(Point corner, Point size, std::string_view colour);
    void Disc(Point centre, double radius, std::string_view colour);
    void Line(const std::vector<Point>& points, double thickness, std::string_view colour);
    void Number(int value, Point centre, double height, std::string_view colour);

    /// Throws std::runtime_error when the picture cannot be written.
    void Save(const std::string& path) const;

private:
    std::string svg;
};

} // namespace LevelAuthoring
