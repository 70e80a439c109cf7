// The close surface: a skin of a cube's faces closed into a solid, alone or over a plate, through
// the factory's creations; its failures keep the previous result.
#include <memory>
#include <set>
#include <string>

#include "BooleanFixture.h"
#include "ZOVCloseOperator.h"
#include "ZOVIClose.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVICharacteristicGeomElem.h"
#include "ZOVIInputDescription.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVMfReportColour.h"
#include "ZOVOmbDocumentServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVIPrtToPattern.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVIMfBRep.h"
#include "ZOVBRepDecode.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopSkin.h"

using boolfix::BooleanPart;

namespace {
// Allowed error on volumes. The bounding box checks below use looser limits of their own, 1e-5 or
// 1e-3.
const double kTol = 1e-6;

// The two shapes are placed so that volumes tell the tests what was built: the plate is 20 x 20 x
// 5 = 2000 and the closed cube 1000, standing on the plate's top z = 5. They touch without
// overlapping, so 3000 means united, 2000 the plate alone and 1000 the closed solid alone.
class CloseSurface : public BooleanPart {
 protected:
  ZOVIPrtFactory_var Factory() { return ZOVIPrtFactory_var(static_cast<ZOVIContainer*>(_part.Container())); }
  ZOVIPrtPrivateFactory_var PrivateFactory() {
    return ZOVIPrtPrivateFactory_var(static_cast<ZOVIContainer*>(_part.Container()));
  }

  // A datum surface holding copies of the first iFaces faces of a 10 mm cube [0,10]^2 x [5,15]
  // made in a body of its own; the current body is made current again.
  ZOVISpecObject_var Surface(int iFaces = 6) {
    // Remembered because the cube needs a body of its own. Without the Current(current) below, a
    // close created after this call would land in "Cubes" instead of the body the test chose.
    ZOVISpecObject_var current = Part()->GetCurrentTool();
    ZOVISpecObject_var cubeBody = Body("Cubes");
    ZOVISketch_var s = _part.RectangleSketch(0, 0, 10, 10, 5);
    ZOVISpecObject_var cube = _part.Pad(s, 10);
    EXPECT_EQ("", Update(cube));
    Current(current);
    ZOVBody* body = padfix::BodyOut(cube);
    ZOVListPtrZOVCell faces;
    // Cells are numbered from 1 and dimension 2 means faces. The loop stops at the smaller of
    // iFaces and the real face count, and a missing body gives an empty list. With iFaces = 5 one
    // side of the cube stays open, which is how the tests get a skin that cannot close.
    for (int i = 1; body && i <= iFaces && i <= body->GetNbCells(2); ++i) faces.Append(body->GetCell(2, i));
    ZOVTopData data;
    // The skin must stay alive until the copy below has run on its result, and both operators
    // share the same data object.
    std::unique_ptr<ZOVTopSkin> skin(ZOVCreateTopSkin(_part.Factory(), &data, faces));
    skin->Run();
    std::unique_ptr<ZOVTopCopy> copy(ZOVCreateTopCopy(_part.Factory(), &data, skin->GetResult()));
    copy->SetDuplicationMode(1);
    copy->Run();
    ZOVISpecObject_var surface = _part.Instanciate(MfGeom3D);
    EXPECT_TRUE(surface != NULL_var);
    // A bare MfGeom3D carries no geometry. The body is attached through this added output list,
    // and a surface without it serves elsewhere as the empty close element.
    surface->AddAttribute("Skin", tk_list, tk_specobject, sp_OUT);
    ZOVISpecAttrAccess_var(surface.get())->SetSpecObject(ZOVSpecAttrKeyOf("Skin"), copy->GetResult(), 0);
    return surface;
  }

  // A plate [0,20]^2 x [0,iHeight] in PartBody.
  ZOVISpecObject_var Plate(double iHeight = 5) {
    Current(MainBody());
    ZOVISpecObject_var plate = _part.Pad(_part.RectangleSketch(0, 0, 20, 20, 0), iHeight);
    EXPECT_EQ("", Update(plate));
    return plate;
  }
};
}  // namespace

