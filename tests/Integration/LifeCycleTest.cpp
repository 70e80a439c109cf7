// Removal by late type: a type's own removal runs when its object is removed directly and when it
// goes with its father; threads and holes take a default standard table only they use with them.
#include <gtest/gtest.h>

#include "../Thread/ThreadShaftFixture.h"
#include "ZOVHoleFixture.h"
#include "ZOVIDesignTable.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIThread.h"
#include "ZOVIThreadManagement.h"
#include "ZOVMfLifeCycleObjectAdapter.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSpecObject.h"

using namespace holefix;

namespace {

struct Removal {
  int count = 0, context = -1;
};
Removal& Removals() {
  static Removal r;
  return r;
}

// The removal of a test type: counted, then the native one.
class TstCountedRemoval : public ZOVMfLifeCycleObjectAdapter {
  ZOVDeclareClass;

 public:
  HRESULT remove(int iForCloseContext) override {
    ++Removals().count;
    Removals().context = iForCloseContext;
    return ZOVMfLifeCycleObjectAdapter::remove(iForCloseContext);
  }
};

}  // namespace

ZOVImplementClass(TstCountedRemoval, BOAImplementation, ZOVMfLifeCycleObjectAdapter, "TstRemovable");
ZOVImplementBOA(LifeCycleObject, TstCountedRemoval);

namespace {

TEST(RemovalByType, ATypesOwnRemovalRunsDirectlyAndWithItsFather) {
  for (int context : {0, 1}) {
    SCOPED_TRACE(context);
    Removals() = Removal();
    ZOVBaseUnknown_var father, child, grandChild;
    father.Attach(static_cast<ZOVISpecObject*>(ZOVSpecObject::Create("TstHolder")));
    child.Attach(static_cast<ZOVISpecObject*>(ZOVSpecObject::Create("TstRemovable")));
    grandChild.Attach(static_cast<ZOVISpecObject*>(ZOVSpecObject::Create("TstHolder")));
    ZOVIDescendants_var(father.get())->AddChild(ZOVISpecObject_var(child.get()));
    ZOVIDescendants_var(child.get())->AddChild(ZOVISpecObject_var(grandChild.get()));
    // The father's removal is native; its child's goes through the child's type.
    ASSERT_EQ(S_OK, LifeCycleObject_var(father.get())->remove(context));
    EXPECT_EQ(1, Removals().count);
    EXPECT_EQ(context, Removals().context);
    EXPECT_TRUE(ZOVISpecObject_var(child.get())->GetFather() == NULL_var);
    EXPECT_TRUE(ZOVISpecObject_var(grandChild.get())->GetFather() == NULL_var);
    // Asked directly, the type's removal answers.
    ZOVBaseUnknown_var alone;
    alone.Attach(static_cast<ZOVISpecObject*>(ZOVSpecObject::Create("TstRemovable")));
    EXPECT_EQ(S_OK, LifeCycleObject_var(alone.get())->remove(context));
    EXPECT_EQ(2, Removals().count);
  }
}

using threadfix::TableOf;

// A Ø10 post on a block and threads on it; holes in the block.
struct StandardPart : threadfix::ShaftBlock {
  // A threaded hole on the block's top face holding the standard's table.
  ZOVISpecObject_var TappedHole(const char* iStandard) {
    ZOVISpecObject_var hole = part.Hole(8, 8, 0, 5, 10);
    H(hole)->SetThreadType(1);
    EXPECT_EQ(S_OK, ZOVIThreadManagement_var(hole.get())->SetThreadStandardByName(iStandard));
    EXPECT_TRUE(TableOf(hole) != NULL_var);
    return hole;
  }
};

// Whether the table is still in the model: in a container, with its sheet in one.
bool InModel(const ZOVISpecObject_var& iTable) { return iTable->GetFeatContainer() != NULL_var; }

TEST(ThreadRemoval, ADefaultTableGoesWithTheLastThreadUsingIt) {
  const struct {
    const char* name;
    int context;
    bool second;  // another thread uses the table
    bool tableKept;
  } cases[] = {
      {"the last user, context 0", 0, false, false},
      {"the last user, another context", 1, false, true},
      {"a table used by another thread", 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StandardPart p;
    ZOVISpecObject_var thread = p.Thread(12, "Metric_Thick_Pitch");
    ZOVISpecObject_var other = c.second ? p.Thread(12, "Metric_Thick_Pitch") : ZOVISpecObject_var();
    ZOVISpecObject_var table = TableOf(thread);
    ASSERT_TRUE(table != NULL_var);
    ZOVIVogSheet_var sheet = ZOVIDesignTable_var(table.get())->GetSheet();
    ASSERT_EQ(1, p.Tables().Size());
    ZOVISpecObject_var body = thread->GetFather();
    ASSERT_EQ(S_OK, LifeCycleObject_var(thread.get())->remove(c.context));
    EXPECT_TRUE(thread->GetFather() == NULL_var);
    EXPECT_EQ(c.tableKept ? 1 : 0, p.Tables().Size());
    EXPECT_EQ(c.tableKept, InModel(table));
    EXPECT_EQ(c.tableKept, ZOVISpecObject_var(sheet.get()) == NULL_var || InModel(ZOVISpecObject_var(sheet.get())));
    if (c.second) {
      EXPECT_TRUE(TableOf(other).get() == table.get());
    }
    // The body still updates after the removal.
    EXPECT_EQ("", UpdateKey(p.post));
  }
}

TEST(ThreadRemoval, AThreadRemovedWithItsBodyTakesItsTable) {
  StandardPart p;
  ZOVISpecObject_var thread = p.Thread(12, "Metric_Thin_Pitch");
  ZOVISpecObject_var table = TableOf(thread);
  ASSERT_EQ(1, p.Tables().Size());
  ZOVISpecObject_var body = thread->GetFather();
  ASSERT_TRUE(body != NULL_var);
  ASSERT_EQ(S_OK, LifeCycleObject_var(body.get())->remove(0));
  EXPECT_EQ(0, p.Tables().Size());
  EXPECT_FALSE(InModel(table));
}

TEST(HoleRemoval, ATappedHolesDefaultTableGoesWithItAndAPlainHoleLeavesThePartAsItWas) {
  StandardPart p;
  ZOVISpecObject_var tapped = p.TappedHole("Metric_Thick_Pitch");
  ZOVISpecObject_var table = TableOf(tapped);
  ASSERT_EQ(1, p.Tables().Size());
  ZOVISpecObject_var plain = p.part.Hole(30, 30, 0, 4, 5);
  ASSERT_EQ(S_OK, LifeCycleObject_var(plain.get())->remove(0));
  EXPECT_EQ(1, p.Tables().Size());
  EXPECT_TRUE(InModel(table));
  ASSERT_EQ(S_OK, LifeCycleObject_var(tapped.get())->remove(0));
  EXPECT_TRUE(tapped->GetFather() == NULL_var);
  EXPECT_EQ(0, p.Tables().Size());
  EXPECT_FALSE(InModel(table));
}

}  // namespace
