// Creation classes of the feature factory: center curve, blend vertex, edge-wire propagation,
// align (procedural view and in context) and the angular limit of revolutions.
#include <gtest/gtest.h>

#include <string>

#include "../../PymFeature/PRTFACTORY.m/LocalInterfaces/ZOVPrtFRevolLimit.h"
#include "ZOVError.h"
#include "ZOVIDescendants.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVPrtFAlign.h"
#include "ZOVPrtFBlendVertex.h"
#include "ZOVPrtFCenterCrv.h"
#include "ZOVPrtFEdgeWirePropagation.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTypes.h"

namespace {

// Gives each test a new part container with the start-up catalog open, plus an object that cannot
// create features, for the failure paths. _cont holds the reference that TearDown releases;
// _container is the handle passed to the creations.
class FactoryCreation : public ::testing::Test {
 protected:
  void SetUp() override {
    _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
    // The creations instantiate start-ups from this catalog. A failure here is fatal, so the test
    // body is skipped, but TearDown still runs.
    ASSERT_EQ(S_OK, _cont->OpenCatalog("Pym.feat", "")) << _cont->GetLastDiagnostic().str();
    _container = ZOVBaseUnknown_var(static_cast<ZOVIContainer*>(_cont));
    _noFactory.Attach(new ZOVBaseUnknown);
  }
  void TearDown() override {
    // The handles are let go before the container is closed and released, so none of them still
    // refers to it afterwards.
    _container = nullptr;
    _noFactory = nullptr;
    _cont->Close();
    _cont->Release();
  }
  // Gives a bare instance of a start-up, without placing it in a body. The tests use it for
  // elements, planes and targets.
  ZOVISpecObject_var Make(const char* iType) {
    ZOVITeskFeatureFactory_var f(_container.get());
    return f->InstanciateStartUp(iType, "");
  }
  static ZOVISpecObject_var Attr(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey) {
    return ZOVISpecAttrAccess_var(iFeature.get())->GetSpecObject(iKey);
  }
  // Counts the features owned by this one. A feature that is merely referenced by an attribute is
  // not counted, which is how the tests tell holding from owning.
  static int Children(const ZOVISpecObject_var& iFeature) {
    return ZOVIDescendants_var(iFeature.get())->GetChildrenCount();
  }