TEST_F(CloseSurface, SixFacesCloseIntoASolidInAnEmptyBody) {
  ZOVISpecObject_var surface = Surface();
  // With nothing in Body.2 to unite with, the result is the closed cube alone: 10 x 10 x 10 = 1000
  // and six faces.
  Body("Body.2");
  ZOVISpecObject_var close = Factory()->CreateCloseSurfaceSolid(surface);
  ASSERT_TRUE(close != NULL_var);
  ASSERT_EQ("", Update(close));
  ZOVBody* body = padfix::BodyOut(close);
  EXPECT_NEAR(1000, padfix::Volume(body), kTol);
  EXPECT_EQ(6, padfix::Faces(body));
  EXPECT_TRUE(padfix::IsValidSolid(body));
  std::vector<double> box = padfix::Box(body);
  // The box lists a minimum and a maximum per axis in the order x, y, z, so entries 4 and 5 are
  // the z range. It shows that the solid stays where the skin lies, from 5 to 15.
  EXPECT_NEAR(5, box[4], 1e-5);
  EXPECT_NEAR(15, box[5], 1e-5);
  EXPECT_EQ(ZOVUnicodeString(PrtAdd), ZOVIShapeFeatureProperties_var(close.get())->GetPolarity());
}

TEST_F(CloseSurface, OverAPlateTheSolidIsUnitedAndFollowsThePlate) {
  ZOVISpecObject_var plate = Plate();
  ZOVISpecObject_var surface = Surface();
  ZOVISpecObject_var close = Factory()->CreateCloseSurfaceSolid(surface);
  ASSERT_EQ("", Update(close));
  EXPECT_NEAR(3000, VolumeOf(close), kTol);
  EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(close)));
  // The plate grows to 20 x 20 x 10 = 4000 and swallows the lower half of the cube, z 5 to 10.
  // Only 500 of the cube sticks out, hence 4500; a union not rebuilt on the new plate would still
  // give 3000.
  ZOVIPad_var(plate.get())->SetEndLength(10);
  ASSERT_EQ("", Update(close));
  EXPECT_NEAR(4500, VolumeOf(close), kTol);
}

TEST_F(CloseSurface, AnOpenSkinFailsAndKeepsThePreviousResult) {
  Plate();
  ZOVISpecObject_var close = Factory()->CreateCloseSurfaceSolid(Surface());
  ASSERT_EQ("", Update(close));
  // Replaces the good six-face skin after a successful build, so there is a previous result to
  // keep when the five-face one fails.
  ZOVIClose_var(close.get())->SetCloseElement(Surface(5));
  padfix::Failure f = padfix::UpdateFailure(close);
  EXPECT_EQ("TopOpInNotClosedSkin", f.key);
  EXPECT_EQ(6851, f.id);
  EXPECT_EQ(1, ZOVIPrtClose_var(close.get())->GetBuildErrorFlag());
  // Still plate plus cube: the failed build has not replaced the stored result with the plate
  // alone or with nothing.
  EXPECT_NEAR(3000, VolumeOf(close), kTol);
}

TEST_F(CloseSurface, AnOperatorWithoutResultFailsInsteadOfStoringNothing) {
  Plate();
  ZOVISpecObject_var close = Factory()->CreateCloseSurfaceSolid(Surface());
  ASSERT_EQ("", Update(close));
  // Changes an input so that the update below has something to build again; the value itself is
  // checked at the end of the test.
  ZOVIClose_var(close.get())->SetCloseTolerance(-1.0);
  // The test switch is static and so shared by all close operators. It is turned off right after
  // the one update it is meant for, as the last update of this test needs a real result.
  ZOVCloseOperator::SetTestNoResult(1);
  padfix::Failure f = padfix::UpdateFailure(close);
  ZOVCloseOperator::SetTestNoResult(0);
  EXPECT_EQ("PrtCloseInp1", f.key);
  EXPECT_EQ(0x20001, f.id);
  EXPECT_NEAR(3000, VolumeOf(close), kTol);
  // Tolerance -1.0 leaves the operator's own: the close builds.
  ASSERT_EQ("", Update(close));
  EXPECT_NEAR(3000, VolumeOf(close), kTol);
}

