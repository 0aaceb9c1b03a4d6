#pragma once
// The parts list of a drawing, as a cabinet builder orders from it: every
// device once (a coil with the count of its contacts, a push-button, a
// lamp with its colour, a relay with its time), then the motor circuit's
// devices; written as CSV with the headers in both languages.

#include <string>
#include <vector>

#include "model/circuit.h"
#include "model/texts.h"

namespace veltro {

struct MotorState;

struct PartsRow {
    std::string designation, kind;
    int rung = 0;             // 0: not on the drawing (the motor circuit's devices)
    int make = -1, brk = -1;  // its contacts; -1: none to count
    int poles = 0;            // its main contacts in the motor circuit
    std::string time, colour; // a relay's seconds, a lamp's colour
};

// The devices in the order of their designations (K2 before K10), the
// motor circuit's last. Contacts count with their coil; a contact linked to
// no coil is a row of its own.
std::vector<PartsRow> Parts_List(const Circuit& c, const MotorState& m, const Texts& t);

// UTF-8 with a byte order mark (spreadsheets read the Turkish letters
// right), a header row "English / Türkçe", lines ending CR LF.
std::string Parts_List_Csv(const std::vector<PartsRow>& rows);

} // namespace veltro
