#pragma once
// The tables of a drawn circuit and their drawn counterparts, with the
// operations that allocate, release and link their objects.

#include <array>
#include <vector>

#include "model/circuit_records.h"
#include "model/control_array.h"
#include "model/controls.h"
#include "model/hidden_faults.h"
#include "model/zeroed_table.h"

namespace veltro {

class Circuit {
  public:
    Circuit();

    // Connection records.
    ZeroedTable<Eleman> eleman;
    int eleman_top = 0;
    ZeroedTable<std::int16_t> free_eleman;
    int free_eleman_count = 0;

    // Components.
    std::array<KInfo, kMaxComponents + 1> k_info{};
    std::array<std::int16_t, kMaxComponents + 1> k_eleman{};
    std::array<std::int16_t, kMaxComponents + 1> free_k{};
    int free_k_count = 0;

    // Segments.
    ZeroedTable<std::int16_t> line_eleman;
    ZeroedTable<std::int16_t> free_line;
    int free_line_count = 0;

    // Junctions.
    std::array<NodeLines, kMaxJunctions + 1> nd_lines{};
    std::array<std::int16_t, kMaxJunctions + 1> free_nd{};
    int free_nd_count = 0;

    // Segments with an end on the left and on the right rail; 0 = empty position.
    std::array<std::int16_t, kListPositions> r0_lines{};
    std::array<std::int16_t, kListPositions> r1_lines{};

    // Scratch list of one wire's segments.
    std::array<std::int16_t, kSetLinePositions> set_line{};
    int set_line_count = 0;

    // Drawn counterparts. Element 0 of k, Label1, label2, lamp and l is a
    // hidden template; nd(0) is the hover marker.
    ControlArray<ImageCtl> k;
    ControlArray<LabelCtl> Label1;
    ControlArray<LabelCtl> label2;
    ControlArray<ShapeCtl> lamp;
    ControlArray<LineCtl> l;
    ControlArray<ShapeCtl> nd;
    ControlArray<LineCtl> r; // r(0) left rail, r(1) right rail
    ShapeCtl dot;            // the terminal marker
    ShapeCtl Shape1;         // the dotted frame shown while the rails are resized
    FaultOutline outline;    // what the last fault box points at
    int focus_ring = 0;      // the component the run-mode keyboard operates, 0: none

    // The faults hidden for a fault-finding lesson; a run lays them over the drawing.
    HiddenFaults hidden_faults;
    std::string fault_lock; // the teacher's password as a salted hash; "" for none

    // Allocation. Each returns the new index, or 0 when its table is full.
    int Load_Eleman();
    int Load_K();
    int Load_Nd();
    int Load_Line();

    void Del_Eleman(int e_index);
    void Del_Line(int line_index);
    void Change_Eleman(int e_index, int val_i, int TYP, int FNC);

    // Collects the wire holding line_index into set_line. Returns false when
    // the chain is longer than set_line holds or loops back on itself; the
    // list then holds what fitted.
    bool Find_Set_Line(int line_index);
    static void Move_Line(LineCtl& line, float x1, float Y1, float x2, float Y2);

    // Creating and releasing whole objects with their records.
    // Create_K: records a new component of type t at index i (already taken
    // with Load_K); false when no connection record is left.
    bool Create_K_Record(int i, int t);
    bool Create_Line_Record(int i);
    void Release_K(int i);
    void Release_Nd(int i);

    // Appends a segment to a junction's list or the first empty rail position;
    // false when the list is full.
    bool Nd_Add_Line(int n, int line_index);
    bool Rail_Add_Line(int rail, int line_index);

    // Highest index ever handed out for each kind, for loops over all objects.
    int k_top() const;
    int line_top() const;
    int nd_top() const;

    bool k_in_use(int i) const { return i >= 1 && i <= kMaxComponents && k_eleman[i] != 0; }
    bool line_in_use(int i) const {
        return i >= 1 && i < kTablePositions && line_eleman[static_cast<std::size_t>(i)] != 0;
    }
    bool nd_in_use(int i) const { return i >= 1 && i <= kMaxJunctions && nd_lines[i].count != 0; }
    bool record_valid(int e) const { return e >= 1 && e < kTablePositions; }

    // Record of a component or segment. Reading one that does not exist
    // gives a blank record; writing through one is a fault of the caller,
    // checked in debug builds (elsewhere the write goes to a scratch record of
    // this circuit and is lost).
    const Eleman& k_rec(int i) const;
    const Eleman& line_rec(int i) const;
    Eleman& k_rec(int i);
    Eleman& line_rec(int i);

    // Empties every table and discards every object, as at start-up.
    void Reset();

    // Start geometry of the rails.
    void Place_Rails();

  private:
    int top_of(int count, int depth, int highest) const;
    const Eleman* k_record(int i) const;
    const Eleman* line_record(int i) const;
    Eleman& writable(const Eleman* record);
    bool on_stack(const ZeroedTable<std::int16_t>& stack, int count, int i) const;

    Eleman scratch_;
    // Find_Set_Line's marks, by 16-bit index; made on the first walk.
    std::vector<std::uint16_t> on_set_line_;
    std::uint16_t set_line_walk_ = 0;
};

} // namespace veltro
