// The circular pattern's feature object: its attributes, its axis, its grid of instance vectors
// and turns, and its build (inputs checked, then the engine's replication of the item).
//
// The anchor point is the centre of the box of the item's own shape. A copy turned with its place
// turns by the whole angle that places it, AngleXY and the stagger step included, so that it stays
// a rigid rotation of the item about the axis.
#include <cmath>
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVElementarySurface.h"
#include "ZOVICircPatt.h"
#include "ZOVIMfBRep.h"
#include "ZOVIUpdateError.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVIOrientation.h"
#include "ZOVIPrtCircPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtToPattern.h"
#include "ZOVJubQelLevelServices.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathBox.h"
#include "ZOVMfProcReport.h"
#include "ZOVPlane.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtPatternNames.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternItemEdit.h"
#include "ZOVPrtPatternRestoreServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVISpecAttribute.h"
#include "ZOVTopology.h"

namespace {

const double kDegree = 3.14159265358979323846 / 180.0;

}  // namespace

class ZOVPrtCircPatt : public ZOVPrtPatternBase {
  ZOVDeclareClass;

 public:
  const char* DefaultsPrefix() override { return StrCircPatt; }
  ZOVISpecAttrKey* ListSpecKey() override { return ZOVKeySetPym::GetKeyCircPatternListSpec(); }
  ZOVPrtCircPatt() = default;
  ~ZOVPrtCircPatt() override = default;

  int Build() override;
  int BuildShape() override { return Build(); }

  ZOVMathGridOfVectors* GetTransfo() override;
  int GetRotation(ZOVMathTransformation& ioRotation, int i, int j) override;
  ZOVISpecObject_var GetItem() override { return ZOVPrtPatternBase::GetItem(); }
  HRESULT ModifyItem(const ZOVISpecObject_var& iItem) {
    return ZOVPrtPatternItemEdit::ModifyItem(*this, iItem, ZOVPrtPatternItemEdit::Circular);
  }
  void SetItemList(const ZOVListValZOVISpecObject_var& iFeatures) {
    ZOVPrtPatternItemEdit::SetItemList(*this, iFeatures, ZOVPrtPatternItemEdit::Circular);
  }
  ZOVISpecObject_var GetSite() { return ZOVPrtPatternBase::GetSite(); }
  void GetItemList(ZOVListValZOVISpecObject_var& ioItems) { GetGridItemList(ioItems); }

  // --- ZOVIPattern, ZOVIPrtPattern: crowns first, angular places second.
  HRESULT GetNumberOfInstances(int& oCount1, int& oCount2) override {
    oCount1 = GetRadialNumber();
    oCount2 = GetAngularNumber();
    return 0;
  }
  int LinearNumber(int i, int j) override { return GridNumber(i, j, GetRadialNumber(), ReferencePlace()); }
  void LinearToPlaneIdentification(int n, int& oI, int& oJ) override {
    GridPlace(n, GetRadialNumber(), ReferencePlace(), oI, oJ);
  }
  int ReferencePlace() { return (GetAngularPosition() - 1) * GetRadialNumber() + GetRadialPosition() - 1; }

