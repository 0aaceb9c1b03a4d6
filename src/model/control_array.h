#pragma once
// A control array: objects addressed by index, created and discarded at run
// time, with index 0 usually a hidden template that new elements copy.

#include <cstddef>
#include <optional>
#include <vector>

namespace veltro {

template <class T> class ControlArray {
  public:
    // Creates element i as a copy of element 0 (or a default object when i is
    // 0 or there is no template). An existing element is left as it is.
    T& load(int i) {
        if (i < 0) i = 0;
        // Arrays mostly grow by one, as a file's tables are read in order.
        if (static_cast<std::size_t>(i) == items_.size())
            items_.emplace_back();
        else if (static_cast<std::size_t>(i) > items_.size())
            items_.resize(static_cast<std::size_t>(i) + 1);
        auto& slot = items_[static_cast<std::size_t>(i)];
        if (!slot) {
            slot = (i != 0 && exists(0)) ? *items_[0] : T{};
            ++count_;
        }
        return *slot;
    }
    void unload(int i) {
        if (!exists(i)) return;
        items_[static_cast<std::size_t>(i)].reset();
        --count_;
        while (!items_.empty() && !items_.back())
            items_.pop_back();
    }
    bool exists(int i) const {
        return i >= 0 && static_cast<std::size_t>(i) < items_.size() &&
               items_[static_cast<std::size_t>(i)].has_value();
    }
    // Number of existing elements, the template included.
    int count() const { return count_; }
    // Highest existing index, -1 when empty.
    int highest() const { return static_cast<int>(items_.size()) - 1; }

    T& operator[](int i) { return *items_[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { return *items_[static_cast<std::size_t>(i)]; }
    // Element i if it exists, else nullptr.
    T* find(int i) { return exists(i) ? &*items_[static_cast<std::size_t>(i)] : nullptr; }
    const T* find(int i) const {
        return exists(i) ? &*items_[static_cast<std::size_t>(i)] : nullptr;
    }

    // Discards every element except the template at 0.
    void unloadAllButTemplate() {
        for (int i = highest(); i >= 1; --i)
            unload(i);
    }

  private:
    std::vector<std::optional<T>> items_;
    int count_ = 0;
};

} // namespace veltro
