#pragma once
// Fingerprints of what drawn objects look like, so that the screen is
// repainted only where something changed.

#include <cstdint>
#include <cstring>
#include <string>

#include "model/control_array.h"
#include "model/controls.h"

namespace veltro {

// FNV-1a over the bytes of the fields that affect the look.
class LookHash {
  public:
    template <class T> LookHash& add(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        for (unsigned char b : bytes)
            mix(b);
        return *this;
    }
    LookHash& add(const std::string& s) {
        for (char ch : s)
            mix(static_cast<unsigned char>(ch));
        mix(0);
        return *this;
    }
    std::uint64_t value() const { return h_; }

  private:
    void mix(unsigned char b) { h_ = (h_ ^ b) * 1099511628211ull; }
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