  ZOVMfPrtContainer* _cont = nullptr;
  ZOVBaseUnknown_var _container;
  ZOVBaseUnknown_var _noFactory;  // answers no feature factory
};

TEST_F(FactoryCreation, CenterCurveHoldsItsElementWithoutOwningIt) {
  ZOVISpecObject_var element = Make(strProfile);
  ZOVISpecObject_var curve;
  ZOVPrtFCenterCrv creation;
  creation.CreateCenterCurve(curve, _container, element);
  ASSERT_TRUE(curve != NULL_var);
  EXPECT_STREQ(strCenterCrv, curve->GetType().ConvertToChar());
  EXPECT_TRUE(Attr(curve, ZOVKeySetPym::GetKeyCenterCurveItem()) == element);
  // The attribute gives the element, yet the curve has no child: it is a reference, so the element
  // stays independent of the curve.
  EXPECT_EQ(0, Children(curve));

  ZOVISpecObject_var empty;
  // The same creation object is used again and must make a new curve, not hand back the first one.
  // A null element is accepted and leaves the attribute null.
  creation.CreateCenterCurve(empty, _container, NULL_var);
  ASSERT_TRUE(empty != NULL_var);
  EXPECT_FALSE(empty == curve);
  EXPECT_TRUE(Attr(empty, ZOVKeySetPym::GetKeyCenterCurveItem()) == NULL_var);
}

TEST_F(FactoryCreation, CenterCurveWithoutFeatureFactoryThrowsNullPointer) {
  ZOVISpecObject_var curve;
  bool thrown = false;
  try {
    ZOVPrtFCenterCrv().CreateCenterCurve(curve, _noFactory, NULL_var);
  } catch (ZOVErrNullPointer* e) {
    // The error is thrown as a pointer, so it is caught as one and flushed here once seen.
    thrown = true;
    e->Flush();
  }
  EXPECT_TRUE(thrown);
  // The failure comes before the output is set, so the caller's handle stays null.
  EXPECT_TRUE(curve == NULL_var);
}

TEST_F(FactoryCreation, StartUpLookups) {
  ZOVISpecObject_var startUp;
  EXPECT_TRUE(ZOVPrtFCenterCrv().LoadStartUp(startUp, _container) != NULL_var);
  EXPECT_TRUE(ZOVPrtFAlign().LoadStartUp(startUp, _container) != NULL_var);
  EXPECT_TRUE(ZOVPrtFEdgeWirePropagation().LoadStartUp(startUp, _container) != NULL_var);
  // A lookup without a feature factory answers null, whereas creating a center curve without one
  // throws.
  EXPECT_TRUE(ZOVPrtFCenterCrv().LoadStartUp(startUp, _noFactory) == NULL_var);
  // No result is checked for the blend vertex; these two calls only have to return without
  // throwing, with and without a factory.
  ZOVPrtFBlendVertex().LoadStartUp(_container);
  ZOVPrtFBlendVertex().LoadStartUp(_noFactory);
}

TEST_F(FactoryCreation, BareSubFeaturesAreDistinctAndNotInserted) {
  ZOVISpecObject_var first, second, vertex, none;
  ZOVPrtFEdgeWirePropagation propagation;
  propagation.CreateEdgeWirePropagation(first, _container);
  propagation.CreateEdgeWirePropagation(second, _container);
  ASSERT_TRUE(first != NULL_var);
  ASSERT_TRUE(second != NULL_var);
  EXPECT_FALSE(first == second);
  // No father means the feature was not inserted in a body; placing it is left to the caller.
  EXPECT_TRUE(first->GetFather() == NULL_var);
  // Not stamped either. A null result also means there is no reference to release, unlike in the
  // align tests.
  EXPECT_EQ(nullptr, ZOVMfAlgoConfigServices::GetConfiguration(first.get()));

  ZOVPrtFBlendVertex().CreateBlendVertex(vertex, _container);
  ASSERT_TRUE(vertex != NULL_var);
  EXPECT_STREQ(strBlendVertex, vertex->GetType().ConvertToChar());
  // Both of these creations report a missing factory by returning null, not by an error as the
  // center curve does.
  EXPECT_TRUE(ZOVPrtFBlendVertex().CreateBlendVertex(none, _noFactory) == NULL_var);
  EXPECT_TRUE(propagation.CreateEdgeWirePropagation(none, _noFactory) == NULL_var);
}

TEST_F(FactoryCreation, AlignInProceduralView) {
  ZOVISpecObject_var align;
  ZOVPrtFAlign().CreateAlign(align, _container, NULL_var, 2);
  ASSERT_TRUE(align != NULL_var);
  ZOVISpecAttrAccess_var access(align.get());
  // An attribute with no value and one holding null are both accepted as having no split plane.
  EXPECT_TRUE(access->TestAttributeValue(ZOVKeySetPym::GetKeyAlignSplitPlane()) == 0 ||
              access->GetSpecObject(ZOVKeySetPym::GetKeyAlignSplitPlane()) == NULL_var);
  EXPECT_EQ(2, access->GetInteger(ZOVKeySetPym::GetKeyAlignSplitType()));
  EXPECT_EQ(0, Children(align));
  EXPECT_TRUE(align->GetFather() != NULL_var);  // in the current body
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(align.get());
  EXPECT_NE(nullptr, config);
  if (config) config->Release();
  // Started at 0, so the 1 expected below has to be written by the call.
  int flag = 0;
  EXPECT_EQ(S_OK, ZOVMecModServices::GetSolidDeactivateWithResult(align.get(), flag));
  EXPECT_EQ(1, flag);
  // An insertion left open would carry over into later creations, so the count must be back at
  // zero.
  EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());

  ZOVISpecObject_var none;
  EXPECT_TRUE(ZOVPrtFAlign().CreateAlign(none, _noFactory, NULL_var, 2) == NULL_var);
}