  // --- ZOVICircPatt
  bool ComputeAxis(ZOVMathLine& oAxis);
  // 1 with the centre of the circle bounding the face a functional face reference selects (its
  // first boundary edge a circle), else 0.
  unsigned char GetCircularFaceCenter(ZOVISpecObject_var& iElement, ZOVMathPoint& oCenter);
  ZOVMathPoint GetRotationCenter();
  // The pattern's in-plane directions R1 and R2: from U and W turned by AngleXY about the axis
  // ((1, 0, 0) and (0, 1, 0) without axis or anchor).
  ZOVMathVector GetFirstDirection();
  ZOVMathVector GetSecondDirection();
  ZOVISpecObject_var GetDirection() { return GetHeldObject(Access(), ZOVKeySetPym::GetKeyCircPatternDirection()); }
  void SetDirection(const ZOVISpecObject_var& iDirection) {
    SetReference(ZOVKeySetPym::GetKeyCircPatternDirection(), iDirection);
  }
  bool GetAxialSens() { return HeldBoolean(ZOVKeySetPym::GetKeyCircPatternAxialSens()); }
  void SetAxialSens(bool iSens) { SetHeldBoolean(ZOVKeySetPym::GetKeyCircPatternAxialSens(), iSens); }
  int GetRadialNumber() { return RequiredInteger(ZOVKeySetPym::GetKeyCircPatternRadialNumber()); }
  int GetAngularNumber() { return RequiredInteger(ZOVKeySetPym::GetKeyCircPatternAngularNumber()); }
  double GetRadialStep() { return HeldReal(ZOVKeySetPym::GetKeyCircPatternRadialStep()); }
  double GetAngularStep() { return HeldReal(ZOVKeySetPym::GetKeyCircPatternAngularStep()); }
  int GetRadialPosition() { return HeldInteger(ZOVKeySetPym::GetKeyCircPatternRadialPosition()); }
  int GetAngularPosition() { return HeldInteger(ZOVKeySetPym::GetKeyCircPatternAngularPosition()); }
  double GetAngleXY() { return HeldReal(ZOVKeySetPym::GetKeyCircPatternAngleXY()); }
  void GetRadialNumberParm(ZOVISpecObject_var& o) { o = Held(ZOVKeySetPym::GetKeyCircPatternRadialNumber()); }
  void GetAngularNumberParm(ZOVISpecObject_var& o) { o = Held(ZOVKeySetPym::GetKeyCircPatternAngularNumber()); }
  void GetRadialStepParm(ZOVISpecObject_var& o) { o = Held(ZOVKeySetPym::GetKeyCircPatternRadialStep()); }
  void GetAngularStepParm(ZOVISpecObject_var& o) { o = Held(ZOVKeySetPym::GetKeyCircPatternAngularStep()); }
  void GetRadialPositionParm(ZOVISpecObject_var& o) { o = Held(ZOVKeySetPym::GetKeyCircPatternRadialPosition()); }
  void GetAngularPositionParm(ZOVISpecObject_var& o) { o = Held(ZOVKeySetPym::GetKeyCircPatternAngularPosition()); }
  void GetAngleXYParm(ZOVISpecObject_var& o) { o = Held(ZOVKeySetPym::GetKeyCircPatternAngleXY()); }
  bool GetInstanceRotation() { return HeldBoolean(ZOVKeySetPym::GetKeyCircPatternInstanceRotation()); }
  void SetInstanceRotation(bool iOn) { SetHeldBoolean(ZOVKeySetPym::GetKeyCircPatternInstanceRotation(), iOn); }
  bool GetCompleteCrown() { return HeldBoolean(ZOVKeySetPym::GetKeyCircPatternCompleteCrown()); }
  void SetCompleteCrown(bool iOn) { SetHeldBoolean(ZOVKeySetPym::GetKeyCircPatternCompleteCrown(), iOn); }
  // The angular mode written where it exists; the complete-crown flag then equals (mode 3), written
  // only when it changes.
  void SetFirstSpacingMode(int iMode) {
    SetSpacingMode("Combo1", iMode);
    if (GetCompleteCrown() != (iMode == 3)) SetCompleteCrown(iMode == 3);
  }

  void GetReferenceDirection(ZOVMathDirection& ioDirection);
  void SetReferenceDirection(const ZOVMathDirection& iDirection);
  ZOVISpecObject_var GetOriginPoint() { return Held(ZOVKeySetPym::GetKeyCircPatternOriginPoint()); }
  void SetOriginPoint(const ZOVISpecObject_var& iPoint) {
    SetReference(ZOVKeySetPym::GetKeyCircPatternOriginPoint(), iPoint);
  }
  double GetRadialLength() { return HeldReal(ZOVKeySetPym::GetKeyCircPatternRadialLength()); }
  double GetAngularLength() { return HeldReal(ZOVKeySetPym::GetKeyCircPatternAngularLength()); }
  ZOVIVogParm_var GetRadialLengthParm() {
    return ZOVIVogParm_var(Held(ZOVKeySetPym::GetKeyCircPatternRadialLength()).get());
  }
  ZOVIVogParm_var GetAngularLengthParm() {
    return ZOVIVogParm_var(Held(ZOVKeySetPym::GetKeyCircPatternAngularLength()).get());
  }

