#pragma once
// The program's name and version, as captions, message titles and the save
// stamp of the circuit file show them.

namespace veltro {

inline constexpr const char* kAppTitle = "Veltro";
inline constexpr const char* kCaptionPrefix = "Veltro 1.0 - ";
inline constexpr int kVersionMajor = 1, kVersionMinor = 0, kVersionRevision = 1;

} // namespace veltro
