/*
 * Draws three named circuits through CircuitBuilder and the table operations, and offers the file
 * helpers the circuit file tests share. The order of the builder calls is part of each fixture,
 * because indices are handed out in sequence and tests name components, segments and records by
 * number. Split_Lines, Section_Starts and Join_Lines form the path by which a test takes a stored
 * file apart, edits a line and puts it together again. TempDir gives a test a folder that
 * disappears with the object.
 */
#include "circuit_fixtures.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "support/circuit_builder.h"

namespace veltro::test {

namespace fs = std::filesystem;

namespace {

// A seal-in rung: stop and start buttons, the contactor's own contact in
// parallel with the start button through two junctions, rail wires at both
// ends.
void Build_Rung(Workbench& w) {
    CircuitBuilder b(w, Drawn::InTables);
    // The components become 1 to 4 and take records 1 to 4, so the first segment gets record 5.
    // Tests rely on these numbers.
    int stop = b.component(kStopButton, 6, 4, "S0");
    int start = b.component(kStartButton, 12, 4, "S1");
    int coil = b.component(kContactor, 20, 4, "K1");
    int seal = b.component(kOpenSwitch, 12, 8, "K1");
    // Three wires meet at each junction, which gives both of them a list of three segments.
    int j1 = b.junctionAt(10, 5);
    int j2 = b.junctionAt(16, 5);
    b.wire(b.leftRail(), {}, b.left(stop));
    b.connect(b.right(stop), b.junction(j1));
    b.connect(b.junction(j1), b.left(start));
    // One corner makes this wire two segments. With the other bent wire and six straight ones, the
    // rung has ten.
    b.wire(b.junction(j1), {Pt{10, 9}}, b.left(seal));
    b.connect(b.right(start), b.junction(j2));
    b.wire(b.right(seal), {Pt{16, 9}}, b.junction(j2));
    b.connect(b.junction(j2), b.left(coil));
    b.wire(b.right(coil), {}, b.rightRail());
}

// A jog button with its hidden partner, a time relay with a contact that
// copies its time, and an inverse time relay with a fractional time.
void Build_Jog_Timer(Workbench& w) {
    CircuitBuilder b(w, Drawn::InTables);
    int jog = b.component(kJogButton, 8, 4, "J1");
    int relay = b.component(kTimeDelayRelay, 20, 4, "T1", "5");
    int inverse = b.component(kInverseTimeDelayRelay, 20, 12, "T2", "2.5");
    // Shares the name T1 with the relay above, which is what ties the contact to it.
    int contact = b.component(kClosedSwitch, 14, 16, "T1");
    int partner = b.partner(jog);
    b.wire(b.leftRail(), {}, b.left(jog));
    b.connect(b.right(jog), b.left(relay));
    b.wire(b.right(relay), {}, b.rightRail());
    b.wire(b.leftRail(), {}, b.left(partner));
    // Two corners, so this wire consists of three segments.
    b.wire(b.right(partner), {Pt{16, 6}, Pt{16, 13}}, b.left(inverse));
    b.wire(b.right(inverse), {}, b.rightRail());
    b.wire(b.leftRail(), {}, b.left(contact));
    // Differs from the 10 a fresh window has, so a value that was not stored would be noticed.
    w.ed.rung_y_max = 18;
}

// Lamps of several colours, three coils bound to the star-delta motor
// circuit, a moved right rail, a wire end at a fractional x, and free
// stacks of depth 0 (junctions) and 2 (components, segments).
void Build_Lamps_Motor(Workbench& w) {
    CircuitBuilder b(w, Drawn::InTables);
    Circuit& c = w.c;
    const auto& swatch = w.ed.Color_panel.Shape4;
    int k1 = b.component(kContactor, 6, 2, "K1");
    int k2 = b.component(kContactor, 6, 6, "K2");
    int k3 = b.component(kContactor, 6, 10, "K3");
    // The spares are created between the coils and the lamps, so releasing them leaves the gap 4
    // and 5 in the component table.
    int spare1 = b.component(kLamp, 30, 30, "X1");
    int spare2 = b.component(kStartButton, 34, 30, "X2");
    // The first wire drawn, hence segment 1. It must exist before the others so that its release
    // leaves a gap at the start of the segment table.
    int seg1 = b.wire(b.right(spare2), {}, b.left(spare1)).front();
    int h1 = b.component(kLamp, 14, 2, "H1");
    int h2 = b.component(kLamp, 14, 6, "H2");
    int h3 = b.component(kLamp, 14, 10, "H3");
    int h4 = b.component(kLamp, 14, 14, "H4");
    // H1 keeps the colour it was created with; the other three lamps get swatches 1, 4 and 6.
    c.lamp[h2].FillColor = swatch[1].FillColor;
    c.lamp[h3].FillColor = swatch[4].FillColor;
    c.lamp[h4].FillColor = swatch[6].FillColor;
    for (int coil : {k1, k2, k3})
        b.wire(b.leftRail(), {}, b.left(coil));
    b.connect(b.right(k1), b.left(h1));
    b.connect(b.right(k2), b.left(h2));
    b.wire(b.right(h1), {}, b.rightRail());
    // A wire left dangling at a fractional x.
    int loose = b.wire(b.right(h4), {}, End{}).front();
    c.l[loose].X2 = 19.3f;
    c.l[loose].Y2 = 15;

    // Release the spare wire, a stray segment and the spare components the
    // way deletion does.
    int stray = c.Load_Line();
    // Load_Line returns 0 when the table is full. Without a record the stray could not be deleted
    // like a normal segment.
    if (stray == 0 || !c.Create_Line_Record(stray)) throw std::runtime_error("segment table full");
    // Clears the slots in which the spares name segment 1, slot 3 on the right side of X2 and slot
    // 1 on the left side of X1, so no component record still refers to it.
    c.Change_Eleman(c.k_eleman[spare2], 0, kKindNone, 3);
    c.Change_Eleman(c.k_eleman[spare1], 0, kKindNone, 1);
    // Release order is the order on the free stack: segment 1 is the first entry and the stray the
    // second, which a refusal test depends on.
    c.Del_Line(seg1);
    c.Del_Line(stray);
    // Releasing 5 before 4 leaves 4 on top, so it would be the next index reused.
    c.Release_K(spare2);
    c.Release_K(spare1);

    // Both ends move together to keep the rail vertical; the next line gives both rails the same
    // lower end.
    c.r[1].X1 = c.r[1].X2 = 36;
    c.r[0].Y2 = c.r[1].Y2 = 34;
    w.motor.motor_type = 4;
    w.motor.motor_k_label = {"K1", "K2", "K3"};
    w.motor.M_option.Left = 30.5f;
    w.motor.M_option.Top = 2;
}

} // namespace

// Must name the same circuits as Build_Fixture, which throws for an unknown one.
std::vector<std::string> Fixture_Names() {
    return {"rung", "jog_timer", "lamps_motor"};
}

void Build_Fixture(Workbench& w, const std::string& name) {
    if (name == "rung")
        Build_Rung(w);
    else if (name == "jog_timer")
        Build_Jog_Timer(w);
    else if (name == "lamps_motor")
        Build_Lamps_Motor(w);
    else
        throw std::invalid_argument("no fixture " + name);
}

std::string Golden_Path(const std::string& name) {
    // VELTRO_TEST_DATA must be defined as the folder that holds the golden files.
    return std::string(VELTRO_TEST_DATA) + "/" + name + ".trv";
}

std::string Read_Bytes(const std::string& path) {
    // Binary mode keeps CR LF and bytes above 127 exactly as stored.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write_Bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // A failed open also ends here, since writing to an unopened stream leaves it in a failed
    // state.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> Split_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final CR LF adds no empty line, and empty text gives no lines. Blank lines in between are
    // kept.
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        // A last line without CR LF is still returned.
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Ends each line with CR LF, the last included. Splitting and joining thus restores a file exactly
// when it ends in CR LF.
std::string Join_Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

std::vector<int> Section_Starts(const std::vector<std::string>& lines) {
    std::vector<int> start(16, 0);
    std::vector<int> depth;
    // The free stack depths appear just in the header, so it is read before any section can be
    // located.
    std::stringstream header(lines.at(1));
    for (std::string field; std::getline(header, field, ',');)
        depth.push_back(std::stoi(field));
    int at = 0;
    start[1] = at++;
    start[2] = at++;
    // A counted section takes its count line plus one line per entry: a count of 4 moves the
    // position on by 5.
    auto counted = [&](int section) {
        start[section] = at;
        at += 1 + std::stoi(lines.at(static_cast<std::size_t>(at)));
    };
    // A stack takes one line more than its depth, because the entry past its top is written too.
    // Depth 0 still takes one line.
    auto stack = [&](int section, int d) {
        start[section] = at;
        at += d + 1;
    };
    // The sections must be walked in file order, as each start follows from the length of the one
    // before. The header lists the component depth before the segment depth, so index 3 is used
    // ahead of 2.
    counted(3);
    stack(4, depth[1]);
    counted(5);
    stack(6, depth[3]);
    counted(7);
    stack(8, depth[2]);
    counted(9);
    stack(10, depth[4]);
    counted(11);
    counted(12);
    counted(13);
    start[14] = at++;
    start[15] = at;
    return start;
}

TempDir::TempDir() {
    std::random_device rd;
    for (;;) {
        fs::path p = fs::temp_directory_path() / ("veltro-test-" + std::to_string(rd()));
        // Returns false when the folder already exists, and another number is tried. Other
        // failures throw, so the loop does not spin on them.
        if (fs::create_directory(p)) {
            dir_ = p.string();
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have taken away write permission, which would stop the removal. The error_code
    // forms are used so that nothing is thrown from the destructor.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
}

// The order of the names is whatever the directory iteration gives, so callers should not rely on
// it.
std::vector<std::string> TempDir::entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
        names.push_back(e.path().filename().string());
    return names;
}

} // namespace veltro::test
