#pragma once
// A printer and file writer for tests: records what it was asked and
// answers from a script.

#include <string>
#include <vector>

#include "print/page_output.h"
#include "print/print_state.h"

namespace veltro::test {

class FakePageOutput : public PageOutput {
  public:
    struct Saved {
        PageFormat format;
        int dpi;
        std::string path;
    };
    bool has_printer = true;
    OutputResult print_result, save_result;
    std::vector<bool> printed; // `choose` of each print
    std::vector<int> printed_portrait;
    std::vector<Saved> saved;

    bool printerAvailable() override { return has_printer; }
    OutputResult print(const PrintState& page, bool choose) override {
        printed.push_back(choose);
        printed_portrait.push_back(page.portrait);
        return print_result;
    }
    OutputResult save(const PrintState&, PageFormat format, int dpi,
                      const std::string& path) override {
        saved.push_back({format, dpi, path});
        return save_result;
    }
};

} // namespace veltro::test
