// The thread texture: one effect in the part's rendering bag per threaded feature, its picture of
// stacked turns, the faces that show it, its mapping of vertices, its restore and the
// thread-standard answers it reads.
#include <gtest/gtest.h>

#include "ZOVIPad.h"
#include "ZOVIPrtThread.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "ZOVElementarySurface.h"
#include "ZOVEnvironment.h"
#include "ZOVFaceMesh.h"
#include "ZOVGraphicMaterial.h"
#include "ZOVHoleFixture.h"
#include "ZOVPrtGenerToolServices.h"
#include "ZOVIMmiRBag.h"
#include "ZOVIModelEvents.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIRmaComputeEffectGraphicMaterial.h"
#include "ZOVIRmaPartEffects.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVIThread.h"
#include "ZOVMathLine.h"
#include "ZOVMathPlane.h"
#include "ZOVMfBRepServices.h"
#include "ZOVMmlDefaultVisProperties.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtThreadTextureServices.h"
#include "ZOVStdServices.h"
#include "ZOVSysSettingRepository.h"
#include "ZOVTexturePixelImage.h"

using namespace holefix;

namespace {

const int kBaseHeight = 16;  // rows of the shipped base picture, one pitch, none of them white

// A directory of the test's own, removed afterwards.
struct TempDir {
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zovtex-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    path = made ? made : "";
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

// The viewers' notifications that parts and threads receive while a test listens.
struct Heard {
  ZOVModelNotification::Kind kind;
  ZOVBaseUnknown* object;
  ZOVGraphicMaterial* material;
  int flag;
  bool baseInterface;
};
bool gListening = false;
std::vector<Heard> gHeard;

class TstThreadViewerEvents : public virtual ZOVIModelEvents {
  ZOVDeclareClass;

