#pragma once
// The virtual meter of a fault-finding lesson: a voltage between two points
// of the running circuit, or with the supply switched off the resistance
// between them.

#include <string>

namespace veltro {

struct SimEnv;
class Circuit;

// A point the probes can touch.
struct MeterPoint {
    enum Kind { None, Terminal, Junction, LeftRail, RightRail };
    Kind kind = None;
    int index = 0; // the component or the junction
    int slot = 1;  // a terminal: 1 the left one, 3 the right one
    friend bool operator==(const MeterPoint&, const MeterPoint&) = default;
};

enum class MeterMode { Voltage, Continuity };

inline constexpr int kSupplyVolts = 230;
// What the meter reads across the loads: a contactor's coil, a time relay's
// and a signal lamp's cold filament.
inline constexpr double kContactorCoilOhms = 1000;
inline constexpr double kTimeRelayCoilOhms = 2000;
inline constexpr double kLampOhms = 600;
// Run time one measurement takes.
inline constexpr long kMeasureSeconds = 2;

struct MeterReading {
    enum Kind { Volts, Ohms, Open, Refused, NoPoint };
    Kind kind = Refused;
    long value = 0; // volts or ohms, rounded
};

// Whether p names something that is there.
bool Point_Exists(const Circuit& c, const MeterPoint& p);

// The reading the probes on a and b give now, taking no time. Continuity
// with the supply on is refused: the meter would measure the supply.
MeterReading Read_Meter(const SimEnv& w, MeterMode mode, const MeterPoint& a, const MeterPoint& b);

// A measurement as the student makes it: the probes held for a little run
// time, then the reading; counted in the run unless refused.
MeterReading Measure(const SimEnv& w, MeterMode mode, const MeterPoint& a, const MeterPoint& b);

// Switches the run's supply off or on; the circuit follows at once.
void Set_Power(const SimEnv& w, bool off);

// "230 V", "1000 Ω", "OL", or why it was refused, in the interface language.
std::string Reading_Text(const MeterReading& r, int lang);

} // namespace veltro