  // --- staggered crowns: none while the session is compatible with JubQel Wyx (the step reads 0,
  // the choice and the stagger pattern E_FAIL, out arguments unchanged).
  ZOVIVogParm_var GetStaggerStepParm() {
    return ZOVIVogParm_var(Held(ZOVKeySetPym::GetKeyCircPatternStaggerStep()).get());
  }
  double GetStaggerStep() {
    if (ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx()) return 0.0;
    return HeldReal(ZOVKeySetPym::GetKeyCircPatternStaggerStep());
  }
  HRESULT GetStaggerPatt(int& oPattern) {
    if (ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx()) return E_FAIL;
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCircPatternStaggerPatt();
    if (!access) return E_FAIL;
    if (access->TestAttributeValue(key)) oPattern = access->GetInteger(key);
    return S_OK;
  }
  HRESULT SetStaggerPatt(int iPattern) {
    if (ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx()) return E_FAIL;
    return SetAttributeInteger(Access(), ZOVKeySetPym::GetKeyCircPatternStaggerPatt(), iPattern);
  }
  HRESULT GetStaggerChoice(unsigned char& oOn) {
    if (ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx()) return E_FAIL;
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCircPatternStaggerChoice();
    if (access) oOn = access->TestAttributeValue(key) && access->GetBoolean(key) ? 1 : 0;
    return S_OK;
  }
  HRESULT SetStaggerChoice(unsigned char iOn) {
    if (ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx()) return E_FAIL;
    ZOVISpecAttrAccess_var access = Access();
    return access ? access->SetBoolean(ZOVKeySetPym::GetKeyCircPatternStaggerChoice(), iOn ? 1 : 0) : E_FAIL;
  }
  HRESULT GetStaggerHalf(int& oOn) {
    return patternrestore::GetTie(GetSpecObject().get(), ZOVSwitch_prt_pattern_stagger_half,
                                  ZOVKeySetPym::GetKeyCircPatternStaggerHalf(),
                                  ZOVKeySetPym::GetKeyCircPatternStaggerStep(), oOn);
  }
  HRESULT SetStaggerHalf(int iOn) {
    return patternrestore::SetTie(GetSpecObject().get(), ZOVSwitch_prt_pattern_stagger_half,
                                  ZOVKeySetPym::GetKeyCircPatternStaggerHalf(),
                                  ZOVKeySetPym::GetKeyCircPatternAngularStep(),
                                  ZOVKeySetPym::GetKeyCircPatternStaggerStep(), 0.5, iOn);
  }
  HRESULT SetStaggerStepParm(const ZOVIVogParm_var& iParm) {
    ZOVISpecAttrAccess_var access = Access();
    if (!iParm || !access) return E_FAIL;
    return access->SetSpecObject(ZOVKeySetPym::GetKeyCircPatternStaggerStep(), iParm.get(), 0);
  }

  // The spacing-mode attributes "Combo1" and "Combo2" removed, those that exist. Reached by no
  // interface.
  void RemoveSpacingModes() {
    ZOVISpecObject_var spec = GetSpecObject();
    if (!spec) return;
    for (const char* name : {"Combo1", "Combo2"})
      if (spec->GetAttribute(ZOVUnicodeString(name))) spec->RemoveAttribute(ZOVUnicodeString(name));
  }

  // --- ZOVIPrtCircPattern: the instance angular spacings of mode 4.
  HRESULT GetInstanceSpacing(int k, double& oAngle) {
    ZOVIParmAsStored_var stored(GetInstanceSpacingParm(k).get());
    if (stored) oAngle = stored->ValueStored();
    return S_OK;
  }
  ZOVISpecObject_var GetInstanceSpacingParm(int k) { return SpacingParmAt(SpacingKey(), k); }
  HRESULT SetInstanceSpacing(int k, double iAngle) {
    ZOVIParmAsStored_var stored(GetInstanceSpacingParm(k).get());
    if (stored) stored->ValuateStored(iAngle);
    return S_OK;
  }
  HRESULT AddInstanceSpacing(int n) {
    AddSpacings(SpacingKey(), n, false);
    return S_OK;
  }
  HRESULT FindInstanceSpacing(const ZOVISpecObject_var& iParm, int& oK) {
    oK = FindSpacing(SpacingKey(), iParm);
    return oK > 0 ? S_OK : E_FAIL;
  }
  HRESULT GetInstanceSpacingCount(int& oCount) {
    oCount = SpacingCount(SpacingKey());
    return S_OK;
  }
  HRESULT RemoveInstanceSpacing(int k) {
    RemoveSpacing(SpacingKey(), k);
    return S_OK;
  }
  HRESULT GetInstanceSpacingList(ZOVListValZOVISpecObject_var& ioList) override {
    ioList.RemoveAll();
    ListSpacings(SpacingKey(), ioList);
    return S_OK;
  }

