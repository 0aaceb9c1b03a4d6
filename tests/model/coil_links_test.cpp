// The coil links: which components bear a coil's name, looked up both ways.
#include "model/coil_links.h"

#include <gtest/gtest.h>

#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro::test {
namespace {

using Ids = std::vector<std::int16_t>;

struct LinkedCircuit {
    Started st;
    CircuitBuilder b{st.w};
    int k1 = b.component(kContactor, 20, 4, "K1");
    int t1 = b.component(kTimeDelayRelay, 20, 10, "T1", "5");
    int s1 = b.component(kStartButton, 5, 4, "S1");
    int k1_no = b.component(kOpenSwitch, 10, 4, "K1");
    int t1_nc = b.component(kClosedSwitch, 10, 10, "T1");
    int k1_nc = b.component(kClosedSwitch, 14, 4, "K1");
    int loose = b.component(kOpenSwitch, 14, 10, "");
    Circuit& c = st.w.c;
};

TEST(CoilLinks, EachCoilListsTheContactsOfItsNameInIndexOrderAndEachContactFindsItsCoil) {
    LinkedCircuit f;
    const CoilLinks links(f.c);
    ASSERT_EQ(links.coils().size(), 2u);
    EXPECT_EQ(links.coils()[0].coil, f.k1);
    EXPECT_EQ(links.coils()[1].coil, f.t1);
    EXPECT_EQ(links.contacts(f.k1),
              (Ids{static_cast<std::int16_t>(f.k1_no), static_cast<std::int16_t>(f.k1_nc)}));
    EXPECT_EQ(links.contacts(f.t1), (Ids{static_cast<std::int16_t>(f.t1_nc)}));
    // The coil itself is not among the components bearing its name.
    EXPECT_EQ(links.of_coil(f.k1).bearers, links.contacts(f.k1));
    EXPECT_TRUE(links.contacts(f.s1).empty()); // a button is no coil

    const struct {
        int component, coil;
    } back[] = {{f.k1_no, f.k1}, {f.k1_nc, f.k1}, {f.t1_nc, f.t1}, {f.k1, f.k1},
                {f.s1, 0},       {f.loose, 0},    {0, 0},          {999, 0}};
    for (const auto& r : back)
        EXPECT_EQ(links.coil_of(r.component), r.coil) << "component " << r.component;

    EXPECT_EQ(links.coil_named("T1"), f.t1);
    EXPECT_EQ(links.relay_named("T1"), f.t1);
    EXPECT_EQ(links.relay_named("K1"), 0); // a contactor is no time relay
    EXPECT_EQ(links.coil_named("S1"), 0);
    EXPECT_EQ(links.coil_named("K9"), 0);
}

TEST(CoilLinks, ContactsOfANameWithoutItsCoilAndAfterRemovalFollowTheTables) {
    LinkedCircuit f;
    // An unnamed contact bears the default name, which no coil has.
    EXPECT_EQ(CoilLinks(f.c).contacts_named("Label"), (Ids{static_cast<std::int16_t>(f.loose)}));
    f.c.Release_K(f.k1);
    const CoilLinks links(f.c);
    ASSERT_EQ(links.coils().size(), 1u);
    EXPECT_TRUE(links.contacts(f.k1).empty());
    EXPECT_EQ(links.coil_of(f.k1_no), 0);
    EXPECT_EQ(links.contacts_named("K1"),
              (Ids{static_cast<std::int16_t>(f.k1_no), static_cast<std::int16_t>(f.k1_nc)}));
}

} // namespace
} // namespace veltro::test