 public:
  HRESULT DispatchModify(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT DispatchDelete(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT DispatchRemoveConstraint(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT Dispatch(ZOVModelNotification& iNotification) override {
    Heard h{iNotification.GetKind(), iNotification.GetObject(), nullptr, 0, false};
    if (auto* m = dynamic_cast<ZOVModify*>(&iNotification)) {
      h.flag = m->GetFlag();
      h.baseInterface = m->GetInterface() == ZOVBaseUnknown::ClassId();
    }
    if (auto* v = dynamic_cast<ZOVModifyVisMaterial*>(&iNotification)) h.material = v->GetMaterial(), h.flag = v->GetFlag();
    gHeard.push_back(h);
    return S_OK;
  }
};
int TstListening(ZOVBaseUnknown*) { return gListening ? 1 : 0; }
ZOVImplementClassExtending(TstThreadViewerEvents, CodeExtension, ZOVBaseUnknown, "MechanicalPart", "Thread");
ZOVImplementBOA(ZOVIModelEvents, TstThreadViewerEvents);
ZOVImplementConditional("TstThreadViewerEvents", ZOVIModelEvents, TstListening);

class ThreadTexture : public testing::Test {
 protected:
  void SetUp() override {
    ZOVSetPrtSwitch(ZOVSwitch_prt_thread_symbolic_view, 1);
    Option(1);
    ZOVSetEnvOverride("ZOVGraphicPath", (std::string(ZOV_TEST_RESOURCE_DIR) + "/graphic").c_str());
  }
  void TearDown() override {
    ZOVSetPrtSwitch(ZOVSwitch_prt_thread_symbolic_view, 0);
    ZOVSysSettingRepository::ResetRepositories();
    ZOVClearEnvOverrides();
  }
  static void Option(int iValue) {
    ZOVSysSettingRepository* settings = ZOVSysSettingRepository::GetRepository("Part");
    ASSERT_TRUE(settings != nullptr);
    settings->WriteSetting("PRT_Settings_Thread", iValue);
  }

  // A tap of pitch 1.5 in the through hole of a 40 x 40 x iHeight block, depth iDepth (0: to the
  // support's end), built.
  ZOVISpecObject_var Tap(double iHeight, double iDepth, double iPitch = 1.5) {
    part.reset(new HolePart(40, iHeight));
    hole = part->Hole(20, 20, 0, 8.5, iHeight);
    EXPECT_EQ("", UpdateKey(hole));
    ZOVISpecObject_var support = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(24.25, 20, iHeight / 2), 2);
    ZOVISpecObject_var limit = ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(5, 5, iHeight), 2);
    ZOVISpecObject_var thread = part->PartFactory()->CreateThread(support, limit);
    ZOVIThread_var t(thread.get());
    t->SetDiameter(10);
    t->SetPitch(iPitch);
    t->SetBottomType(iDepth > 0 ? 0 : 1);
    if (iDepth > 0) t->SetDepth(iDepth);
    std::string diagnostic;
    EXPECT_EQ("", UpdateKey(thread, &diagnostic)) << diagnostic;
    return thread;
  }

  ZOVIRmaPartEffects_var Effects() {
    ZOVIMmiRBag_var bag;
    ZOVMmlDefaultVisProperties::GetOrCreateRenderingBag(part->block.get(), bag);
    return ZOVIRmaPartEffects_var(bag.get());
  }
  static std::unique_ptr<ZOVUuid> Id(const ZOVISpecObject_var& iFeature) {
    return std::unique_ptr<ZOVUuid>(ZOVIPrtThreadStandard_var(iFeature.get())->GetUuid());
  }
  ZOVGraphicMaterial* Material(const ZOVISpecObject_var& iFeature) {
    std::unique_ptr<ZOVUuid> id = Id(iFeature);
    ZOVGraphicMaterial* material = nullptr;
    if (id) Effects()->GetMaterial(*id, material);
    return material;
  }
  // The effect a face of the feature's result shows ("" for none).
  static std::string EffectOn(const ZOVISpecObject_var& iFeature, ZOVFace* iFace) {
    ZOVIBRepAccess_var access = ZOVBRepDecode(iFace, iFeature.get());
    ZOVVisPropertiesValues values;
    ZOVIVisProperties_var properties = ZOVMmlDefaultVisProperties::GetFaceProperties(access);
    if (!properties || FAILED(properties->GetPropertiesAtt(values, ZOVVPInheritance, 0, 0, 0))) return "";
    return values.GetEffectID().str();
  }
  // The thread picture of the feature; null when none is made.
  static std::unique_ptr<ZOVTexturePixelImage> Picture(const ZOVISpecObject_var& iFeature) {
    ZOVTexturePixelImage* raw = nullptr;
    EXPECT_EQ(S_OK, ComputeTexturePicture(iFeature, raw));
    return std::unique_ptr<ZOVTexturePixelImage>(raw);
  }
  static int Created(const ZOVISpecObject_var& iFeature) {
    int created = -1;
    IsVizualisationTextureAlreadyCreated(iFeature, created);
    return created;
  }

  std::unique_ptr<HolePart> part;
  ZOVISpecObject_var hole;
};

// Rows of a picture that are not all white.
int MarkedRows(const ZOVPixelImage& iImage) {
  int w = 0, h = 0, marked = 0;
  iImage.GetSize(w, h);
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = iImage.GetPixels() + (size_t)y * w * iImage.BytesPerPixel();
    for (int k = 0; k < w * iImage.BytesPerPixel(); ++k)
      if (row[k] != 255) {
        ++marked;
        break;
      }
  }
  return marked;
}

TEST_F(ThreadTexture, EveryThreadedFaceShowsOneEffectWhileTheSettingAsksForIt) {
  ZOVISpecObject_var thread = Tap(20, 0);
  EXPECT_EQ(1, Created(thread));
  ASSERT_EQ(1, Effects()->GetEffectCount());
  std::unique_ptr<ZOVUuid> first = Id(thread);
  ASSERT_TRUE(first);
  EXPECT_EQ(1, Effects()->GetEffectType(*first));
  ZOVGraphicMaterial* material = Material(thread);
  ASSERT_TRUE(material);
  EXPECT_EQ(1, material->GetTextureFunction());
  EXPECT_TRUE(material->GetMappingOperator() != nullptr);
  float r, g, b;
  material->GetColor(2, r, g, b);
  EXPECT_EQ(1.0f, r);
  EXPECT_EQ(1.0f, material->GetCoefficient(4));
  EXPECT_EQ(0.0f, material->GetCoefficient(5));
  ASSERT_TRUE(material->GetTexture() && material->GetTexture()->GetImage());
  int w = 0, h = 0;
  material->GetTexture()->GetImage()->GetSize(w, h);
  EXPECT_EQ(kBaseHeight * 14, h);  // ceil(20 / 1.5) pitches of support

  // The support face shows the effect, the block's top face does not.
  ZOVBody* out = padfix::BodyOut(thread);
  ZOVFace* support = padfix::NearestFace(out, ZOVMathPoint(24.25, 20, 10));
  ZOVFace* top = padfix::NearestFace(out, ZOVMathPoint(5, 5, 20));
  EXPECT_EQ(first->ToText().str(), EffectOn(thread, support));
  EXPECT_EQ("", EffectOn(thread, top));

  // Computed again: the first effect is replaced, one effect is left.
  ASSERT_EQ(S_OK, ComputeThreadTapTextureEffect(thread));
  EXPECT_EQ(1, Effects()->GetEffectCount());
  std::unique_ptr<ZOVUuid> second = Id(thread);
  ASSERT_TRUE(second);
  EXPECT_NE(first->ToText().str(), second->ToText().str());
  EXPECT_EQ(-1, Effects()->GetEffectType(*first));
  EXPECT_EQ(second->ToText().str(), EffectOn(thread, support));

  // The setting off: the next build takes it away, faces included.
  Option(0);
  ZOVIThread_var(thread.get())->SetDepth(15);
  ZOVIThread_var(thread.get())->SetBottomType(0);
  EXPECT_EQ("", UpdateKey(thread));
  EXPECT_EQ(0, Created(thread));
  EXPECT_EQ(0, Effects()->GetEffectCount());
  EXPECT_EQ("", EffectOn(thread, padfix::NearestFace(padfix::BodyOut(thread), ZOVMathPoint(24.25, 20, 10))));
  EXPECT_EQ(E_FAIL, ResetThreadTapTextureEffect(thread));
}

// A new support takes the texture off the faces of the old one at once, before any build.
TEST_F(ThreadTexture, ANewSupportTakesTheTextureOffTheOldOne) {
  ZOVISpecObject_var thread = Tap(20, 0);
  ASSERT_EQ(1, Created(thread));
  ZOVFace* support = padfix::NearestFace(padfix::BodyOut(thread), ZOVMathPoint(24.25, 20, 10));
  std::unique_ptr<ZOVUuid> id = Id(thread);
  ASSERT_TRUE(id);
  ASSERT_EQ(id->ToText().str(), EffectOn(thread, support));
  ZOVIThread_var t(thread.get());
  t->SetSupport(ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(24.25, 20, 5), 2));
  EXPECT_EQ(0, Created(thread));
  EXPECT_EQ(0, Effects()->GetEffectCount());
  EXPECT_EQ("", EffectOn(thread, support));
  // A limit changes no texture.
  ASSERT_EQ("", UpdateKey(thread));
  ASSERT_EQ(1, Created(thread));
  t->SetLimit(ZOVMfCreateBRepNearPoint(hole, ZOVMathPoint(5, 5, 20), 2));
  EXPECT_EQ(1, Created(thread));
}

TEST_F(ThreadTexture, ThePictureStacksOneTurnAPitchOfDepthOnAPitchARowOfSupport) {
  const struct Case {
    const char* name;
    double height, depth, pitch;
    int rows, copies;
  } cases[] = {
      {"to the support's end", 20, 0, 1.5, 14, 14},
      {"blind 12: the last rows stay white", 20, 12, 1.5, 14, 9},
      {"pitch 2 on 30", 30, 10, 2.0, 15, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZOVTexturePixelImage> picture = Picture(Tap(c.height, c.depth, c.pitch));
    ASSERT_TRUE(picture);
    const ZOVPixelImage& image = *picture->GetImage();
    int w = 0, h = 0;
    image.GetSize(w, h);
    EXPECT_EQ(64, w);
    EXPECT_EQ(kBaseHeight * c.rows, h);
    EXPECT_EQ(kBaseHeight * std::min(c.copies, c.rows), MarkedRows(image));
  }
}

// The support the thread covered when it was built, against the support beyond its position point
// now (the thread not built again keeps its point): less support shifts the stripes down by its
// rows, more shortens them by its length.
TEST_F(ThreadTexture, ThePictureFollowsTheSupportLeftBeyondTheLimit) {
  const struct Case {
    const char* name;
    double block;      // the block's new height
    double available;  // the support beyond the point 20 high
    int whiteOnTop, marked;
  } cases[] = {
      {"as built", 20, 20, 0, 14},
      {"the block 26 high: 14 below the point, 4 rows shifted", 26, 14, 4, 10},
      {"the block 14 high: 26 from the point to the far end, 11 stripes of 14 deep", 14, 26, 0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var thread = Tap(20, 0);
    double height = 0.0;
    ZOVIPrtThread_var(thread.get())->GetSupportHeight(height);
    ASSERT_NEAR(20, height, 1e-9);
    ZOVIPad_var(part->block.get())->SetEndLength(c.block);
    ASSERT_EQ("", UpdateKey(hole));
    double available = 0.0;
    ZOVIPrtThread_var(thread.get())->GetSupportLength(available);
    EXPECT_NEAR(c.available, available, 1e-9);
    std::unique_ptr<ZOVTexturePixelImage> picture = Picture(thread);
    ASSERT_TRUE(picture);
    const ZOVPixelImage& image = *picture->GetImage();
    int w = 0, h = 0;
    image.GetSize(w, h);
    EXPECT_EQ(kBaseHeight * 14, h);
    EXPECT_EQ(kBaseHeight * c.marked, MarkedRows(image));
    const unsigned char* first = image.GetPixels();
    EXPECT_EQ(c.whiteOnTop > 0, first[0] == 255 && first[(size_t)w * image.BytesPerPixel() - 1] == 255);
  }
}

TEST_F(ThreadTexture, AnOversizedPictureIsZoomedAndAMissingBasePictureLeavesNoTexture) {
  ZOVISpecObject_var thread = Tap(20, 0, 0.01);  // 2000 rows: 49 152 000 bits, below the budget
  ZOVTexturePixelImage* raw = nullptr;
  ASSERT_EQ(S_OK, ComputeTexturePicture(thread, raw));
  std::unique_ptr<ZOVTexturePixelImage> whole(raw);
  int w = 0, h = 0;
  whole->GetImage()->GetSize(w, h);
  EXPECT_EQ(64, w);
  ZOVSetEnvOverride("PRT_PICTURE_THREAD_SIZE", "4");  // a quarter of the budget: zoomed
  raw = nullptr;
  ASSERT_EQ(S_OK, ComputeTexturePicture(thread, raw));
  std::unique_ptr<ZOVTexturePixelImage> zoomed(raw);
  zoomed->GetImage()->GetSize(w, h);
  EXPECT_LT(w, 64);
  EXPECT_LT(24LL * w * h, 20000000LL);
  for (const char* keeps : {"0", "-4", "many"}) {
    SCOPED_TRACE(keeps);
    ZOVSetEnvOverride("PRT_PICTURE_THREAD_SIZE", keeps);  // the budget is kept
    raw = nullptr;
    ASSERT_EQ(S_OK, ComputeTexturePicture(thread, raw));
    std::unique_ptr<ZOVTexturePixelImage> kept(raw);
    kept->GetImage()->GetSize(w, h);
    EXPECT_EQ(64, w);
  }
  ZOVSetEnvOverride("PRT_PICTURE_THREAD_SIZE", "", 0);
  // A pitch of 0 gives no rows: no picture.
  ZOVIThread_var(thread.get())->SetPitch(0);
  raw = nullptr;
  EXPECT_EQ(E_FAIL, ComputeTexturePicture(thread, raw));
  EXPECT_TRUE(raw == nullptr);
  ZOVIThread_var(thread.get())->SetPitch(1.5);

  ZOVSetEnvOverride("ZOVGraphicPath", "", 0);
  EXPECT_EQ(E_FAIL, ComputeThreadTapTextureEffect(thread));
  EXPECT_EQ(0, Created(thread));
  EXPECT_EQ(0, Effects()->GetEffectCount());
  // A file that is no picture is refused the same way.
  TempDir dir;
  std::ofstream(dir.path + "/texture_init.PNG") << "not a picture";
  ZOVSetEnvOverride("ZOVGraphicPath", (dir.path + ";" + std::string(ZOV_TEST_RESOURCE_DIR) + "/graphic").c_str());
  EXPECT_EQ(E_FAIL, ComputeThreadTapTextureEffect(thread));
  EXPECT_EQ(0, Effects()->GetEffectCount());
}

TEST_F(ThreadTexture, TheMappingRunsFromTheLimitAlongTheSupportAndAroundFromTheSeam) {
  ZOVISpecObject_var thread = Tap(20, 0);
  ZOVGraphicMaterial* material = Material(thread);
  ASSERT_TRUE(material && material->GetMappingOperator());
  ZOVMappingOperator* mapping = material->GetMappingOperator();
  ZOVFace* support = padfix::NearestFace(padfix::BodyOut(thread), ZOVMathPoint(24.25, 20, 10));
  ZOVFaceMesh mesh;
  ASSERT_EQ(S_OK, ZOVMeshFace(support, 0.01, 10, mesh));
  int onTop = 0, onBottom = 0;
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    float points[9], uv[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    for (int k = 0; k < 3; ++k)
      for (int c = 0; c < 3; ++c) points[3 * k + c] = mesh.points[3 * mesh.triangles[t + k] + c];
    mapping->ComputeTextureCoordinates(points, 3, nullptr, 0, 0, 0, uv, support);
    for (int k = 0; k < 3; ++k) {
      const float z = points[3 * k + 2], u = uv[3 * k], v = uv[3 * k + 1];
      ASSERT_GE(u, 0.0f);
      ASSERT_LE(u, 1.0f);
      // The thread starts at its limit, the top face, and runs down the support.
      EXPECT_NEAR((20.0 - z) / 20.0, v, 1e-4);
      onTop += z > 19.999f;
      onBottom += z < 0.001f;
    }
  }
  EXPECT_GT(onTop, 0);
  EXPECT_GT(onBottom, 0);

  // Around the axis (20, 20) at mid height: u is the angle from the seam over a turn.
  auto U = [&](double iAngle) {
    float p[3] = {(float)(20 + 4.25 * std::cos(iAngle)), (float)(20 + 4.25 * std::sin(iAngle)), 10.0f}, uv[3];
    mapping->ComputeTextureCoordinates(p, 1, nullptr, 0, 0, 0, uv, support);
    return (double)uv[0];
  };
  const double u0 = U(0.0), quarter = std::fmod(U(0.5 * kPi) - u0 + 1.0, 1.0);
  const int sense = quarter < 0.5 ? 1 : -1;  // u grows with the angle about +z, or the other way
  EXPECT_NEAR(0.25, sense > 0 ? quarter : 1.0 - quarter, 1e-4);
  EXPECT_NEAR(0.5, std::fmod(U(kPi) - u0 + 1.0, 1.0), 1e-4);
  // On the seam: u 0 in a primitive on the side where u grows from it, 1 on the other side.
  const double seam = -sense * 2.0 * kPi * u0;
  auto At = [&](double iAngle, float iZ, float* oPoint) {
    oPoint[0] = (float)(20 + 4.25 * std::cos(iAngle));
    oPoint[1] = (float)(20 + 4.25 * std::sin(iAngle));
    oPoint[2] = iZ;
  };
  for (int side : {1, -1}) {
    float triangle[9], out[9];
    At(seam, 10.0f, triangle);
    At(seam + sense * side * 0.2, 10.0f, triangle + 3);
    At(seam + sense * side * 0.2, 12.0f, triangle + 6);
    mapping->ComputeTextureCoordinates(triangle, 3, nullptr, 0, 0, 0, out, support);
    EXPECT_NEAR(side > 0 ? 0.0 : 1.0, out[0], 1e-4) << side;
  }
}

TEST_F(ThreadTexture, AThreadedHoleShowsItsTextureOnItsDrillAndNotOnceThreadingIsOff) {
  HolePart plate(40, 20);
  ZOVISpecObject_var drilled = plate.Hole(20, 20, 0, 8.5, 15);
  H(drilled)->SetThreadType(1);
  H(drilled)->SetThreadDiameter(10);
  H(drilled)->SetThreadPitch(1.5);
  H(drilled)->SetThreadDepth(12);
  ASSERT_EQ("", UpdateKey(drilled));
  ZOVListValZOVBaseUnknown_var faces;
  ASSERT_EQ(S_OK, RetrieveHoleFace(drilled, faces));
  ASSERT_EQ(1, faces.Size());
  EXPECT_EQ(1, Created(drilled));
  ZOVIMmiRBag_var bag;
  ZOVMmlDefaultVisProperties::GetOrCreateRenderingBag(drilled.get(), bag);
  std::unique_ptr<ZOVUuid> id = Id(drilled);
  ASSERT_TRUE(id);
  ZOVListValZOVUnicodeString shown;
  bag->ListFacesOfEffect(id->ToText(), shown);
  EXPECT_EQ(1, shown.Size());
  ZOVGraphicMaterial* material = nullptr;
  ZOVIRmaPartEffects_var(bag.get())->GetMaterial(*id, material);
  ASSERT_TRUE(material && material->GetTexture());
  int w = 0, h = 0;
  material->GetTexture()->GetImage()->GetSize(w, h);
  EXPECT_EQ(kBaseHeight * 10, h);  // ceil(15 / 1.5)
  EXPECT_EQ(kBaseHeight * 9, MarkedRows(*material->GetTexture()->GetImage()));  // 12 of thread: copies 0 to 8
  // A vertex on the far circle of the threaded zone is at v = 1.
  ZOVFace* drill = padfix::NearestFace(padfix::BodyOut(drilled), ZOVMathPoint(24.25, 20, 10));
  float bottom[3] = {24.25f, 20.0f, 5.0f}, uv[3];
  material->GetMappingOperator()->ComputeTextureCoordinates(bottom, 1, nullptr, 0, 0, 0, uv, drill);
  EXPECT_NEAR(1.0, uv[1], 1e-4);

  // Threading off: the next build takes the effect away, and nothing more can be made or reset.
  H(drilled)->SetThreadType(0);
  ASSERT_EQ("", UpdateKey(drilled));
  EXPECT_EQ(0, ZOVIRmaPartEffects_var(bag.get())->GetEffectCount());
  shown.RemoveAll();
  bag->ListFacesOfEffect(id->ToText(), shown);
  EXPECT_EQ(0, shown.Size());
  EXPECT_EQ(0, Created(drilled));
  EXPECT_EQ(E_FAIL, ComputeThreadTapTextureEffect(drilled));
  EXPECT_EQ(E_FAIL, ResetThreadTapTextureEffect(drilled));
  EXPECT_EQ(0, ZOVPrtThreadGraphicCond(drilled.get()));
  EXPECT_EQ(1, ZOVPrtThreadGraphicCond(Tap(20, 0).get()));
}

TEST_F(ThreadTexture, TheRestoreRemakesAnOutOfDateMaterialOnly) {
  ZOVISpecObject_var thread = Tap(20, 0);
  ZOVIRmaComputeEffectGraphicMaterial_var restore(thread.get());
  ASSERT_TRUE(restore != NULL_var);
  EXPECT_EQ(E_FAIL, restore->ComputeEffectGraphicMaterial());  // up to date: nothing redone
  Material(thread)->SetTexture(nullptr);
  EXPECT_EQ(S_OK, restore->ComputeEffectGraphicMaterial());
  ASSERT_TRUE(Material(thread) && Material(thread)->GetTexture());
  EXPECT_EQ(1, Effects()->GetEffectCount());
  ZOVSysSetBatchMode(2);
  Material(thread)->SetTexture(nullptr);
  EXPECT_EQ(S_OK, restore->ComputeEffectGraphicMaterial());  // without display: left as it is
  EXPECT_TRUE(Material(thread)->GetTexture() == nullptr);
  ZOVSysSetBatchMode(0);
  ZOVSetPrtSwitch(ZOVSwitch_prt_thread_symbolic_view, 0);
  EXPECT_TRUE(ZOVIRmaComputeEffectGraphicMaterial_var(thread.get()) == NULL_var);
}

TEST_F(ThreadTexture, TheThreadStandardAnswersForThreadsAndHoles) {
  ZOVISpecObject_var tap = Tap(20, 12);
  ZOVIPrtThreadStandard_var standard(tap.get());
  ASSERT_TRUE(standard != NULL_var);
  int threaded = -2, type = -2;
  double diameter = 0, depth = 0, pitch = 0;
  EXPECT_EQ(S_OK, standard->IsElementThreaded(threaded));
  standard->GetType(type);
  standard->GetThreadDiameter(diameter);
  standard->GetThreadDepth(depth);
  standard->GetThreadPitch(pitch);
  EXPECT_EQ(1, threaded);
  EXPECT_EQ(1, type);
  EXPECT_DOUBLE_EQ(10, diameter);
  EXPECT_DOUBLE_EQ(12, depth);
  EXPECT_DOUBLE_EQ(1.5, pitch);
  ZOVIVogParm_var parm;
  standard->GetThreadPitch(parm);
  EXPECT_TRUE(parm != NULL_var);

  ZOVIPrtThreadStandard_var plain(hole.get());
  ASSERT_TRUE(plain != NULL_var);
  plain->IsElementThreaded(threaded);
  plain->GetType(type);
  EXPECT_EQ(0, threaded);
  EXPECT_EQ(1, type);
  const ZOVUuid id = ZOVUuid::Generate();
  EXPECT_EQ(S_OK, plain->SetUuid(&id));
  std::unique_ptr<ZOVUuid> back(plain->GetUuid());
  ASSERT_TRUE(back);
  EXPECT_TRUE(*back == id);
  EXPECT_EQ(S_OK, plain->ResetUuid());
  EXPECT_TRUE(plain->GetUuid() == nullptr);
}

TEST_F(ThreadTexture, ThePartHearsOfTheMaterialAndTheThreadOfItsRedraw) {
  ZOVISpecObject_var thread = Tap(20, 0);
  gHeard.clear();
  gListening = true;
  ASSERT_EQ(S_OK, ComputeThreadTapTextureEffect(thread));
  ZOVGraphicMaterial* material = Material(thread);
  // A new effect: the part is told of its material, then the thread asks for a redraw. The old
  // effect's removal comes first, with its own redraw.
  ASSERT_GE(gHeard.size(), 2u);
  const Heard& changed = gHeard[gHeard.size() - 2];
  const Heard& redraw = gHeard.back();
  EXPECT_EQ(ZOVModelNotification::ModifyVisMaterial, changed.kind);
  EXPECT_EQ(material, changed.material);
  EXPECT_EQ(1, changed.flag);
  EXPECT_EQ(ZOVModelNotification::Modify, redraw.kind);
  EXPECT_EQ(thread->GetImpl(), redraw.object);
  EXPECT_TRUE(redraw.baseInterface);
  EXPECT_EQ(1, redraw.flag);
  gHeard.clear();
  ASSERT_EQ(S_OK, ResetThreadTapTextureEffect(thread));
  ASSERT_EQ(1u, gHeard.size());
  EXPECT_EQ(ZOVModelNotification::Modify, gHeard[0].kind);
  EXPECT_EQ(thread->GetImpl(), gHeard[0].object);
  gListening = false;
  gHeard.clear();
}

TEST(ThreadStandardFiles, TheHostsFilesComeFirstElseTheEnvironmentsDirectories) {
  TempDir root;
  const std::string r = root.path;
  for (const char* d : {"a", "a/thread", "standard/thread", "b/thread", "empty"})
    std::filesystem::create_directories(r + "/" + d);
  std::ofstream(r + "/a/ISO.xml") << "x";
  std::ofstream(r + "/a/thread/A.xml") << "x";
  std::ofstream(r + "/standard/thread/S.xml") << "x";
  std::ofstream(r + "/b/thread/.hidden") << "x";
  const struct Case {
    const char* name;
    std::string defaults, user;
    std::vector<std::string> names;
  } cases[] = {
      {"one directory: its thread folder", r + "/a", "", {"A"}},
      {"a list: plain pieces themselves, standard pieces while nothing was found", r + "/a;" + r + "/standard;" + r + "/b",
       "", {"ISO", "thread", "thread"}},
      {"a list starting empty", r + "/empty;" + r + "/standard", "", {"S"}},
      {"the user's list: every thread folder", "", r + "/a;" + r + "/b", {"A", ".hidden"}},
      {"a directory climbing out with \"..\" is not read", r + "/b/../a", "", {}},
  };
  HolePart part(10);
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ZOVIPrtThreadStandard_var standard(hole.get());
  ASSERT_TRUE(standard != NULL_var);
  ZOVStdServices::SetStandardDirectory((r + "/empty").c_str());  // the host lists nothing
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVSetEnvOverride("ZOVDefaultCollectionStandard", c.defaults.c_str(), c.defaults.empty() ? 0 : 1);
    ZOVSetEnvOverride("ZOVCollectionStandard", c.user.c_str(), c.user.empty() ? 0 : 1);
    ZOVListValZOVUnicodeString files, paths, names;
    EXPECT_EQ(E_FAIL, standard->GetListOfStandardFiles(files, paths, names));
    std::vector<std::string> got;
    for (int i = 1; i <= names.Size(); ++i) got.push_back(names[i].str());
    EXPECT_EQ(c.names, got);
    ASSERT_EQ(files.Size(), paths.Size());
  }
  ZOVStdServices::SetStandardDirectory(nullptr);
  ZOVListValZOVUnicodeString files, paths, names;
  standard->GetListOfStandardFiles(files, paths, names);
  EXPECT_GE(files.Size(), 2);  // the shipped thread standards
  // Each host file has its path at its position: callers index the paths by the names.
  ASSERT_EQ(files.Size(), paths.Size());
  for (int i = 1; i <= paths.Size(); ++i) {
    EXPECT_TRUE(std::filesystem::is_regular_file(paths[i].str())) << paths[i].str();
    EXPECT_EQ("/" + files[i].str(), paths[i].str().substr(paths[i].str().rfind('/')));
  }
  ZOVClearEnvOverrides();
}

}  // namespace

namespace {

// A threaded hole Ø8.5, 15 deep (thread Ø10), and one copy of it, by a circular pattern or
// a mirror; the copy's placement as a point map.
struct CopiedThreadedHole {
  enum Kind { HalfTurnAboutAParallelAxis, QuarterTurnAboutASecantAxis, MirrorAcrossAPlane };
  explicit CopiedThreadedHole(Kind iKind) : kind(iKind) {
    // A cube for the quarter-turn, whose copy enters the block's side; a plate otherwise.
    const bool cube = iKind == QuarterTurnAboutASecantAxis;
    part.reset(new HolePart(40, cube ? 0.0 : 20.0));
    top = cube ? 40.0 : 20.0;
    x = cube ? 20.0 : 30.0;
    hole = part->Hole(x, 20, 0, 8.5, 15);
    H(hole)->SetThreadType(1);
    H(hole)->SetThreadDiameter(10);
    H(hole)->SetThreadPitch(1.5);
    H(hole)->SetThreadDepth(12);
    EXPECT_EQ("", UpdateKey(hole));
    ZOVISketchFactory_var sketches(static_cast<ZOVIContainer*>(part->Container()));
    ZOVISketch_var datum;
    if (iKind == HalfTurnAboutAParallelAxis)  // the plane's normal: the vertical line through (20, 20)
      datum = sketches->CreateSketch(ZOVMathPoint(20, 20, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0), 1);
    else if (iKind == QuarterTurnAboutASecantAxis)  // the line along y through (20, y, 20)
      datum = sketches->CreateSketch(ZOVMathPoint(20, 0, 20), ZOVMathVector(0, 0, 1), ZOVMathVector(1, 0, 0), 1);
    else  // the plane x = 40, a face of the block
      datum = sketches->CreateSketch(ZOVMathPoint(40, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), 1);
    ZOVISpecObject_var plane;
    EXPECT_EQ(S_OK, datum->GetPlaneElement(plane));
    if (iKind == MirrorAcrossAPlane) {
      copy = part->PartFactory()->CreateMirror(plane);  // the body
      placement = ZOVMathTransformation::Mirror(ZOVMathPlane(ZOVMathPoint(40, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1)));
    } else {
      const double step = iKind == HalfTurnAboutAParallelAxis ? 180 : 90;
      copy = part->PartFactory()->CreateCircPatt(hole, plane, ZOVISpecObject_var(), true, 1, 2, 0, step, 1, 1, 0, true);
    }
    EXPECT_TRUE(copy != NULL_var);
    std::string diagnostic;
    EXPECT_EQ("", UpdateKey(copy, &diagnostic)) << diagnostic;
    if (iKind != MirrorAcrossAPlane) {
      ZOVListPtrZOVMathTransformation list;
      ZOVIPattern_var(copy.get())->GetListOfTransformations(list);
      EXPECT_EQ(1, list.Size());
      if (list.Size() > 0) placement = *list[1];
      for (ZOVMathTransformation* t : list) delete t;
    }
  }
  // A point of the hole's wall at an angle about its axis, a depth below the top.
  ZOVMathPoint Wall(double iAngle, double iDepth) const {
    return ZOVMathPoint(x + 4.25 * std::cos(iAngle), 20 + 4.25 * std::sin(iAngle), top - iDepth);
  }
  Kind kind;
  std::unique_ptr<HolePart> part;
  double top = 0.0, x = 0.0;
  ZOVISpecObject_var hole, copy;
  ZOVMathTransformation placement;
};

}  // namespace

// A copy of a threaded hole shows the hole's texture laid as on the hole: a point of the copy gets
// the (u, v) of the hole's point it was copied from (u mirrored for a mirror's copy).
TEST_F(ThreadTexture, ACopiedThreadedHoleIsMappedAsTheHoleItCopies) {
  struct Case {
    CopiedThreadedHole::Kind kind;
    const char* name;
  };
  const Case cases[] = {{CopiedThreadedHole::HalfTurnAboutAParallelAxis, "circular, half-turn about a parallel axis"},
                        {CopiedThreadedHole::QuarterTurnAboutASecantAxis, "circular, quarter-turn about a secant axis"},
                        {CopiedThreadedHole::MirrorAcrossAPlane, "mirror"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CopiedThreadedHole f(c.kind);
    ZOVIMmiRBag_var bag;
    ZOVMmlDefaultVisProperties::GetOrCreateRenderingBag(f.part->block.get(), bag);
    std::unique_ptr<ZOVUuid> id = Id(f.hole);
    ASSERT_TRUE(id);
    ZOVGraphicMaterial* material = nullptr;
    ZOVIRmaPartEffects_var(bag.get())->GetMaterial(*id, material);
    ASSERT_TRUE(material && material->GetMappingOperator());
    ZOVMappingOperator* mapping = material->GetMappingOperator();
    // The walls: cylinders Ø8.5 about the hole's axis and about the one the placement takes it to.
    auto WallAbout = [](ZOVBody* iBody, const ZOVMathPoint& iOnAxis) -> ZOVFace* {
      for (int i = 1; iBody && i <= iBody->GetNbCells(2); ++i) {
        auto* face = static_cast<ZOVFace*>(iBody->GetCell(2, i));
        auto* cylinder = dynamic_cast<ZOVCylinder*>(face->GetSurface());
        if (!cylinder || std::fabs(cylinder->GetRadius() - 4.25) > 1e-6) continue;
        const ZOVMathAxis axis = cylinder->GetAxis();
        if (Distance(iOnAxis, ZOVMathLine(axis.GetOrigin(), axis.GetThirdDirection())) < 1e-6) return face;
      }
      return nullptr;
    };
    ZOVFace* own = WallAbout(padfix::BodyOut(f.hole), ZOVMathPoint(f.x, 20, f.top - 7.5));
    ZOVFace* copied = WallAbout(padfix::BodyOut(f.copy), f.placement * ZOVMathPoint(f.x, 20, f.top - 7.5));
    // The hole's wall as the copying feature's result holds it: laid as the hole's own.
    ZOVFace* ownThere = WallAbout(padfix::BodyOut(f.copy), ZOVMathPoint(f.x, 20, f.top - 7.5));
    ASSERT_TRUE(own && copied && ownThere);
    ASSERT_NE(own->GetPersistentTag(), copied->GetPersistentTag());
    auto UV = [&](const ZOVMathPoint& iPoint, ZOVFace* iFace, float& oU, float& oV) {
      float p[3] = {(float)iPoint.GetX(), (float)iPoint.GetY(), (float)iPoint.GetZ()}, uv[3] = {-1, -1, -1};
      mapping->ComputeTextureCoordinates(p, 1, nullptr, 0, 0, 0, uv, iFace);
      oU = uv[0];
      oV = uv[1];
    };
    float lowest = 1.0f, highest = 0.0f;
    for (double angle : {0.3, 1.4, 2.9, 4.0, 5.5})
      for (double depth : {0.0, 4.5, 12.0}) {
        SCOPED_TRACE(std::to_string(angle) + " at depth " + std::to_string(depth));
        float u = 0, v = 0, cu = 0, cv = 0, ou = 0, ov = 0;
        UV(f.Wall(angle, depth), own, u, v);
        UV(f.Wall(angle, depth), ownThere, ou, ov);
        EXPECT_NEAR(u, ou, 1e-6);
        EXPECT_NEAR(v, ov, 1e-6);
        UV(f.placement * f.Wall(angle, depth), copied, cu, cv);
        EXPECT_NEAR(depth / 15.0, v, 1e-4);  // over the hole's depth
        EXPECT_NEAR(v, cv, 1e-4);
        // A mirror turns the picture over with the geometry: u runs the other way round.
        EXPECT_NEAR(c.kind == CopiedThreadedHole::MirrorAcrossAPlane ? 1.0f - u : u, cu, 1e-4);
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
      }
    EXPECT_GT(highest - lowest, 0.5f);  // the points go round the hole
  }
}

// A mirror works on copies of what it lists: a copy of a threaded hole starts with the hole's
// texture identifier, and must not take the hole's effect away when it is built. The hole keeps its
// material through every update, as it does under a mirror of the whole body; a listed copy shows
// an effect of its own, replaced (not piled up) when the mirror is built again.
TEST_F(ThreadTexture, AMirrorOfAThreadedHoleLeavesTheHoleItsTexture) {
  for (bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "the hole listed" : "the whole body");
    part.reset(new HolePart(40, 20));
    hole = part->Hole(30, 20, 0, 8.5, 15);
    H(hole)->SetThreadType(1);
    H(hole)->SetThreadDiameter(10);
    H(hole)->SetThreadPitch(1.5);
    H(hole)->SetThreadDepth(12);
    ASSERT_EQ("", UpdateKey(hole));
    std::unique_ptr<ZOVUuid> id = Id(hole);
    ASSERT_TRUE(id && Material(hole));
    // The plane x = 20 puts a listed copy at x = 10, in the block; the body's copy lies beyond x = 40.
    ZOVISketchFactory_var sketches(static_cast<ZOVIContainer*>(part->Container()));
    ZOVISketch_var datum = sketches->CreateSketch(ZOVMathPoint(listed ? 20 : 40, 0, 0), ZOVMathVector(0, 1, 0),
                                                  ZOVMathVector(0, 0, 1), 1);
    ZOVISpecObject_var plane;
    ASSERT_EQ(S_OK, datum->GetPlaneElement(plane));
    ZOVListValZOVISpecObject_var elements;
    elements.Append(hole);
    ZOVISpecObject_var mirror =
        listed ? part->PartFactory()->CreateMirror(plane, elements) : part->PartFactory()->CreateMirror(plane);
    ASSERT_TRUE(mirror != NULL_var);
    std::unique_ptr<ZOVUuid> before;
    for (int pass = 1; pass <= 2; ++pass) {
      SCOPED_TRACE(pass == 1 ? "built" : "built again");
      if (pass == 2) H(hole)->SetThreadDepth(10);
      std::string diagnostic;
      ASSERT_EQ("", UpdateKey(mirror, &diagnostic)) << diagnostic;
      EXPECT_NEAR(listed ? 32000.0 - 2 * 15 * 4.25 * 4.25 * kPi : 2 * (32000.0 - 15 * 4.25 * 4.25 * kPi),
                  padfix::Volume(padfix::BodyOut(mirror)), 1e-3);
      // The hole's material stays (the same identifier while the hole is not rebuilt; its rebuild
      // gives it a fresh one).
      std::unique_ptr<ZOVUuid> now = Id(hole);
      ASSERT_TRUE(now);
      EXPECT_EQ(pass == 1, *now == *id);
      ZOVGraphicMaterial* material = Material(hole);
      ASSERT_TRUE(material && material->GetMappingOperator());
      if (!listed) continue;
      ZOVListValZOVISpecObject_var chain = ZOVPrtGenerToolServices::Chain(ZOVPrtGenerToolServices::GetGenerTool(mirror));
      ZOVISpecObject_var copy;
      for (const ZOVISpecObject_var& c : chain)
        if (ZOVINewHole_var(c.get())) copy = c;
      ASSERT_TRUE(copy != NULL_var);
      std::unique_ptr<ZOVUuid> own = Id(copy);
      ASSERT_TRUE(own);
      EXPECT_FALSE(*own == *now);
      EXPECT_NE(nullptr, Material(copy));
      if (before) {
        EXPECT_FALSE(*own == *before);
        ZOVGraphicMaterial* gone = nullptr;
        Effects()->GetMaterial(*before, gone);
        EXPECT_EQ(nullptr, gone);  // the copy's former effect went with its rebuild
      }
      before = std::move(own);
    }
  }
}