TEST_F(CloseSurface, MissingOrEmptyCloseElementsFail) {
  Plate();
  // Creation accepts a missing close element; the error only appears when the feature is built.
  ZOVISpecObject_var none = Factory()->CreateCloseSurfaceSolid(NULL_var);
  ASSERT_TRUE(none != NULL_var);
  EXPECT_EQ("PrtCloseInp1", padfix::UpdateFailure(none).key);
  // This surface exists but has no "Skin" attribute, so there is no body to close. It gives the
  // same error key as no surface at all.
  ZOVISpecObject_var empty = _part.Instanciate(MfGeom3D);
  ZOVISpecObject_var close = Factory()->CreateCloseSurfaceSolid(empty);
  padfix::Failure f = padfix::UpdateFailure(close);
  EXPECT_EQ("PrtCloseInp1", f.key);
  EXPECT_EQ(0x20001, f.id);
}

TEST_F(CloseSurface, ASeparateUnionMergesTheFacesOfOneSurface) {
  // The cube's faces x = 0 and y = 0 continue the plate's: the separate union merges them.
  int faces[2] = {0, 0};
  // Each pass builds the same model in a fresh scene, so the two face counts differ only by the
  // way the close was created.
  for (int separate = 0; separate < 2; ++separate) {
    boolfix::Scene s;
    ZOVIPrtFactory_var factory(static_cast<ZOVIContainer*>(s._part.Container()));
    ZOVIPrtPrivateFactory_var privateFactory(static_cast<ZOVIContainer*>(s._part.Container()));
    ZOVISpecObject_var plate = s._part.Pad(s._part.RectangleSketch(0, 0, 20, 20, 0), 5);
    ASSERT_EQ("", boolfix::Scene::Update(plate));
    ZOVISpecObject_var current = s.Part()->GetCurrentTool();
    s.Body("Cubes");
    ZOVISpecObject_var cube = s._part.Pad(s._part.RectangleSketch(0, 0, 10, 10, 5), 10);
    ASSERT_EQ("", boolfix::Scene::Update(cube));
    // Back to the plate's body: the close has to be created there to be united with the plate.
    s.Current(current);
    ZOVBody* body = padfix::BodyOut(cube);
    ZOVListPtrZOVCell cells;
    for (int i = 1; i <= body->GetNbCells(2); ++i) cells.Append(body->GetCell(2, i));
    ZOVTopData data;
    // Built by hand because Surface() works on the fixture's part, not on this pass's scene. The
    // skin is stored directly here, without a copy.
    std::unique_ptr<ZOVTopSkin> skin(ZOVCreateTopSkin(s._part.Factory(), &data, cells));
    skin->Run();
    ZOVISpecObject_var surface = s._part.Instanciate(MfGeom3D);
    surface->AddAttribute("Skin", tk_list, tk_specobject, sp_OUT);
    ZOVISpecAttrAccess_var(surface.get())->SetSpecObject(ZOVSpecAttrKeyOf("Skin"), skin->GetResult(), 0);
    unsigned char stamp = 1;
    ZOVISpecObject_var close = separate ? privateFactory->CreateCloseSurface(surface, stamp)
                                        : factory->CreateCloseSurfaceSolid(surface);
    ASSERT_TRUE(close != NULL_var);
    // The attribute marks the private factory's creation, and that is the form whose continuing
    // faces are merged.
    EXPECT_EQ(separate != 0, close->GetAttribute(PrtNoSimplifBoolClose) != NULL_var);
    ASSERT_EQ("", boolfix::Scene::Update(close));
    EXPECT_NEAR(3000, boolfix::Scene::VolumeOf(close), kTol);
    EXPECT_TRUE(padfix::IsValidSolid(padfix::BodyOut(close)));
    faces[separate] = boolfix::Scene::FacesOf(close);
  }
  // The plate gives 6 faces and the cube 5, its bottom being absorbed by the plate's top: 11.
  // Merging the pair in x = 0 and the pair in y = 0 takes away two, which leaves 9.
  EXPECT_EQ(11, faces[0]);
  EXPECT_EQ(9, faces[1]);
}

