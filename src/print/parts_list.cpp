/*
 * Builds the parts rows from the circuit and the motor state, and writes them as CSV. Each visible
 * component yields a row unless it is a contact counted with its coil. The rows are sorted, and
 * only then does the motor circuit add pole counts to the rows it names and append its own
 * devices. A count of -1 stands for "does not apply" and is written as an empty field.
 */
#include "print/parts_list.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "model/coil_links.h"
#include "model/csv_field.h"
#include "model/lamp_palette.h"
#include "motor/motor_state.h"
#include "print/parts_texts.h"
#include "schematic/xref_table.h"

namespace veltro {

namespace {

constexpr int kComponentNames = 19; // string table entry of type 1's name, 19 + t - 1 of type t
// Both bases are added to the number as it is: colour 0 reads entry 57, while motor circuits count
// from 1 and so start at entry 44.
constexpr int kColourNames = 57;
constexpr int kCircuitNames = 43;

std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

std::string Caption(const ControlArray<LabelCtl>& labels, int i) {
    const LabelCtl* l = labels.find(i);
    return l ? l->Caption : std::string();
}

// "K2" before "K10": letters as text, the number after them as a number.
bool Designation_Before(const PartsRow& a, const PartsRow& b) {
    // "K2" gives (K, 1, 2) and "K10" gives (K, 2, 10), so the shorter number comes first.
    // Comparing length and then digits needs no conversion, and a long number cannot overflow.
    auto key = [](const std::string& s) {
        std::size_t digits = s.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(s[digits - 1])))
            --digits;
        const std::string tail = s.substr(digits);
        return std::tuple(s.substr(0, digits), tail.size(), tail);
    };
    return key(a.designation) < key(b.designation);
}

PartsRow Device(const Circuit& c, const XrefTable& xref, const RungTable& rungs, const Texts& t,
                int i) {
    const int type = c.k_info[static_cast<std::size_t>(i)].k_type;
    PartsRow row;
    row.designation = Caption(c.Label1, i);
    row.kind = Trimmed(t.str(kComponentNames + type - 1));
    row.rung = rungs.of(i);
    // A coil without contacts gets 0, which is printed; a device with no coil entry keeps -1 and
    // stays blank.
    if (const CoilXref* x = xref.of_coil(i)) {
        row.make = static_cast<int>(x->no.size());
        row.brk = static_cast<int>(x->nc.size());
    }
    if (Is_Relay(type)) row.time = Caption(c.label2, i);
    // The comma keeps both assignments under the one condition. A push-button's contacts are its
    // own, so they are set here by type.
    if (type == kStartButton) row.make = 1, row.brk = 0;
    if (type == kStopButton) row.make = 0, row.brk = 1;
    if (type == kJogButton || type == kBorderKey) row.make = row.brk = 1;
    if (type == kLamp) {
        // A lamp without a disc takes the name of colour 0.
        const ShapeCtl* disc = c.lamp.find(i);
        const int n = disc ? Lamp_Palette_Index(disc->FillColor) : 0;
        row.colour = Trimmed(t.str(kColourNames + n));
    }
    return row;
}

void Motor_Devices(const MotorState& m, const Texts& t, std::vector<PartsRow>& rows) {
    const int type = m.motor_type;
    if (type <= 0 || type >= kMotorCircuits) return;
    const bool single_phase = type == 1 || type == 9;
    // Poles add up over the slots: a coil named in two slots of a three-phase circuit ends with 6,
    // in a single-phase one with 4.
    for (int s = 0; s < Motor_Slots_Of(type); ++s) {
        const std::string& name = m.motor_k_label[static_cast<std::size_t>(s)];
        for (PartsRow& row : rows)
            // Slots name coils, and among coils names are unique.
            if (!name.empty() && row.designation == name && row.rung > 0)
                row.poles += single_phase ? 2 : 3;
    }
    // Rung 0 and contact counts of -1 leave those fields blank for the motor and the devices after
    // it.
    rows.push_back({"M1", Trimmed(t.str(kCircuitNames + type)), 0, -1, -1, 0, {}, {}});
    auto device = [&](const char* name, PartsText kind) {
        rows.push_back({name, Parts_Text(kind, t.lang), 0, -1, -1, 0, {}, {}});
    };
    if (single_phase) device("C1", PartsText::Capacitor);
    if (type == 5 || type == 6 || type == 7) device("R1", PartsText::StartingResistors);
    if (type == 7) device("R2", PartsText::StartingResistors);
    if (type == 8) device("G1", PartsText::BrakingSupply);
}

std::string Count(int n) {
    return n < 0 ? std::string() : std::to_string(n);
}

} // namespace

std::vector<PartsRow> Parts_List(const Circuit& c, const MotorState& m, const Texts& t) {
    const RungTable rungs(c);
    const XrefTable xref(c, CoilLinks(c), rungs);
    std::vector<PartsRow> rows;
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        if (!c.k_in_use(i) || !img || !img->Visible) continue; // a hidden partner is its button's
        const int type = c.k_info[static_cast<std::size_t>(i)].k_type;
        if (Is_Contact(type) && xref.coil_of(i)) continue; // ordered with its coil
        rows.push_back(Device(c, xref, rungs, t, i));
    }
    // Stable, so rows with equal designations keep the order of their component numbers.
    std::stable_sort(rows.begin(), rows.end(), Designation_Before);
    // Has to follow the sort: it looks up the finished rows to add poles, and its own rows, such
    // as C1, would otherwise be sorted in among the circuit's.
    Motor_Devices(m, t, rows);
    return rows;
}

std::string Parts_List_Csv(const std::vector<PartsRow>& rows) {
    constexpr PartsText kHeaders[] = {
        PartsText::Designation,   PartsText::Kind,      PartsText::Rung, PartsText::MakeContacts,
        PartsText::BreakContacts, PartsText::MainPoles, PartsText::Time, PartsText::Colour};
    std::string out = "\xEF\xBB\xBF";
    for (std::size_t n = 0; n < std::size(kHeaders); ++n)
        out += (n ? "," : "") +
               Csv_Field(Parts_Text(kHeaders[n], 0) + " / " + Parts_Text(kHeaders[n], 1));
    out += "\r\n";
    // Fields stand in the order of kHeaders. A rung or pole count of 0 is left blank, but a
    // contact count of 0 is written.
    for (const PartsRow& r : rows) {
        const std::string fields[] = {
            r.designation, r.kind,       r.rung ? std::to_string(r.rung) : std::string(),
            Count(r.make), Count(r.brk), r.poles ? std::to_string(r.poles) : std::string(),
            r.time,        r.colour};
        for (std::size_t n = 0; n < std::size(fields); ++n)
            out += (n ? "," : "") + Csv_Field(fields[n]);
        out += "\r\n";
    }
    return out;
}

} // namespace veltro
