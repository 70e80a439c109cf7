// The operation's operand readers: slave geometry stands for its master, and the tool body is
// the body holding the second operand.
#include "BooleanFixture.h"
#include "ZOVClassMacros.h"
#include "ZOVIBooleanOperation.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVKeySetPym.h"

using boolfix::BooleanPart;

namespace {

// Generic 3D elements as slave geometry of the master the test chooses (empty: a slave without master).
ZOVISpecObject_var gMaster;
class TstSlaveElement : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  int IsSlave(ZOVISpecObject_var& oMaster) {
    oMaster = gMaster;
    return 1;
  }
  int IsSlaveTo(ZOVISpecObject* iMaster) { return gMaster && gMaster.get() == iMaster; }
};
ZOVImplementClass(TstSlaveElement, CodeExtension, ZOVBaseUnknown, "GeometricalElement3D");
ZOVImplementTIE(ZOVISlaveGeometry, TstSlaveElement);

class OperandReaders : public BooleanPart {
 protected:
  void SetUp() override {
    TwoCubes();
    _add = Make(strAdd, _bodyB);
    ASSERT_TRUE(_add != NULL_var);
    _slave = _part.Container()->InstanciateStartUp("GeometricalElement3D", "");
    ASSERT_TRUE(_slave != NULL_var);
  }
  void TearDown() override {
    gMaster = nullptr;
    BooleanPart::TearDown();
  }
  void SetSecondOperand(const ZOVISpecObject_var& iOperand) {
    ZOVISpecAttrAccess_var access(_add.get());
    access->UnsetAttributeValue(ZOVKeySetPym::GetKeyBooleanOperationToolList());
    access->SetSpecObject(ZOVKeySetPym::GetKeyBooleanOperationSecondOperand(), iOperand, 0);
  }
  ZOVISpecObject_var _add, _slave;
};

TEST_F(OperandReaders, ASlaveOperandStandsForItsMasterAndIsSkippedWithoutOne) {
  ZOVIPrtBooleanOperation_var operation(_add.get());
  ZOVISpecObject_var first = operation->GetFirstOperand();
  ASSERT_TRUE(first != NULL_var);
  SetSecondOperand(_slave);
  ASSERT_TRUE(operation->GetSecondOperand() == _slave);

  gMaster = _b;
  ZOVListValZOVBaseUnknown_var operands;
  EXPECT_EQ(S_OK, operation->GetOperands(operands));
  ASSERT_EQ(2, operands.Size());
  EXPECT_TRUE(operands[1].get() == static_cast<ZOVBaseUnknown*>(first.get()));
  EXPECT_TRUE(operands[2].get() == static_cast<ZOVBaseUnknown*>(_b.get()));

  gMaster = nullptr;
  ZOVListValZOVBaseUnknown_var withoutMaster;
  EXPECT_EQ(S_OK, operation->GetOperands(withoutMaster));
  ASSERT_EQ(1, withoutMaster.Size());
  EXPECT_TRUE(withoutMaster[1].get() == static_cast<ZOVBaseUnknown*>(first.get()));
}

// Only the operand's own holder counts: an element of a set inside a body is no tool body.
TEST_F(OperandReaders, TheToolBodyIsTheOperandsFatherOnly) {
  ZOVIBooleanOperation_var boolean(_add.get());
  ASSERT_TRUE(boolean != NULL_var);
  EXPECT_TRUE(boolean->GetToolBody() == _bodyB);  // the result of the body's pad

  gMaster = _b;  // a slave of the pad stands for it
  SetSecondOperand(_slave);
  EXPECT_TRUE(boolean->GetToolBody() == _bodyB);

  ZOVISpecObject_var set = Part()->CreateTool(MfGeometricalSet);
  ZOVIMechanicalFeature_var(set.get())->ChangeMechanicalFather(_bodyB.get());
  ZOVISpecObject_var element = _part.Container()->InstanciateStartUp("MechanicalFeature", "");
  ZOVIDescendants_var(set.get())->AddChild(element.get());
  ASSERT_TRUE(element->GetFather() == set);
  SetSecondOperand(element);
  EXPECT_TRUE(boolean->GetToolBody() == element);
}

}  // namespace
