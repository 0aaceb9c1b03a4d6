#pragma once
// Circuits for the circuit file tests, built through the table operations,
// and helpers around their golden files in tests/data.

#include <string>
#include <vector>

#include "app/workbench.h"

namespace veltro::test {

// Fills a started bench with a fixture circuit. Names: "rung", "jog_timer",
// "lamps_motor".
void Build_Fixture(Workbench& w, const std::string& name);
std::vector<std::string> Fixture_Names();

// tests/data/<name>.trv
std::string Golden_Path(const std::string& name);
std::string Read_Bytes(const std::string& path);
void Write_Bytes(const std::string& path, const std::string& bytes);

// The file split at CR LF, without the line ends, and joined again.
std::vector<std::string> Split_Lines(const std::string& text);
std::string Join_Lines(const std::vector<std::string>& lines);

// 0-based line of the first line of each section 1..15 of a well-formed
// file (index = section number; [0] unused).
std::vector<int> Section_Starts(const std::vector<std::string>& lines);

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    const std::string& dir() const { return dir_; }
    // Names of the entries in the folder.
    std::vector<std::string> entries() const;

  private:
    std::string dir_;
};

} // namespace veltro::test
