// libFuzzer entry point: any bytes opened as a circuit file. The reader must
// not crash; an accepted circuit must save to a file that reads back, and
// must compile without a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/document_commands.h"
#include "app/run_stop.h"
#include "app/workbench.h"
#include "model/circuit_file_reader.h"
#include "model/circuit_file_writer.h"
#include "support/fake_desktop.h"

namespace {

veltro::Workbench& Bench() {
    static veltro::test::FakeDesktop desk;
    static veltro::Workbench w{desk};
    static bool started = (w.Form_Load(), true);
    (void)started;
    desk.messages.clear();
    return w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    veltro::Workbench& w = Bench();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (veltro::Load_Circuit_Bytes(w, bytes, "fuzz.trv")) return 0;
    std::string saved;
    if (veltro::Write_Circuit_File(w, saved)) std::abort(); // an opened file that cannot be saved
    veltro::CircuitFileData again;
    if (veltro::Read_Circuit_Text(saved, again)) std::abort(); // a saved file the reader refuses
    veltro::Button_Run(w);
    if (w.running != 0) veltro::Button_Run(w);
    return 0;
}
