#pragma once

#include <vector>

#include "platform/engine/geometry.h"

namespace engine {

class instance;
struct kind_info;

/// A uniform grid over a room. The outermost cells also hold whatever lies beyond the room's edges.
class grid {
public:
    /// The kind is kept beside the instance, so that a search for one kind passes over the others without touching
    /// them.
    struct resident {
        instance* who;
        const kind_info* kind;
    };

    void reset(extent room) {
        columns_ = room.width / cell_size + 1;
        rows_ = room.height / cell_size + 1;
        for (auto& cell : cells_) cell.clear();
        cells_.resize(static_cast<std::size_t>(columns_) * rows_);
    }

    /// The columns and rows that an area lies in.
    box cells_under(box area) const {
        if (area.empty()) return {};
        const auto cell = [](int at, int count) { return std::clamp(at / cell_size, 0, count - 1); };
        return {cell(area.left, columns_), cell(area.top, rows_), cell(area.right, columns_), cell(area.bottom, rows_)};
    }

    void insert(instance* who, const kind_info& kind, box cells) {
        for_each_cell(*this, cells, [&](auto& cell) { cell.push_back({who, &kind}); });
    }
    void erase(instance* who, box cells) {
        for_each_cell(*this, cells, [&](auto& cell) {
            *std::ranges::find(cell, who, &resident::who) = cell.back();
            cell.pop_back();
        });
    }

    /// Visits everything near the area in no particular order, some of it more than once.
    template <class Visit>
    void near(box area, Visit visit) const {
        for_each_cell(*this, cells_under(area), [&](const auto& cell) {
            for (const resident& each : cell) visit(each);
        });
    }

private:
    static constexpr int cell_size = 64;  // pixels

    template <class Self, class Visit>
    static void for_each_cell(Self& self, box cells, Visit visit) {
        for (int y = cells.top; y <= cells.bottom; ++y) {
            for (int x = cells.left; x <= cells.right; ++x) visit(self.cells_[y * self.columns_ + x]);
        }
    }

    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<resident>> cells_{1};
};

}  // namespace engine
