/*
 * Takes the file text from the undo snapshot and counts the line slots in use, starting at 1.
 */
#include "wire_fixture.h"

#include "app/undo_commands.h"

namespace veltro::test {

std::string Hand::text() {
    return Snapshot_Text(d.w);
}

int Hand::segments() const {
    int n = 0;
    for (int i = 1; i <= d.w.c.line_top(); ++i)
        n += d.w.c.line_in_use(i) ? 1 : 0;
    return n;
}

} // namespace veltro::test
