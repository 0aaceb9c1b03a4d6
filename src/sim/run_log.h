#pragma once
// The event log: the record of the run told as short sentences in the
// interface language, built as the record grows, and written as text or CSV.

#include <string>
#include <vector>

#include "model/csv_field.h"
#include "schematic/rung_table.h"
#include "sim/run_record.h"

namespace veltro {

class Circuit;

struct LogLine {
    long tick = 0;
    long cycle = 0;
    int k = 0; // the component the line is about; 0 for the motor and the run
    std::string text;
};

class RunLog {
  public:
    // Tells the events recorded since the last call; all of them anew when
    // the record was restarted or the language changed.
    void follow(const Circuit& c, const RunRecord& record, int lang);

    const std::vector<LogLine>& lines() const { return lines_; }
    // "0.4 s  K1 pulls in", one a line, in the language last followed.
    std::string text() const;
    // time_s,cycle,component,event with a header line.
    std::string csv() const;

  private:
    const RunRecord* record_ = nullptr;
    unsigned run_ = 0;
    std::size_t told_ = 0;
    int lang_ = -1;
    bool stopped_ = false;
    RunStates states_;
    RungTable rungs_; // of the drawing as the record began
    std::vector<LogLine> lines_;
};

} // namespace veltro
