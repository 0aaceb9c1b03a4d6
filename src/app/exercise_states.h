#pragma once
// The states an exercise asks for, read from the running circuit, and the
// sentence that tells a student why one does not hold.

#include <string>

#include "app/exercise_file.h"

namespace veltro {

class Circuit;
class Workbench;

// The component an exercise means by `name`: its coil or lamp, else a shown
// button or limit switch, else any component of that name; 0 when none.
int Exercise_Target(const Circuit& c, const std::string& name);

// A time relay's contacts are running down their time.
bool Relay_Counting(const Circuit& c, int relay);

// "" when the state holds now; else what should be and why it is not,
// in language `lang`.
std::string State_Failure(Workbench& w, const ExerciseState& s, int lang);

} // namespace veltro
