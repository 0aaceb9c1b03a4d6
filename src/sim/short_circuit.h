#pragma once
// A way that conducts with no coil, time relay or lamp on it joins the rails
// directly: in a cabinet the fuse blows, so the run stops.

namespace veltro {

struct SimEnv;

// Called once per cycle after the ways are judged: reports the first such
// way, pointing at its parts, and leaves run mode. True when it did.
bool Stop_On_Short(const SimEnv& w);

} // namespace veltro
