// What the host asks of a chamfer as of every solid feature: its 3D and volume behaviour by context,
// the feature it modifies, its B-rep specifications and the visibility of its children.
#include <memory>
#include <string>
#include <vector>

#include "ChamferFixture.h"
#include "ZOVIInputDescription.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtChamfer.h"
#include "ZOVIPrtChamferRibbon.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtSwitches.h"

namespace {
class ChamferFamily : public chamferfix::ChamferPart {
 protected:
  void SetUp() override {
    _pad = Box(0, 0, 20, 10, 5);
    _chamfer = Chamfer(Select(_pad, {{10, 0, 5}, {10, 10, 5}}), chamferfix::kLengths, 1, 1);
    ASSERT_GT(Volume(_chamfer), 0);
  }
  void SetContext(int iContext) { Edit(_chamfer)->SetChamferContext(iContext); }
  static int Visibility(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iChild, HRESULT* oRc = nullptr) {
    ZOVISpecVisibleChild_var visible(iFeature.get());
    EXPECT_TRUE(visible != NULL_var);
    int code = -1;
    HRESULT rc = visible ? visible->GetChildVisibility(0, iChild, code) : E_FAIL;
    if (oRc) *oRc = rc;
    return code;
  }
  ZOVListValZOVISpecObject_var Ribbons() {
    ZOVListValZOVISpecObject_var ribbons;
    ZOVISpecAttrAccess_var access(_chamfer.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyChamferChamferRibbonList();
    for (int i = 1; i <= access->GetListSize(key); ++i) ribbons.Append(access->GetSpecObject(key, i));
    return ribbons;
  }
  ZOVISpecObject_var _pad, _chamfer;
};
}  // namespace

TEST_F(ChamferFamily, SolidOrShapeFollowsTheContext) {
  struct Row {
    int context;
    int localModifierColour;
    HRESULT solid, shape;
  };
  const Row rows[] = {{0, 0, S_OK, E_FAIL}, {1, 0, E_FAIL, S_OK}, {4, 0, E_FAIL, S_OK},
                      {5, 0, E_FAIL, E_FAIL}, {5, 1, S_OK, E_FAIL}, {4, 1, E_FAIL, S_OK}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.context * 10 + r.localModifierColour);
    ZOVPrtSwitchOverride colour("prt_localmodifier_color", r.localModifierColour);
    SetContext(r.context);
    ZOVIMf3DBehavior_var behavior(_chamfer.get());
    ASSERT_TRUE(behavior != NULL_var);
    EXPECT_EQ(r.solid, behavior->IsASolid());
    EXPECT_EQ(r.shape, behavior->IsAShape());
    EXPECT_EQ(E_FAIL, behavior->IsADatum());
  }
}

TEST_F(ChamferFamily, VolumeFollowsTheInputAndTheTrimRule) {
  ZOVIMf3DBehavior2_var volume(_chamfer.get());
  ASSERT_TRUE(volume != NULL_var);
  // A pad has no volume behaviour: the chamfer on it is a volume in context 4 only.
  ASSERT_TRUE(ZOVIMf3DBehavior2_var(_pad.get()) == NULL_var);
  for (int context : {0, 1, 4, 5}) {
    SetContext(context);
    EXPECT_EQ(context == 4 ? S_OK : E_FAIL, volume->IsAVolume()) << context;
  }
}

TEST_F(ChamferFamily, SolidChamferModifiesItsFeatureIn) {
  ZOVIInputDescription_var description(_chamfer.get());
  ASSERT_TRUE(description != NULL_var);
  int type = -1;
  EXPECT_EQ(S_OK, description->GetFeatureType(type));
  EXPECT_EQ(ZOVInputDescription_Modification, type);
  ZOVBaseUnknown_var main;
  // The body entering the chamfer: the pad's result.
  ZOVISpecObject_var padOut = ZOVIShapeInOutAccess_var(_pad.get())->GetFeatureOutOnCurrentContext();
  ASSERT_TRUE(padOut != NULL_var);
  ASSERT_EQ(S_OK, description->FindMainInput(main));
  EXPECT_TRUE(main == padOut);
  ZOVListValZOVBaseUnknown_var modified;
  EXPECT_EQ(S_OK, description->ListModifiedFeatures(modified));
  ASSERT_EQ(1, modified.Size());
  EXPECT_TRUE(modified[1] == padOut);
}

