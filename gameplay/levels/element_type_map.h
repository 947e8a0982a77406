#pragma once

#include "gameplay/levels/element_position.h"
#include "gameplay/levels/level_element.h"

#include <stdexcept>
#include <vector>

namespace Corvane::Stavoro {

/// One value for each cell of a board. Indexing outside it is the caller's mistake, and throws.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, const T& fill = {})
        : width(width), height(height), cells(static_cast<size_t>(width * height), fill) {}

    int Width() const { return width; }
    int Height() const { return height; }

    bool Contains(ElementPosition cell) const {
        return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height;
    }

    T& operator[](ElementPosition cell) { return cells[IndexOf(cell)]; }
    const T& operator[](ElementPosition cell) const { return cells[IndexOf(cell)]; }
    T& operator()(int x, int y) { return (*this)[{x, y}]; }
    const T& operator()(int x, int y) const { return (*this)[{x, y}]; }

private:
    size_t IndexOf(ElementPosition cell) const {
        if (!Contains(cell)) throw std::out_of_range("The cell " + cell.ToString() + " is off the board.");
        return static_cast<size_t>(cell.y * width + cell.x);
    }

    int width = 0;
    int height = 0;
    std::vector<T> cells;
};

/// What stands on each cell. Every cell starts `Empty`.
using ElementTypeMap = Grid<LevelElement::Type>;

} // namespace Corvane::Stavoro
