#pragma once
// Builds circuits for tests and benchmarks. By hand (the default) every
// component is placed, named and wired through the editor's own handlers,
// as a student makes a circuit, and the tables are checked after every
// gesture. In the tables, the builder writes the records itself, keeping
// every link mutual as the editor does: for shapes the editor cannot draw
// (junctions before their wires, wires that start at a rail or a junction,
// drawings beyond the surface, damaged tables) and for tests that name
// segment indices.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/workbench.h"

namespace veltro::test {

struct Pt {
    float x, y;
};

// What a wire end touches.
struct End {
    int kind = kKindNone; // kKindComponent, kKindJunction, kKindLeftRail, kKindRightRail,
                          // kKindSegment (by hand: a point on a drawn wire)
    int index = 0;        // component or junction index
    int side = 1;         // for a component: 1 left terminal, 3 right terminal
    Pt at{0, 0};          // for a point on a wire
};

enum class Drawn { ByHand, InTables };

class StudentInput;

// The position of `name` in the coil list, or -1.
int Coil_Position(const Workbench& w, const std::string& name);

class CircuitBuilder {
  public:
    explicit CircuitBuilder(Workbench& w, Drawn how = Drawn::ByHand);
    ~CircuitBuilder();
    CircuitBuilder(const CircuitBuilder&) = delete;
    CircuitBuilder& operator=(const CircuitBuilder&) = delete;

    // Places a component with its image top-left at (left, top) and names it
    // (coils are entered in the coil list; contacts link to the coil of that
    // name, by hand as soon as that coil is named). Jog buttons and limit
    // switches get their hidden partner; a time relay's time is set with
    // `time`. An empty name leaves the component unnamed. Returns the shown
    // component's index.
    int component(int type, int left, int top, const std::string& name,
                  const std::string& time = "0");
    // The hidden partner of a jog button or limit switch.
    int partner(int shown) const;

    // Terminal ends. For a partner, the terminal lies one unit below the
    // shown image's terminal.
    End left(int comp) const { return End{kKindComponent, comp, 1}; }
    End right(int comp) const { return End{kKindComponent, comp, 3}; }
    End leftRail() const { return End{kKindLeftRail, 0, 0}; }
    End rightRail() const { return End{kKindRightRail, 1, 0}; }
    End junction(int n) const { return End{kKindJunction, n, 0}; }

    // By hand: the drawn wire or junction at (x, y); a wire released there
    // ends on it, splitting the wire at a new junction.
    End onWire(float x, float y) const { return End{kKindSegment, 0, 0, Pt{x, y}}; }

    // In the tables: creates a junction dot centred on (x, y); it is in use
    // once a wire ends on it.
    int junctionAt(float x, float y);

    // Point of an end (rails: the x of the rail at the y of the neighbour).
    Pt point(const End& e) const;

    // A wire from `from` through the bends `via` to `to`, one segment per
    // leg. By hand, the wire is drawn from whichever end is a free terminal
    // (by release at every bend, the elbow's horizontal leg first) and the
    // editor tidies it as it does for a student. Returns the segment
    // indices, from `from` to `to`.
    std::vector<int> wire(const End& from, const std::vector<Pt>& via, const End& to);
    // The segments of the wire at a component terminal as it is now (later
    // wires may have split it), from the terminal on.
    std::vector<int> wireAt(const End& terminal) const;
    // A straight wire (inserting one bend when the ends are not aligned).
    std::vector<int> connect(const End& from, const End& to);

    // Gives a lamp the colour of palette row `row` (by hand: its colour
    // panel).
    void lampColour(int lamp, int row);
    // Chooses the motor circuit `type` with the coil of each slot and puts
    // the motor panel's top-left at (left, top) (by hand: the panel, its OK
    // and a drag of its title bar).
    void motorCircuit(int type, const std::array<std::string, 3>& slots, float left, float top);

    Workbench& bench() { return w_; }

  private:
    void attach(const End& e, int seg, int slot);
    int placeByHand(int type, int left, int top, const std::string& name, const std::string& time);
    std::vector<int> wireByHand(End from, std::vector<Pt> via, End to);
    Pt releasePoint(const End& e, Pt previous) const;
    void linkWaiting(const std::string& coil);
    void gestureDone(const std::string& what, std::size_t messages_before) const;

    struct WaitingContact {
        int index;
        std::string coil;
    };
    Workbench& w_;
    std::unique_ptr<StudentInput> hand_; // null when building in the tables
    std::vector<WaitingContact> waiting_;
};

} // namespace veltro::test