 private:
  ZOVISpecObject_var Held(ZOVISpecAttrKey* iKey) { return GetHeldObject(Access(), iKey); }
  static ZOVISpecAttrKey* SpacingKey() { return ZOVKeySetPym::GetKeyCircPatternInstanceAngularSpacingList(); }
  // The angle (degrees) of angular place j from the item's: in mode 4 the spacings 1 to j + 1.
  double PlaceAngle(int j) {
    return GetFirstSpacingMode() == 4 ? SpacingSum(SpacingKey(), 1, j + 1) : (j - (GetAngularPosition() - 1)) * Step();
  }
  // The angle between two places: a complete crown shares the turn between its places.
  double Step() {
    const int n = GetAngularNumber();
    return GetCompleteCrown() && n > 0 ? 360.0 / n : GetAngularStep();
  }
  bool Anchor(ZOVMathPoint& oAnchor) {
    oAnchor = GetAnchorPoint();
    return true;
  }
  void RefuseAxisElement(const ZOVISpecObject_var& iElement);
  // The pattern's frame about its axis: the anchor, the axis direction d, U towards the anchor and
  // W across it, the anchor's distance r and offset from the axis, R1 and R2 turned by AngleXY.
  struct Frame {
    ZOVMathPoint anchor;
    ZOVMathVector d, u, w, across, r1, r2;
    double r = 0;
  };
  bool GetFrame(Frame& oFrame);
  bool _inBuild = false;  // from the axis to the end of the shape build

  // The places of the grid: staggered (under the switch, when chosen) the item stands at (0, 0) and
  // the odd crowns are turned further by the stagger step, against a negative angular step; else
  // the item stands at (RadialPosition, AngularPosition).
  struct Places {
    bool staggered = false;
    double shift = 0;  // degrees
    int pr = 1, pa = 1;
    bool IsItem(int i, int j) const { return staggered ? i == 0 && j == 0 : i == pr - 1 && j == pa - 1; }
    int Crown(int i) const { return staggered ? i : i - (pr - 1); }  // counted from the item's
  };
  Places GetPlaces() {
    Places p;
    unsigned char chosen = 0;
    if (ZOVPrtSwitch(ZOVSwitch_prt_pattern_stagger)) GetStaggerChoice(chosen);
    p.staggered = chosen != 0;
    if (p.staggered) {
      p.shift = Step() < 0 ? -GetStaggerStep() : GetStaggerStep();
    } else {
      p.pr = GetRadialPosition();
      p.pa = GetAngularPosition();
    }
    return p;
  }
  // The angle (degrees) of place (i, j) from R1.
  double PlaceAngle(const Places& iPlaces, int i, int j) {
    if (!iPlaces.staggered) return PlaceAngle(j);
    return j * Step() + (i % 2 == 1 ? iPlaces.shift : 0.0);
  }
};

ZOVImplementClass(ZOVPrtCircPatt, DataExtension, ZOVBaseUnknown, "CircPattern");
ZOVImplementTIE(ZOVICircPatt, ZOVPrtCircPatt);
ZOVImplementTIE(ZOVIPrtPatternObj, ZOVPrtCircPatt);
ZOVImplementTIE(ZOVIPrtCircPattern, ZOVPrtCircPatt);
ZOVImplementTIE(ZOVIPrtToPattern, ZOVPrtCircPatt);

namespace {
// The axis of a cylindrical or conical face a reference selects, turned towards iReference; false
// for any other element.
bool SurfaceAxis(const ZOVISpecObject_var& iElement, const ZOVMathDirection& iReference, ZOVMathLine& oAxis) {
  if (!ZOVIMfBRep_var(iElement.get())) return false;
  ZOVListPtrZOVCell cells;
  if (FAILED(ZOVBRepDecode(iElement.get(), nullptr, cells))) return false;
  bool found = false;
  auto* face = cells.Size() ? dynamic_cast<ZOVFace*>(cells[1]) : nullptr;
  if (auto* surface = face ? dynamic_cast<ZOVElementarySurface*>(face->GetSurface()) : nullptr) {
    const ZOVMathAxis axis = surface->GetAxis();
    ZOVMathVector d = axis.GetThirdDirection();
    if (d * iReference < 0) d = -d;
    oAxis = ZOVMathLine(axis.GetOrigin(), d);
    found = true;
  }
  for (ZOVCell* c : cells) c->Release();
  return found;
}
}  // namespace

