// Uniform grid of instance pointers for box queries.
#include "runtime/spatial_grid.h"

#include <algorithm>
#include <cmath>

#include "runtime/instance.h"
#include "runtime/numbers.h"

namespace rt {

namespace {
constexpr int k_big_cells = 96;  // boxes covering more cells than this go to the always-scanned list
// A cell's side is a power of two, so multiplying by this divides exactly (and faster).
constexpr double k_per_cell = 1.0 / SpatialGrid::k_cell;
static_assert(SpatialGrid::k_cell == 64, "k_per_cell divides exactly only for a power of two");
}

void SpatialGrid::reset(double width, double height) {
    // A huge (or NaN) size keeps a bounded grid; whatever lies beyond falls into the border cells.
    constexpr int k_max_cells = 1 << 20;  // far above any sane room (20000 x 4000 px is 20000 cells)
    auto cells = [](double size, int most) {
        return std::clamp(clamped_int(std::ceil(std::max(size, 1.0) / k_cell), 1), 1, most);
    };
    m_cols = cells(width, k_max_cells);
    m_rows = cells(height, k_max_cells / m_cols);
    m_cells.assign(static_cast<size_t>(m_cols) * m_rows, {});
    m_big.clear();
}

void SpatialGrid::clear() {
    for (auto& c : m_cells) c.clear();
    m_big.clear();
}

void SpatialGrid::range(const Box& box, int& x0, int& y0, int& x1, int& y1) const {
    auto cell = [](double v, int count) {
        if (!(v > 0)) return 0;  // also NaN
        double c = std::floor(v * k_per_cell);
        return c >= count - 1 ? count - 1 : static_cast<int>(c);
    };
    x0 = cell(box.left, m_cols);
    x1 = cell(box.right, m_cols);
    y0 = cell(box.top, m_rows);
    y1 = cell(box.bottom, m_rows);
}

void SpatialGrid::cells_of(const Box& box, int cells[4]) const {
    int x0, y0, x1, y1;
    range(box, x0, y0, x1, y1);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > k_big_cells) {
        cells[0] = cells[1] = 0;
        cells[2] = cells[3] = -2;  // marks the big list
        return;
    }
    cells[0] = x0, cells[1] = y0, cells[2] = x1, cells[3] = y1;
}

void SpatialGrid::insert(Instance* inst, const Box& box, int cells[4]) {
    cells_of(box, cells);
    if (cells[2] == -2) {
        m_big.push_back(inst);
        return;
    }
    int x0 = cells[0], y0 = cells[1], x1 = cells[2], y1 = cells[3];
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) m_cells[static_cast<size_t>(cy) * m_cols + cx].push_back(inst);
}

void SpatialGrid::remove(Instance* inst, const int cells[4]) {
    auto drop = [inst](std::vector<Instance*>& v) {
        auto it = std::find(v.begin(), v.end(), inst);
        if (it != v.end()) {
            *it = v.back();
            v.pop_back();
        }
    };
    if (cells[2] == -2) {
        drop(m_big);
        return;
    }
    for (int cy = cells[1]; cy <= cells[3]; ++cy)
        for (int cx = cells[0]; cx <= cells[2]; ++cx) drop(m_cells[static_cast<size_t>(cy) * m_cols + cx]);
}

}  // namespace rt
