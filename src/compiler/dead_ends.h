#pragma once
// Branches of the way search below which no way can be completed. Their
// copies are all discarded again; what they leave behind is the slots they
// took one inside another, which can raise way_count or reach the last
// slot. That is worked out here without walking them.

#include "compiler/compiler_state.h"

namespace veltro {

struct CompileEnv;

// The net at the other end of component k from net m.
int Other_End(const CompileEnv& w, int k, int m);
// The component a way arriving at net o through k goes on with; 0 when the
// net holds nothing else.
int Next_Of(const CompileEnv& w, int o, int k);
// True when a way arriving at net o through k takes a slot for a branch.
bool Branches_At(const CompileEnv& w, int o, int k);

// The number of nets reachable from net `from` that a way having entered
// `entered` could still enter; -1 when the right rail's net is among them.
int Reach(const CompileEnv& w, const NetSet& entered, int from);

// A way holding `prefix` takes component k through net m, and no way can be
// completed from there: the most copies of it alive at once when a slot is
// taken below, -1 when no slot is taken at all.
int Dead_Depth(const CompileEnv& w, const WayPrefix& prefix, int m, int k);

// A dead branch that needs `need` slots at once beyond those in use. False
// when that reaches the last slot: the branch must then be walked, so that
// its messages come in their order.
bool Settle(const CompileEnv& w, int need);
// The same for a branch whose need is only bounded so far: (prefix, m, k)
// as for Dead_Depth, `offset` slots taken before it, at most `bound` in all.
bool Settle_Later(const CompileEnv& w, const WayPrefix& prefix, int m, int k, int offset,
                  int bound);
// After a successful search: the branches left for later that could still
// raise way_count.
void Settle_Deferred(const CompileEnv& w);

} // namespace veltro