void ZOVPrtCircPatt::GetReferenceDirection(ZOVMathDirection& ioDirection) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttribute_var dir = spec ? spec->GetAttribute("Dir") : ZOVISpecAttribute_var();
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = dir && access ? access->GetAttrKey("Dir") : nullptr;
  if (!key || access->GetListSize(key) < 3) return;
  // The three coordinates read, then made a unit direction once.
  ioDirection = ZOVMathDirection(Unit(ZOVMathVector(access->GetDouble(key, 1), access->GetDouble(key, 2),
                                                    access->GetDouble(key, 3))));
}

void ZOVPrtCircPatt::SetReferenceDirection(const ZOVMathDirection& iDirection) {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return;
  if (!spec->GetAttribute("Dir")) spec->AddAttribute("Dir", tk_list, tk_double, 0);
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = access ? access->GetAttrKey("Dir") : nullptr;
  if (!key) return;
  // The three coordinates replace those held.
  while (access->GetListSize(key) > 0) access->RemovePosition(key, access->GetListSize(key));
  access->SetDouble(key, iDirection.GetX(), 0);
  access->SetDouble(key, iDirection.GetY(), 0);
  access->SetDouble(key, iDirection.GetZ(), 0);
}

// During a build, a direction element that gives no axis: "PrtPattInp2"; a B-rep reference that is
// no longer valid is named as the feature at fault of an update error set on the pattern.
void ZOVPrtCircPatt::RefuseAxisElement(const ZOVISpecObject_var& iElement) {
  ZOVIMfBRep_var reference(iElement.get());
  if (!reference || reference->IsValid(ZOVISpecObject_var()) != 0) ZOVThrow(new ZOVPrtInputError("PrtPattInp2"));
  ZOVMfErrUpdate* error = ZOVPrtNewUpdateErrorOfKey("PrtPattInp2");
  error->AddSickFeature(iElement.get());
  ZOVPrtThrowUpdateError(GetSpecObject().get(), error);
}

bool ZOVPrtCircPatt::ComputeAxis(ZOVMathLine& oAxis) {
  ZOVISpecObject_var direction = GetDirection();
  if (!direction) return false;
  ZOVMathLine line;
  ZOVMathDirection reference(1, 0, 0);
  GetReferenceDirection(reference);
  if (ZOVPlane_var plane = ZOVPrtGetElementPlane(direction.get())) {
    // The plane's normal as the element is oriented; through the centre of a circular face.
    const ZOVMathPlane p = plane->GetMathPlane();
    ZOVIOrientation_var orientation(direction.get());
    const int o = orientation ? orientation->GetOrientation(ZOVISpecObject_var()) : 1;
    ZOVMathPoint through = p.GetOrigin();
    GetCircularFaceCenter(direction, through);
    line = ZOVMathLine(through, o ? ZOVMathVector(p.GetNormal()) * (double)o : ZOVMathVector(p.GetNormal()));
  } else if (!ZOVPrtGetElementMathLine(direction.get(), line) && !SurfaceAxis(direction, reference, line)) {
    if (_inBuild) RefuseAxisElement(direction);
    return false;
  }
  // An origin point, when given, fixes where the axis passes.
  ZOVMathPoint origin = line.GetOrigin();
  ZOVPrtGetElementPoint(GetOriginPoint().get(), origin);
  const ZOVMathVector d = Unit(line.GetDirection());
  oAxis = ZOVMathLine(origin, GetAxialSens() ? d : -d);
  return true;
}

unsigned char ZOVPrtCircPatt::GetCircularFaceCenter(ZOVISpecObject_var& iElement, ZOVMathPoint& oCenter) {
  ZOVIMfFsur_var reference(iElement.get());
  if (!reference) return 0;
  unsigned char found = 0;
  ZOVListPtrZOVFace faces;
  ZOVTry {
    if (SUCCEEDED(reference->GetFaces(ZOVISpecObject_var(), faces)) && faces.Size() == 1 && faces[1]) {
      ZOVDomain* loop = faces[1]->GetNbDomains() ? faces[1]->GetDomain(1) : nullptr;
      auto* edge = loop && loop->GetNbCells() ? dynamic_cast<ZOVEdge*>(loop->GetCell(1)) : nullptr;
      if (auto* circle = edge ? dynamic_cast<ZOVCircle*>(edge->GetCurve()) : nullptr) {
        oCenter = circle->GetMathCircle().GetCenter();
        found = 1;
      }
    }
  }
  ZOVCatch(ZOVError, error) { error->Flush(); }
  ZOVEndTry;
  for (ZOVFace* f : faces) f->Release();
  return found;
}