TEST_F(CloseSurface, CreationFormsWriteContextStampAndVolumeBehaviour) {
  ZOVISpecObject_var surface = Surface();
  Body("Body.2");
  // A stamp of 0 leaves the feature without a software configuration, while
  // CreateCloseSurfaceSolid below writes one.
  ZOVISpecObject_var plain = Factory()->CreateCloseSurface(surface, (unsigned char)0);
  ASSERT_TRUE(plain != NULL_var);
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(plain);
  EXPECT_TRUE(config == nullptr);
  // GetConfiguration hands over a reference, so a configuration that is returned has to be
  // released here.
  if (config) config->Release();
  ZOVISpecObject_var solid = Factory()->CreateCloseSurfaceSolid(surface);
  config = ZOVMfAlgoConfigServices::GetConfiguration(solid);
  EXPECT_TRUE(config != nullptr);
  if (config) config->Release();
  EXPECT_EQ(E_FAIL, ZOVIMf3DBehavior2_var(solid.get())->IsAVolume());
  ZOVISpecObject_var volume = Factory()->CreateVolumeCloseSurface(surface);
  ASSERT_TRUE(volume != NULL_var);
  EXPECT_EQ(4, ZOVISpecAttrAccess_var(volume.get())->GetInteger(ZOVKeySetPym::GetKeyCloseSurfaceCloseContext()));
  EXPECT_EQ(S_OK, ZOVIMf3DBehavior2_var(volume.get())->IsAVolume());
  EXPECT_TRUE(ZOVIClose_var(solid.get())->GetCloseElement() == surface);
  // Not offered to patterns; its close element is no visible child, a B-rep selection is.
  EXPECT_FALSE(ZOVIPrtToPattern_var(solid.get())->IsPatternable());
  ZOVISpecVisibleChild_var visible(solid.get());
  // Starts at a value that is not an expected answer, so the check fails if the call leaves the
  // code unwritten.
  int code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(surface.get()), code));
  EXPECT_EQ(0, code);
  ZOVISpecObject_var brep = ZOVMfCreateBRep(solid, "Any", MfBRepKindRsur);
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(brep.get()), code));
  EXPECT_EQ(1, code);
  // A point on an edge is shown as the selections are, even held as the close element.
  ZOVISpecObject_var edge = ZOVMfCreateBRep(solid, "Any", MfBRepKindRedge);
  ZOVISpecObject_var point = ZOVMfCreatePointOnEdge(edge, 0.5);
  ASSERT_TRUE(point != NULL_var);
  // Makes sure the point is not itself a B-rep selection; otherwise the next check would only
  // repeat the one on the face selection.
  ASSERT_TRUE(ZOVIMfBRep_var(point.get()) == NULL_var);
  ZOVIClose_var(solid.get())->SetCloseElement(point);
  // Reset because the previous answer was also 1, and a call that wrote nothing would pass
  // unnoticed.
  code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(point.get()), code));
  EXPECT_EQ(1, code);
  ZOVIClose_var(solid.get())->SetCloseElement(surface);
  // The call is expected to fail and still write its output: 7 has to become 0.
  unsigned char mode = 7;
  EXPECT_EQ(E_FAIL, ZOVIPrtClose_var(solid.get())->GetColorMode(mode));
  EXPECT_EQ(0, mode);
}

TEST_F(CloseSurface, ADeactivatedCloseKeepsTheShapeBeforeIt) {
  Plate();
  ZOVISpecObject_var close = Factory()->CreateCloseSurfaceSolid(Surface());
  ASSERT_EQ("", Update(close));
  ZOVIMechanicalProperties_var(close.get())->Deactivate();
  ASSERT_EQ("", Update(close));
  // Only the plate is left, 2000: the deactivated close passes on the shape before it instead of
  // the united 3000.
  EXPECT_NEAR(2000, VolumeOf(close), kTol);
}