TEST_F(ChamferFamily, SupportChamferModifiesItsSupportUnlessUntrimmed) {
  SetContext(4);
  ZOVISpecObject_var support = _pad;
  ASSERT_EQ(S_OK, Edit(_chamfer)->SetChamferSupport(support));
  ZOVIInputDescription_var description(_chamfer.get());
  int type = -1;
  description->GetFeatureType(type);
  EXPECT_EQ(ZOVInputDescription_Modification, type);
  ZOVBaseUnknown_var main;
  ASSERT_EQ(S_OK, description->FindMainInput(main));
  // The support enters the chamfer as its body-in: the main input is the support given.
  EXPECT_TRUE(main == ZOVBaseUnknown_var(support.get()));
  ZOVISpecObject_var read;
  ASSERT_EQ(S_OK, Edit(_chamfer)->GetChamferSupport(read));
  EXPECT_TRUE(read == support);

  ASSERT_EQ(S_OK, Edit(_chamfer)->SetTrimSupportMode(1));
  description->GetFeatureType(type);
  EXPECT_EQ(0, type);
  // The main input is emptied before the type is asked.
  main = ZOVBaseUnknown_var(support.get());
  EXPECT_EQ(E_FAIL, description->FindMainInput(main));
  EXPECT_TRUE(main == NULL_var);
  ZOVListValZOVBaseUnknown_var modified;
  EXPECT_EQ(E_FAIL, description->ListModifiedFeatures(modified));
  EXPECT_EQ(0, modified.Size());
}

TEST_F(ChamferFamily, BRepSpecificationsAreEveryRibbonsEdgesInOrder) {
  // Further ribbons of two more edges.
  const int before = Ribbons().Size();
  Edit(_chamfer)->AddElements(Select(_pad, {{0, 5, 5}, {20, 5, 5}}));
  ASSERT_GT(Ribbons().Size(), before);
  std::unique_ptr<ZOVListValZOVISpecObject_var> edges(Edit(_chamfer)->GetChamferEdges());
  ASSERT_EQ(4, edges->Size());
  // The same objects appended, each with its ribbon's reference face.
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  ZOVISpecAttrAccess_var(ribbons[ribbons.Size()].get())->SetInteger(ZOVKeySetPym::GetKeyChamferRibbonReferenceFace(), 1);
  ZOVListValZOVISpecObject_var objects;
  objects.Append(_pad);
  ZOVListVal<int> faces;
  Edit(_chamfer)->GetChamferEdgesAndReferenceFaces(objects, faces);
  ASSERT_EQ(5, objects.Size());
  ASSERT_EQ(4, faces.Size());
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(objects[i + 1] == (*edges)[i]) << i;
    EXPECT_EQ(i == 4 ? 1 : 0, faces[i]) << i;
  }

  ZOVIShapeFeatureProperties_var properties(_chamfer.get());
  auto* impl = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
  ASSERT_NE(nullptr, impl);
  ZOVListValZOVISpecObject_var specs = impl->GiveMeYourBRepSpecifications();
  ASSERT_EQ(4, specs.Size());
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(specs[i] == (*edges)[i]) << i;
  ZOVListValZOVIMmiUseMfBRep_var breps;
  EXPECT_EQ(S_OK, properties->GiveMeYourBRepSpecifications(breps));
  // Only the references that answer the use interface.
  int uses = 0;
  for (int i = 1; i <= 4; ++i)
    if (ZOVIMmiUseMfBRep_var((*edges)[i].get())) {
      EXPECT_TRUE(breps[++uses] == (*edges)[i]) << i;
    }
  EXPECT_EQ(uses, breps.Size());
  EXPECT_EQ(ZOVUnicodeString("None"), properties->GetPolarity());
}

