#pragma once
// Sizes of the editor's and the motor panel's lists that the circuit file
// indexes; the model keeps its own copy so that it depends on neither.

namespace veltro {

inline constexpr int kFileLampColours = 7;    // palette swatches Shape4(0..6)
inline constexpr int kFileMotorCircuits = 10; // circuit list positions 0..9

} // namespace veltro
