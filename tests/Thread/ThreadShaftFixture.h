// A 40 x 40 x 20 block with a Ø10 post 20 high standing on it at (20, 20): the post's side is a
// thread's support and its top the thread's limit; threads on the post and the part's design tables
// of thread standards.
#ifndef ThreadShaftFixture_h
#define ThreadShaftFixture_h

#include <string>
#include <vector>

#include "ZOVGeoFactory.h"
#include "ZOVHoleFixture.h"
#include "ZOVIListZOVITerTechRes.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVISketchFactory.h"
#include "ZOVIThread.h"
#include "ZOVMfBRepServices.h"
#include "ZOVPrtStartUpNames.h"

namespace threadfix {

// The bodies the factory holds.
inline int BodiesIn(ZOVGeoFactory* iFactory) {
  ZOVListPtrZOVBody bodies;
  iFactory->GetBodies(bodies);
  return bodies.Size();
}

// A list of technological results as the technological-result library hands one out.
template <class List>
struct TechResList : List {
  int Size() override { return (int)items.size(); }
  ZOVBaseUnknown_var Item(int iIndex) override {
    return iIndex >= 0 && iIndex < Size() ? items[iIndex] : ZOVBaseUnknown_var();
  }
  std::vector<ZOVBaseUnknown_var> items;
};

struct ShaftBlock {
  ShaftBlock() {
    ZOVISketch_var disc = part.Sketch(ZOVMathPoint(0, 0, 20));
    padfix::Circle(disc, 20, 20, 5);
    post = part.Pad(disc, 20);
    EXPECT_EQ("", holefix::UpdateKey(post));
    support = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(25, 20, 30), 2);
    limit = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(20, 20, 40), 2);
  }
  // A Ø10 thread of the depth, updated, then put on the standard (none for "") and updated again: the
  // standard's reaction takes the size of the support that the first build measured.
  ZOVISpecObject_var Thread(double iDepth, const char* iStandard = "") {
    ZOVISpecObject_var thread = part.PartFactory()->CreateThread(support, limit);
    ZOVIThread_var t(thread.get());
    t->SetDepth(iDepth);
    t->SetDiameter(10);
    std::string diagnostic;
    EXPECT_EQ("", holefix::UpdateKey(thread, &diagnostic)) << diagnostic;
    t->SetStandard(iStandard);
    EXPECT_EQ("", holefix::UpdateKey(thread, &diagnostic)) << diagnostic;
    return thread;
  }
  // The part's list of design tables.
  ZOVListValZOVISpecObject_var Tables() {
    ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(part.Container()));
    ZOVIPrtPart_var p(container->GetPart().get());
    ZOVISpecAttrAccess_var access(p->GetAttributeHolder().get());
    ZOVListValZOVISpecObject_var tables;
    ZOVISpecAttrKey* key = access->GetAttrKey(strHole_ListDTable);
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) access->ListSpecObjects(key, tables);
    return tables;
  }
  holefix::HolePart part{40, 20};
  ZOVISpecObject_var post, support, limit;
};

// A 60 x 60 x 20 block with a Ø5 hole 15 deep at (5, 5), tapped Ø6 over 12, and a 3 x 2 pattern of
// it at 15.
struct PatternedHole {
  explicit PatternedHole(bool iThreaded = true) {
    holefix::H(hole)->SetThreadType(iThreaded ? 1 : 0);
    holefix::H(hole)->SetThreadDiameter(6);
    holefix::H(hole)->SetThreadDepth(12);
    EXPECT_EQ("", holefix::UpdateKey(hole));
    ZOVISketch_var datum = ZOVISketchFactory_var(static_cast<ZOVIContainer*>(part.Container()))
                               ->CreateSketch(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
    ZOVISpecObject_var xy;
    datum->GetPlaneElement(xy);
    pattern = part.PartFactory()->CreateRectPatt(hole, xy, xy, true, true, 3, 2, 15, 15, 1, 1, 0);
    EXPECT_TRUE(pattern != NULL_var);
    EXPECT_EQ("", holefix::UpdateKey(pattern));
  }
  std::vector<ZOVMathTransformation> Instances() {
    ZOVListPtrZOVMathTransformation list;
    ZOVIPattern_var(pattern.get())->GetListOfTransformations(list);
    std::vector<ZOVMathTransformation> out;
    for (ZOVMathTransformation* t : list) {
      out.push_back(*t);
      delete t;
    }
    return out;
  }
  holefix::HolePart part{60, 20};
  ZOVISpecObject_var hole = part.Hole(5, 5, 0, 5, 15);
  ZOVISpecObject_var pattern;
};

// The standard table the thread or hole holds.
inline ZOVISpecObject_var TableOf(const ZOVISpecObject_var& iFeature) {
  ZOVISpecObject_var table;
  ZOVIPrtThreadStandard_var(iFeature.get())->GetStandardTable(table);
  return table;
}

}  // namespace threadfix

#endif
