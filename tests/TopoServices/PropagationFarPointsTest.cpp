// Ends of chains far beyond any model: the grid that merges them bounds its cell indices instead of
// overflowing them, and the chain is still followed by exact distances.
#include "TopoTestTools.h"
#include "ZOVPrtPropagationManager.h"

using namespace topotest;

TEST(PrtPropagationManager, EndsFarBeyondAnyModelAreMergedWithoutOverflow) {
  Factory f;
  for (double far : {1e22, -1e22}) {
    SCOPED_TRACE(far);
    // Two wires meeting at a point whose cell index (coordinate over the tolerance) exceeds 2^63.
    ZOVBody* b = Wires(f, {{{far, 0, far, 10}}, {{far, 10, far, 20}}});
    ASSERT_EQ(b->GetNbDomains(), 2);
    ZOVListPtrZOVEdge seeds;
    seeds.Append(EdgeNear(b, far, 5, 0));
    ZOVPrtPropagationManager m(b, seeds);
    m.Run();
    ZOVListPtrZOVEdge out;
    m.GetResult(out, nullptr);
    EXPECT_EQ(2, out.Size());
  }
}
