/*
 * Works out the pair of terminal numbers for one component from its type. Coils, lamps and buttons
 * get fixed pairs, while a switch takes its first digit from its place in its coil's list in the
 * xref table, which must therefore be built from the same circuit. An empty pair means there is
 * nothing to mark.
 */
#include "schematic/terminal_marks.h"

#include <algorithm>

namespace veltro {

namespace {

TerminalMark Pair(int sequence, int function) {
    return {std::to_string(sequence) + std::to_string(function),
            std::to_string(sequence) + std::to_string(function + 1)};
}

// The n-th contact (from 1) of its coil, by the coil's kind and its own.
TerminalMark Coil_Contact(const Circuit& c, const XrefTable& xref, int j) {
    const int coil = xref.coil_of(j);
    const CoilXref* x = coil ? xref.of_coil(coil) : nullptr;
    if (!x) return {};
    const auto at = std::find(x->all.begin(), x->all.end(), j);
    if (at == x->all.end()) return {};
    const int sequence = static_cast<int>(at - x->all.begin()) + 1;
    const bool make = c.k_info[static_cast<std::size_t>(j)].k_type == kOpenSwitch;
    const bool delayed = Is_Relay(c.k_info[static_cast<std::size_t>(coil)].k_type);
    // Sequence and function are joined as text, not added: a break contact second in its coil's
    // list gets 21-22, or 25-26 when delayed.
    return Pair(sequence, delayed ? (make ? 7 : 5) : (make ? 3 : 1));
}

} // namespace

TerminalMark Terminal_Mark(const Circuit& c, const XrefTable& xref, int i) {
    if (!c.k_in_use(i)) return {};
    switch (c.k_info[static_cast<std::size_t>(i)].k_type) {
    case kContactor:
    case kTimeDelayRelay:
    case kInverseTimeDelayRelay:
        return {"A1", "A2"};
    case kClosedSwitch:
    case kOpenSwitch:
        return Coil_Contact(c, xref, i);
    case kStartButton:
        return Pair(1, 3);
    case kStopButton:
        return Pair(1, 1);
    case kJogButton:
    case kBorderKey: {
        // The shown image is the break contact, its hidden partner the make contact.
        const ImageCtl* img = c.k.find(i);
        return img && img->Visible ? Pair(1, 1) : Pair(2, 3);
    }
    case kLamp:
        return {"X1", "X2"};
    default:
        return {};
    }
}

} // namespace veltro