TEST_F(CloseSurface, TheOperatorKeepsItsToleranceForANegativeOneAndRefusesAnOpenSkin) {
  ZOVISpecObject_var surface = Surface(5);
  // The caller owns the returned list, hence the unique_ptr. Its elements are numbered from 1.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> geometry(surface->GetImplementationValue("ZOVGeometry"));
  ASSERT_EQ(1, geometry->Size());
  ZOVBody* skin = dynamic_cast<ZOVBody*>((*geometry)[1].get());
  ZOVTopData data;
  std::unique_ptr<ZOVCloseOperator> close(ZOVCreateCloseOperator(_part.Factory(), skin, &data));
  ASSERT_TRUE(close != nullptr);
  double own = close->GetTolerance();
  EXPECT_GT(own, 0.0);
  close->SetTolerance(-1.0);
  // Exact comparison on purpose: a negative tolerance must leave the stored value untouched. The
  // request is not lost silently, since HasUnhonouredOptions then answers 1.
  EXPECT_EQ(own, close->GetTolerance());
  EXPECT_EQ(1, close->HasUnhonouredOptions());
  // Zero counts as a real tolerance and is stored; only the negative value was ignored.
  close->SetTolerance(0.0);
  EXPECT_EQ(0.0, close->GetTolerance());
  // Stays 0 if Run throws nothing, so the comparison with 6851 also catches a missing error.
  long id = 0;
  try {
    close->Run();
  } catch (ZOVTopOpInError* e) {
    id = e->GetId();
    // The error is thrown as a pointer, so the handler has to dispose of it once its id is read.
    e->Flush();
  }
  EXPECT_EQ(6851, id);
  EXPECT_TRUE(close->GetResult() == nullptr);
  EXPECT_TRUE(ZOVCreateCloseOperator(_part.Factory(), nullptr, &data) == nullptr);
}

TEST_F(CloseSurface, ASolidCloseIsASolidAVolumeCloseAShapeAndItsCentreIsTheSolids) {
  ZOVISpecObject_var surface = Surface();
  Body("Body.2");
  ZOVISpecObject_var solid = Factory()->CreateCloseSurfaceSolid(surface);
  ZOVISpecObject_var volume = Factory()->CreateVolumeCloseSurface(surface);
  ASSERT_TRUE(solid != NULL_var);
  ASSERT_TRUE(volume != NULL_var);
  struct Case {
    ZOVISpecObject_var close;
    HRESULT solid, shape;
  };
  // Solid and shape exclude each other here: each creation form answers S_OK to exactly one of
  // them, and neither is a datum. The answers are asked before any update, so they don't depend on
  // a built result.
  const Case cases[] = {{solid, S_OK, E_FAIL}, {volume, E_FAIL, S_OK}};
  for (const Case& c : cases) {
    ZOVIMf3DBehavior_var behavior(c.close.get());
    ASSERT_TRUE(behavior != NULL_var);
    EXPECT_EQ(c.solid, behavior->IsASolid());
    EXPECT_EQ(c.shape, behavior->IsAShape());
    EXPECT_EQ(E_FAIL, behavior->IsADatum());
  }
  ASSERT_EQ("", Update(solid));
  ZOVICharacteristicGeomElem_var charact(solid.get());
  ASSERT_TRUE(charact != NULL_var);
  ZOVMathPoint centre;
  EXPECT_EQ(S_OK, charact->GetCharacteristicPoint(centre));
  // The centre of the cube [0,10]^2 x [5,15]: (0 + 10) / 2 = 5 in x and y, (5 + 15) / 2 = 10 in z.
  EXPECT_NEAR(5, centre.GetX(), 1e-6);
  EXPECT_NEAR(5, centre.GetY(), 1e-6);
  EXPECT_NEAR(10, centre.GetZ(), 1e-6);
  ZOVMathDirection direction;
  charact->GetCharacteristicDirection(direction);  // answers, never throws
  // In an empty body the close has no main input: it modifies nothing.
  ZOVIInputDescription_var input(solid.get());
  ASSERT_TRUE(input != NULL_var);
  int type = -1;
  EXPECT_EQ(S_OK, input->GetFeatureType(type));
  ZOVBaseUnknown_var main;
  // The feature type has to agree with FindMainInput: 1 when a main input is found, 0 when there
  // is none.
  EXPECT_EQ(input->FindMainInput(main) == S_OK ? 1 : 0, type);
}

