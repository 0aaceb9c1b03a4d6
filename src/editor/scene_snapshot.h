#pragma once
// A fingerprint of everything the drawing shows, so that the view repaints
// only where the drawn data changed since the last look.

#include <QRectF>
#include <cstdint>
#include <vector>

namespace veltro {

struct LadderScene;

class SceneSnapshot {
  public:
    void capture(const LadderScene& w);
    // Grid-unit rectangles whose look differs between `before` and this.
    std::vector<QRectF> changedSince(const SceneSnapshot& before) const;
    bool empty() const { return items_.empty(); }

  private:
    void sort_items();
    struct Item {
        std::uint64_t key;
        QRectF units;
        std::uint64_t hash;
    };
    // By key, each key once: two snapshots are compared in one pass.
    std::vector<Item> items_;
};

} // namespace veltro
