#pragma once
// Fingerprints of what drawn objects look like, so that the screen is
// repainted only where something changed.

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "model/control_array.h"
#include "model/controls.h"

namespace veltro {

// A chain of one multiply and one rotate per 8 bytes of the fields that affect
// the look. Each step is a bijection of the running value, so a change in any
// single field always changes the fingerprint; the rotate keeps a change in a
// word's top bit from being cancelled by the next word's.
class LookHash {
  public:
    template <class T> LookHash& add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
        mixBytes(bytes, sizeof(T));
        return *this;
    }
    LookHash& add(const std::string& s) {
        mixBytes(reinterpret_cast<const unsigned char*>(s.data()), s.size());
        mix(s.size());
        return *this;
    }
    std::uint64_t value() const { return h_; }

  private:
    void mixBytes(const unsigned char* bytes, std::size_t n) {
        for (; n >= 8; bytes += 8, n -= 8) {
            std::uint64_t w;
            std::memcpy(&w, bytes, 8);
            mix(w);
        }
        if (n > 0) {
            std::uint64_t w = 0;
            std::memcpy(&w, bytes, n);
            mix(w ^ (std::uint64_t{n} << 56)); // a short tail differs from its zero-padded self
        }
    }
    void mix(std::uint64_t w) {
        const std::uint64_t m = (h_ ^ w) * 0x9E3779B97F4A7C15ull;
        h_ = (m << 31) | (m >> 33);
    }
    std::uint64_t h_ = 1469598103934665603ull;
};

inline std::uint64_t Look_Of(const LineCtl& l) {
    return LookHash()
        .add(l.X1)
        .add(l.Y1)
        .add(l.X2)
        .add(l.Y2)
        .add(l.BorderColor.toBgr())
        .add(l.BorderWidth)
        .add(l.BorderStyle)
        .add(l.Visible)
        .value();
}

inline std::uint64_t Look_Of(const ShapeCtl& s) {
    return LookHash()
        .add(s.Left)
        .add(s.Top)
        .add(s.Width)
        .add(s.Height)
        .add(s.Shape)
        .add(s.Filled)
        .add(s.FillColor.toBgr())
        .add(s.BorderColor.toBgr())
        .add(s.BorderWidth)
        .add(s.BorderStyle)
        .add(s.Visible)
        .value();
}

inline std::uint64_t Look_Of(const LabelCtl& l) {
    return LookHash()
        .add(l.Left)
        .add(l.Top)
        .add(l.Width)
        .add(l.Height)
        .add(l.Caption)
        .add(l.Visible)
        .add(l.BackColor.toBgr())
        .add(l.BackTransparent)
        .value();
}

// Every existing element of an array, with its index.
template <class T> void Add_Looks(LookHash& h, const ControlArray<T>& a) {
    for (int i = 0; i <= a.highest(); ++i)
        if (const T* item = a.find(i)) h.add(i).add(Look_Of(*item));
}

} // namespace veltro