TEST_F(ChamferFamily, RibbonsAndCornersAreShownAsInputsParametersHidden) {
  ZOVISpecObject_var cube = Box(30, 0, 40, 10, 10);
  ZOVISpecObject_var chamfer = Chamfer(Select(cube, {{40, 5, 10}, {35, 10, 10}, {40, 10, 5}}), chamferfix::kLengths, 1, 1);
  ASSERT_GT(Volume(chamfer), 0);
  double setback = 2;
  ZOVIPrtChamfer_var corners(chamfer.get());
  ASSERT_EQ(S_OK, corners->CreateCornerVertices(&setback));
  ZOVListValZOVISpecObject_var vertices;
  corners->GetCornerVertices(vertices);
  ASSERT_EQ(1, vertices.Size());
  ZOVISpecAttrAccess_var access(chamfer.get());
  ZOVISpecObject_var ribbon = access->GetSpecObject(ZOVKeySetPym::GetKeyChamferChamferRibbonList(), 1);
  ASSERT_EQ(S_OK, SetActivityParameter(access.get(), 1));
  ZOVBaseUnknown_var activity(access->GetSpecObject(access->GetAttrKey("Activity")).get());

  EXPECT_EQ(2, Visibility(chamfer, ZOVBaseUnknown_var(ribbon.get())));
  EXPECT_EQ(2, Visibility(chamfer, ZOVBaseUnknown_var(vertices[1].get())));
  EXPECT_EQ(0, Visibility(chamfer, activity));
  EXPECT_EQ(1, Visibility(chamfer, ZOVBaseUnknown_var(_pad.get())));

  // Under the ribbon: its edge references shown, its length parameter hidden.
  ZOVIPrtChamferRibbon_var edit(ribbon.get());
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(edit->GetObjects());
  ASSERT_GE(objects->Size(), 1);
  EXPECT_EQ(1, Visibility(ribbon, ZOVBaseUnknown_var((*objects)[1].get())));
  EXPECT_EQ(0, Visibility(ribbon, ZOVBaseUnknown_var(edit->GetLength1Parm().get())));

  // Under a setback: its length hidden, its edge shown.
  ZOVListValZOVISpecObject_var setbacks;
  int count = 0;
  ASSERT_EQ(S_OK, corners->GetCornerVertexSetbacks(vertices[1], setbacks, count));
  ZOVISpecObject_var edge, length;
  ASSERT_EQ(S_OK, ZOVIPrtSetBack_var(setbacks[1].get())->GetFilletCstAndValue(edge, length));
  EXPECT_EQ(0, Visibility(setbacks[1], ZOVBaseUnknown_var(length.get())));
  EXPECT_EQ(1, Visibility(setbacks[1], ZOVBaseUnknown_var(edge.get())));

  // An empty child: E_FAIL and the code untouched, for all three.
  for (const ZOVISpecObject_var& f : {chamfer, ribbon, setbacks[1]}) {
    HRESULT rc = S_OK;
    EXPECT_EQ(-1, Visibility(f, ZOVBaseUnknown_var(), &rc));
    EXPECT_EQ(E_FAIL, rc);
  }
}

// The host reaches the chamfer's and the ribbon's operations by their slots: each interface declares
// them in its fixed order.
TEST_F(ChamferFamily, InterfaceOperationsKeepTheirSlotOrder) {
#define TST_SLOT_NAME(iReturn, iName, iParams, iArgs) #iName,
  const std::vector<std::string> chamfer = {ZOVIChamfer_OPS(TST_SLOT_NAME)};
  const std::vector<std::string> ribbon = {ZOVIPrtChamferRibbon_OPS(TST_SLOT_NAME)};
#undef TST_SLOT_NAME
  const std::vector<std::string> chamferSlots = {
      "SetFirstValue", "SetSecondValue", "SetPropagation", "SetMode", "SetReferenceFace", "SetReferenceFace",
      "AddElements", "RemoveObjects", "GetFirstValue", "GetLength1Parm", "GetSecondValue", "GetLength2Parm",
      "GetAngleParm", "GetPropagation", "GetMode", "GetReferenceFace", "GetChamferEdges",
      "GetChamferEdgesAndReferenceFaces", "GetChamferContext", "SetChamferContext", "SetTrimSupportMode",
      "GetTrimSupportMode", "SetExtremities", "GetExtremities", "SetChamferSupport", "GetChamferSupport",
      "SetSymmetric", "IsSymmetric", "SetCornerCapMode", "GetCornerCapMode", "SetHoldCurve", "GetHoldCurves",
      "RemoveHoldCurve", "GetChordalLengthParm", "GetHeightParm"};
  const std::vector<std::string> ribbonSlots = {
      "SetFirstValue", "SetSecondValue", "SetPropagation", "SetMode", "SetReferenceFace", "AddObjects",
      "GetFirstValue", "GetLength1Parm", "GetSecondValue", "GetLength2Parm", "GetAngleParm", "GetPropagation",
      "GetMode", "GetReferenceFace", "GetObjects", "SetSymmetric", "IsSymmetric", "GetChordalLengthParm",
      "GetHeightParm", "CreateMissingLengthParms", "RemoveObjects"};
  EXPECT_EQ(chamferSlots, chamfer);
  EXPECT_EQ(ribbonSlots, ribbon);
}