TEST_F(CloseSurface, TheBuildManagersPlacementMovesTheSkinForOneBuild) {
  ZOVISpecObject_var surface = Surface();
  Body("Body.2");
  ZOVISpecObject_var close = Factory()->CreateCloseSurfaceSolid(surface);
  ZOVIPrtManageFeatBuild_var manager(close.get());
  ASSERT_TRUE(manager != NULL_var);
  // Set on the manager and not on the surface, so the surface can be closed again at its own place
  // afterwards.
  manager->SetTransformation(ZOVMathTransformation::Translation(ZOVMathVector(30, 0, 0)));
  ASSERT_EQ("", Update(close));
  ZOVBody* body = padfix::BodyOut(close);
  EXPECT_NEAR(1000, padfix::Volume(body), kTol);
  EXPECT_TRUE(padfix::IsValidSolid(body));
  std::vector<double> box = padfix::Box(body);
  // The x range 0 to 10 moves by 30 to become 30 to 40, while z keeps 5 to 15.
  EXPECT_NEAR(30, box[0], 1e-3);
  EXPECT_NEAR(40, box[1], 1e-3);
  EXPECT_NEAR(5, box[4], 1e-3);
  EXPECT_NEAR(15, box[5], 1e-3);
  // The build uses the placement up. If it stayed, the second build would be shifted as well.
  EXPECT_TRUE(manager->GetTransformation().IsIdentity());
  // The next build closes the skin where it is.
  ZOVIClose_var(close.get())->SetCloseTolerance(0.001);
  ASSERT_EQ("", Update(close));
  box = padfix::Box(padfix::BodyOut(close));
  EXPECT_NEAR(0, box[0], 1e-3);
  EXPECT_NEAR(10, box[1], 1e-3);
}

TEST_F(CloseSurface, AManagedBuildHandsItsSolidToTheManager) {
  Plate();
  ZOVISpecObject_var close = Factory()->CreateCloseSurfaceSolid(Surface());
  ZOVIPrtManageFeatBuild_var manager(close.get());
  ASSERT_TRUE(manager != NULL_var);
  // With a deferred result the build hands over the closed solid before it is united with the
  // plate, hence 1000 below and not 3000.
  manager->SetDeferredResult(1);
  ASSERT_EQ("", Update(close));
  ZOVBody* handed = manager->GetResult(1);
  EXPECT_NEAR(1000, padfix::Volume(handed), kTol);
  EXPECT_TRUE(padfix::IsValidSolid(handed));
  EXPECT_TRUE(manager->GetJournal() != nullptr);
  ZOVListValZOVBaseUnknown_var inputs;
  ZOVListValZOVUnicodeString keys;
  EXPECT_EQ(S_OK, manager->GetReportInputs(inputs, keys));
  // An ASSERT, because the lines after it read element 1 of both lists.
  ASSERT_EQ(1, inputs.Size());
  EXPECT_TRUE(inputs[1]->IsEqual(ZOVIClose_var(close.get())->GetCloseElement().get()));
  EXPECT_EQ(ZOVUnicodeString(MfKeyNone), keys[1]);
  // Leaving the deferred mode and touching the tolerance makes the next build do the union itself,
  // back to 2000 + 1000.
  manager->SetDeferredResult(0);
  ZOVIClose_var(close.get())->SetCloseTolerance(0.001);
  ASSERT_EQ("", Update(close));
  EXPECT_NEAR(3000, VolumeOf(close), kTol);
}

