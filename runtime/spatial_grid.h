// Uniform grid over the room for box queries. Instances are entered with the
// box they had at their last sync; callers always re-test candidates exactly.
// Boxes outside the room fall into the border cells; very large boxes go to
// a list that every query scans.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

class Instance;
struct Box;

class SpatialGrid {
public:
    static constexpr double k_cell = 64;

    // Covers 0..width x 0..height (anything beyond lands in the border cells).
    void reset(double width, double height);
    // Enters an instance with its box; writes the covered cell range into cells[4].
    void insert(Instance* inst, const Box& box, int cells[4]);
    // Removes an instance entered with that cell range.
    void remove(Instance* inst, const int cells[4]);
    // Calls fn(Instance*) for every entry whose cells meet the box (an entry may come more than once);
    // fn returns true to stop.
    template <class Fn> void visit(const Box& box, Fn&& fn) const;
    void clear();
    // The cell range insert() would write for a box.
    void cells_of(const Box& box, int cells[4]) const;

private:
    void range(const Box& box, int& x0, int& y0, int& x1, int& y1) const;
    int m_cols = 1, m_rows = 1;
    std::vector<std::vector<Instance*>> m_cells;
    std::vector<Instance*> m_big;
};

template <class Fn> void SpatialGrid::visit(const Box& box, Fn&& fn) const {
    int x0, y0, x1, y1;
    range(box, x0, y0, x1, y1);
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx)
            for (Instance* i : m_cells[static_cast<size_t>(cy) * m_cols + cx])
                if (fn(i)) return;
    for (Instance* i : m_big)
        if (fn(i)) return;
}

}  // namespace rt
