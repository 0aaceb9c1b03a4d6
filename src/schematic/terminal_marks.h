#pragma once
// The numbers of a component's terminals, after the usual conventions for
// control circuits: a coil A1-A2; a coil's contacts numbered in rung order
// with a sequence digit and a function digit (make 3-4, break 1-2; a time
// relay's delayed contacts make 7-8, break 5-6); a push-button's make
// contact 13-14 and break contact 11-12; a jog button's or limit switch's
// break contact 11-12 and make contact 23-24; a lamp X1-X2.

#include <string>

#include "model/circuit.h"
#include "schematic/xref_table.h"

namespace veltro {

struct TerminalMark {
    std::string left, right; // empty: no number (a contact linked to no coil)
};

// Component i's numbers, its left terminal's first.
TerminalMark Terminal_Mark(const Circuit& c, const XrefTable& xref, int i);

} // namespace veltro