bool ZOVPrtCircPatt::GetFrame(Frame& oFrame) {
  ZOVMathLine axis;
  if (!ComputeAxis(axis) || !Anchor(oFrame.anchor)) return false;
  // U towards the anchor, W across, r its distance; about the axis' plane's first direction when
  // the anchor lies on the axis.
  const ZOVMathVector d = axis.GetDirection();
  const ZOVMathVector v = oFrame.anchor - axis.GetOrigin();
  if ((d ^ v).IsNull()) {
    oFrame.w = ZOVMathPlane(axis.GetOrigin(), d).GetFirstDirection();
    oFrame.u = Unit(oFrame.w ^ d);
  } else {
    oFrame.w = Unit(d ^ v);
    oFrame.u = Unit(oFrame.w ^ d);
  }
  oFrame.d = d;
  oFrame.r = oFrame.u * v;
  oFrame.across = v - (v * d) * d;
  const double alpha = GetAngleXY() * kDegree;
  oFrame.r1 = Unit(std::cos(alpha) * oFrame.u + std::sin(alpha) * oFrame.w);
  oFrame.r2 = Unit(std::cos(alpha) * oFrame.w - std::sin(alpha) * oFrame.u);
  return true;
}

ZOVMathVector ZOVPrtCircPatt::GetFirstDirection() {
  Frame f;
  return GetFrame(f) ? f.r1 : ZOVMathVector(1, 0, 0);
}

ZOVMathVector ZOVPrtCircPatt::GetSecondDirection() {
  Frame f;
  return GetFrame(f) ? f.r2 : ZOVMathVector(0, 1, 0);
}

ZOVMathGridOfVectors* ZOVPrtCircPatt::GetTransfo() {
  int nr = 0, na = 0;
  ZOVTry {
    nr = GetRadialNumber();
    na = GetAngularNumber();
  }
  ZOVCatch(ZOVError, err) {
    err->Flush();
    return nullptr;
  }
  ZOVEndTry;
  Frame f;
  if (TooManyPositions(nr, na) || !GetFrame(f)) return nullptr;
  const double radial = GetRadialStep();
  const Places places = GetPlaces();
  std::unique_ptr<ZOVMathGridOfVectors> grid(new ZOVMathGridOfVectors(nr, na));
  for (int i = 0; i < nr; ++i)
    for (int j = 0; j < na; ++j) {
      if (places.IsItem(i, j)) continue;  // the item's own place
      const double rho = f.r + places.Crown(i) * radial;
      const double theta = PlaceAngle(places, i, j) * kDegree;
      grid->SetVector(i, j, rho * (std::cos(theta) * f.r1 + std::sin(theta) * f.r2) - f.across);
    }
  return grid.release();
}

ZOVMathPoint ZOVPrtCircPatt::GetRotationCenter() {
  Frame f;
  return GetFrame(f) ? f.anchor - f.across : ZOVMathPoint(0, 0, 0);
}

int ZOVPrtCircPatt::GetRotation(ZOVMathTransformation& ioRotation, int i, int j) {
  if (!GetInstanceRotation()) return 0;
  ZOVMathLine axis;
  ZOVMathPoint a;
  if (!ComputeAxis(axis) || !Anchor(a)) return 0;
  const Places places = GetPlaces();
  if (places.IsItem(i, j)) return 0;
  const double degrees = PlaceAngle(places, i, j) + GetAngleXY();
  if (degrees == 0) return 0;
  ioRotation = ZOVMathTransformation(ZOVMathLine(a, axis.GetDirection()), degrees * kDegree);
  return 1;
}

int ZOVPrtCircPatt::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  auto body = [&]() {
    if (!GetItem() || !GetDirection()) ZOVThrow(new ZOVPrtPatternInputError("PrtInp1"));
    // In the build, from the axis to the shape: an unusable axis element is refused.
    struct InBuild {
      bool& flag;
      explicit InBuild(bool& iFlag) : flag(iFlag) { flag = true; }
      ~InBuild() { flag = false; }
    } inBuild(_inBuild);
    ZOVMathLine axis;
    ComputeAxis(axis);
    if (ZOVMfErrUpdate* none = CheckInstances()) ZOVThrow(none);
    if (GetIfPatternOfList())
      BuildShapeFromGenerTool();
    else
      BuildShapeOnGrid();
  };
  return EndInactiveBuild(ZOVPrtContextualBuild::Run(this, spec, {0, 1}, body, [](ZOVError* e) { return e; }));
}