TEST_F(FactoryCreation, AlignPlacedForAContextIsStampedAndInsertionEnded) {
  ZOVISpecObject_var align;
  int type = 1, context = 1;
  ZOVISpecObject_var plane = Make(strProfile);  // a feature, not a B-rep: not aggregated
  ZOVPrtFAlign().CreateContextualAlign(align, _container, plane, type, context, NULL_var);
  ASSERT_TRUE(align != NULL_var);
  EXPECT_TRUE(Attr(align, ZOVKeySetPym::GetKeyAlignSplitPlane()) == plane);
  EXPECT_EQ(1, ZOVISpecAttrAccess_var(align.get())->GetInteger(ZOVKeySetPym::GetKeyAlignSplitType()));
  // The plane was given and is held by the attribute, but it did not become a child of the align.
  EXPECT_EQ(0, Children(align));
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(align.get());
  EXPECT_NE(nullptr, config);
  if (config) config->Release();
  EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());
}

TEST_F(FactoryCreation, AlignThatCannotBePlacedIsRemoved) {
  // A target that is no shape cannot receive the align.
  ZOVISpecObject_var target = Make(strProfile);
  ZOVISpecObject_var align;
  int type = 1, context = 4;
  ZOVPrtFAlign().CreateAlign(align, _container, NULL_var, type, context, target);
  // The output handle is null after the refusal, so the caller is not left with a removed feature.
  EXPECT_TRUE(align == NULL_var);
  EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());
  ZOVListValZOVISpecObject_var aligns;
  // The null handle alone would not show an align left behind in the model, so the part is
  // searched for one.
  ZOVIDescendants_var(_cont->GetPart().get())->GetAllChildren(strAlign, aligns);
  EXPECT_EQ(0, aligns.Size());
}

TEST_F(FactoryCreation, RevolLimitHoldsItsTypeAndAngle) {
  ZOVIContainer_var container(_container.get());
  ZOVISpecObject_var limit = ZOVPrtFRevolLimit().CreateLimit(container, strRevolLimitType, 30.0, "FirstAngle");
  ASSERT_TRUE(limit != NULL_var);
  // The type parameter comes first when the catalog offers the enumeration; the angle is last.
  ZOVISpecObject_var type = Attr(limit, ZOVKeySetPym::GetKeySimpleLimitType());
  ZOVIDescendants_var children(limit.get());
  // With the type parameter there are two children, the type at 1 and the angle at 2; without it
  // the angle is the only child, at 1. Positions count from 1, so the child count is also the
  // position of the angle.
  ASSERT_EQ(type ? 2 : 1, Children(limit));
  if (type) {
    EXPECT_TRUE(children->GetChildAt(1) == type);
  }
  ZOVISpecObject_var angle = Attr(limit, ZOVKeySetPym::GetKeyLimitLength());
  EXPECT_TRUE(children->GetChildAt(Children(limit)) == angle);
  ZOVIVogParm_var parm(angle.get());
  ASSERT_TRUE(parm != NULL_var);
  EXPECT_STREQ("FirstAngle", parm->GetName().ConvertToChar());
  // The angle is stored as it was given: 30.0 in, 30.0 out, with no conversion on the way.
  EXPECT_NEAR(30.0, ZOVIParmAsStored_var(angle.get())->ValueStored(), 1e-12);

  ZOVISpecObject_var unnamed = ZOVPrtFRevolLimit().CreateLimit(container, strRevolLimitType, 10.0, "");
  ASSERT_TRUE(unnamed != NULL_var);
  EXPECT_STREQ(strLength, ZOVIVogParm_var(Attr(unnamed, ZOVKeySetPym::GetKeyLimitLength()).get())->GetName().ConvertToChar());

  ZOVIContainer_var noFactory(_noFactory.get());
  // Here the missing factory gives a null limit and no error, as it does for the align.
  EXPECT_TRUE(ZOVPrtFRevolLimit().CreateLimit(noFactory, strRevolLimitType, 10.0, "") == NULL_var);
}

}  // namespace