TEST_F(CloseSurface, TheReportsTakeTheFeatureColourWithTheSwitchFromLevel101WhenCopiesKeepColours) {
  // colourMode -1: no "ColorMode" attribute (the copy behaviour cannot say).
  struct Case {
    int colourSwitch;
    int level;
    int colourMode;
    // Expected number of colour reports per close. It is 2 only when the switch is 1, the level is
    // at least 101 and the mode is 1; the last four rows each break one of these conditions, with
    // 100 as the level just below the limit.
    int calls;
  } cases[] = {{1, ZOVSoftwareModificationDefaultLevel, 1, 2},
               {1, 101, 1, 2},
               {0, ZOVSoftwareModificationDefaultLevel, 1, 0},
               {1, 100, 1, 0},
               {1, ZOVSoftwareModificationDefaultLevel, 0, 0},
               {1, ZOVSoftwareModificationDefaultLevel, -1, 0}};
  ZOVISpecObject_var surface = Surface();
  // Set outside the loop for all the cases and put back to 0 at the end, as is the component's
  // data below.
  boolfix::PartGraphicMode() = 2;
  ZOVBaseUnknown_var component = ZOVOmbObjectNavigation::GetComponent(_part.Container());
  ZOVOmbSetQelINJubData(component.get(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "switch " << c.colourSwitch << " level " << c.level << " mode "
                                    << c.colourMode);
    // Declared inside the loop, so the override lives for one case only.
    ZOVPrtSwitchOverride on("prt_color_feature", c.colourSwitch);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifCloseSurface1, c.level);
    // Clears what earlier cases recorded, so the last mode and the count belong to this case's
    // build.
    ZOVMfReportColour::Reset();
    // A new body per case keeps each close alone, so the volume is 1000 whatever the colour
    // settings are.
    Body("Body.c");
    ZOVISpecObject_var close = Factory()->CreateCloseSurfaceSolid(surface);
    if (c.colourMode >= 0) {
      close->AddAttribute("ColorMode", tk_integer, sp_NEUTRAL);
      ZOVISpecAttrAccess_var access(close.get());
      access->SetInteger(access->GetAttrKey("ColorMode"), c.colourMode);
    }
    ASSERT_EQ("", Update(close));
    EXPECT_NEAR(1000, VolumeOf(close), kTol);
    EXPECT_EQ(c.calls, ZOVMfReportColour::GetCallCount(close.get()));
    if (c.calls) {
      EXPECT_EQ(0, ZOVMfReportColour::GetLastMode(close.get()));
    }
  }
  ZOVOmbSetQelINJubData(component.get(), 0);
  boolfix::PartGraphicMode() = 0;
  ZOVMfReportColour::Reset();
}

TEST_F(CloseSurface, EveryFaceOfTheClosedSolidIsNamedOnceAtEachLevel) {
  ZOVISpecObject_var surface = Surface();
  // The naming is checked at levels 0 and 1 as well as the default, since the level may not change
  // how many names the faces get.
  for (int level : {0, 1, ZOVSoftwareModificationDefaultLevel}) {
    SCOPED_TRACE(level);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifCloseSurface1, level);
    Body("Body.n");
    ZOVISpecObject_var close = Factory()->CreateCloseSurfaceSolid(surface);
    ASSERT_EQ("", Update(close));
    ZOVBody* body = padfix::BodyOut(close);
    ASSERT_EQ(6, padfix::Faces(body));
    ZOVIMfProcReport_var report(close.get());
    // Collects the first name of every face. Two faces sharing a name would leave fewer than six
    // entries.
    std::set<std::string> names;
    for (int i = 1; i <= body->GetNbCells(2); ++i) {
      ZOVListValZOVUnicodeString cellNames;
      ASSERT_EQ(S_OK, report->GetCellNames(body->GetCell(2, i), cellNames, MfResultReport));
      ASSERT_GE(cellNames.Size(), 1);
      names.insert(cellNames[1].ConvertToChar());
      ZOVListPtrZOVCell found;
      // The way back: looking the name up among the faces must find exactly one cell, so a name
      // can stand for its face.
      EXPECT_EQ(1, report->ListCellsNamed(cellNames[1], 2, found, MfResultReport));
      // The cells found are handed over with a reference each, which is given back here.
      for (int k = 1; k <= found.Size(); ++k) found[k]->Release();
    }
    EXPECT_EQ(6u, names.size());
  }
}
