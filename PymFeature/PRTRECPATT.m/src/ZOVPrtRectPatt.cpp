// The rectangular pattern's feature object: its attributes, its grid of instance vectors and its
// build (inputs checked, then the engine's replication of the item).
#include <cmath>
#include <memory>

#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPattSpacing.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtToPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVIOrientation.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVToleranceServices.h"
#include "ZOVIRectPatt.h"
#include "ZOVKeySetPym.h"
#include "ZOVPlane.h"
#include "ZOVPrtPatternNames.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternItemEdit.h"
#include "ZOVPrtPatternRestoreServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVogServices.h"

namespace {

const double kDegree = 3.14159265358979323846 / 180.0;

}  // namespace

class ZOVPrtRectPatt : public ZOVPrtPatternBase {
  ZOVDeclareClass;

 public:
  const char* DefaultsPrefix() override { return StrRectPatt; }
  ZOVISpecAttrKey* ListSpecKey() override { return ZOVKeySetPym::GetKeyRectPatternListSpec(); }
  // The names tell for an item that is itself a pattern (and neither a body without geometry nor a
  // contextual feature).
  bool DesignIntentByNames(const ZOVISpecObject_var& iItem) override;
  ZOVPrtRectPatt() = default;
  ~ZOVPrtRectPatt() override = default;

  int Build() override;
  int BuildShape() override { return Build(); }

  ZOVMathGridOfVectors* GetTransfo() override;
  ZOVISpecObject_var GetItem() override { return ZOVPrtPatternBase::GetItem(); }
  HRESULT ModifyItem(const ZOVISpecObject_var& iItem) {
    return ZOVPrtPatternItemEdit::ModifyItem(*this, iItem, ZOVPrtPatternItemEdit::Rectangular);
  }
  void SetItemList(const ZOVListValZOVISpecObject_var& iFeatures) {
    ZOVPrtPatternItemEdit::SetItemList(*this, iFeatures, ZOVPrtPatternItemEdit::Rectangular);
  }
  ZOVISpecObject_var GetSite() { return ZOVPrtPatternBase::GetSite(); }
  int GetRotation(ZOVMathTransformation&, int, int) override { return 0; }

  // --- ZOVIPattern, ZOVIPrtPattern
  HRESULT GetNumberOfInstances(int& oCount1, int& oCount2) override {
    oCount1 = GetNb1();
    oCount2 = GetNb2();
    return 0;
  }
  int LinearNumber(int i, int j) override { return GridNumber(i, j, GetNb1(), ReferencePlace()); }
  void LinearToPlaneIdentification(int n, int& oI, int& oJ) override {
    GridPlace(n, GetNb1(), ReferencePlace(), oI, oJ);
  }
  int ReferencePlace() { return (GetNv() - 1) * GetNb1() + GetNu() - 1; }

  // --- ZOVIRectPatt accessors
  ZOVMathDirection GetFirstDirection() { return HeldDirection(ZOVKeySetPym::GetKeyRectPatternLine1(), 1); }
  ZOVMathDirection GetSecondDirection() { return HeldDirection(ZOVKeySetPym::GetKeyRectPatternLine2(), 2); }
  ZOVMathDirection ComputeDirection(ZOVMathDirection& oDirection, ZOVISpecObject_var& iReference, int iWhich);
  // The features of a pattern of a list, else the item alone.
  void GetItemList(ZOVListValZOVISpecObject_var& ioItems) { GetGridItemList(ioItems); }
  bool GetSens1() { return HeldBoolean(ZOVKeySetPym::GetKeyRectPatternSens1()); }
  bool GetSens2() { return HeldBoolean(ZOVKeySetPym::GetKeyRectPatternSens2()); }
  int GetNb1() { return RequiredInteger(ZOVKeySetPym::GetKeyRectPatternNb1()); }
  int GetNb2() { return RequiredInteger(ZOVKeySetPym::GetKeyRectPatternNb2()); }
  double GetStep1() { return HeldReal(ZOVKeySetPym::GetKeyRectPatternStep1()); }
  double GetStep2() { return HeldReal(ZOVKeySetPym::GetKeyRectPatternStep2()); }
  int GetNu() { return HeldInteger(ZOVKeySetPym::GetKeyRectPatternNu()); }
  int GetNv() { return HeldInteger(ZOVKeySetPym::GetKeyRectPatternNv()); }
  double GetAngleXY() { return HeldReal(ZOVKeySetPym::GetKeyRectPatternAngleXY()); }
  void GetLine1(ZOVISpecObject_var& oLine) { oLine = GetHeldObject(Access(), ZOVKeySetPym::GetKeyRectPatternLine1()); }
  void GetLine2(ZOVISpecObject_var& oLine) { oLine = GetHeldObject(Access(), ZOVKeySetPym::GetKeyRectPatternLine2()); }
  void GetNb1Parm(ZOVISpecObject_var& o) { o = GetHeldObject(Access(), ZOVKeySetPym::GetKeyRectPatternNb1()); }
  void GetNb2Parm(ZOVISpecObject_var& o) { o = GetHeldObject(Access(), ZOVKeySetPym::GetKeyRectPatternNb2()); }
  void GetStep1Parm(ZOVISpecObject_var& o) { o = GetHeldObject(Access(), ZOVKeySetPym::GetKeyRectPatternStep1()); }
  void GetStep2Parm(ZOVISpecObject_var& o) { o = GetHeldObject(Access(), ZOVKeySetPym::GetKeyRectPatternStep2()); }
  void GetNuParm(ZOVISpecObject_var& o) { o = GetHeldObject(Access(), ZOVKeySetPym::GetKeyRectPatternNu()); }
  void GetNvParm(ZOVISpecObject_var& o) { o = GetHeldObject(Access(), ZOVKeySetPym::GetKeyRectPatternNv()); }
  void GetAngleXYParm(ZOVISpecObject_var& o) { o = GetHeldObject(Access(), ZOVKeySetPym::GetKeyRectPatternAngleXY()); }
  void SetSens1(bool iSens) { SetHeldBoolean(ZOVKeySetPym::GetKeyRectPatternSens1(), iSens); }
  void SetSens2(bool iSens) { SetHeldBoolean(ZOVKeySetPym::GetKeyRectPatternSens2(), iSens); }
  void SetLine1(const ZOVISpecObject_var& iLine) {
    SetReference(ZOVKeySetPym::GetKeyRectPatternLine1(), iLine, ZOVKeySetPym::GetKeyRectPatternLine2());
  }
  void SetLine2(const ZOVISpecObject_var& iLine) {
    SetReference(ZOVKeySetPym::GetKeyRectPatternLine2(), iLine, ZOVKeySetPym::GetKeyRectPatternLine1());
  }
  void GetStaggerStepParm(ZOVISpecObject_var& o) {
    o = GetHeldObject(Access(), ZOVKeySetPym::GetKeyRectPatternStaggerStep());
  }
  double GetStaggerStep() { return HeldReal(ZOVKeySetPym::GetKeyRectPatternStaggerStep()); }
  void GetStaggerPatt(int& oPattern) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyRectPatternStaggerPatt();
    if (access && access->TestAttributeValue(key)) oPattern = access->GetInteger(key);
  }
  void SetStaggerPatt(int iPattern) { SetAttributeInteger(Access(), ZOVKeySetPym::GetKeyRectPatternStaggerPatt(), iPattern); }
  void GetStaggerChoice(unsigned char& oOn) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyRectPatternStaggerChoice();
    if (access && access->TestAttributeValue(key)) oOn = access->GetBoolean(key) ? 1 : 0;
  }
  void SetStaggerChoice(bool iOn) { SetHeldBoolean(ZOVKeySetPym::GetKeyRectPatternStaggerChoice(), iOn); }

  // --- spacing modes, tied parameters, lengths
  void SetFirstSpacingMode(int iMode) { SetSpacingMode("Combo1", iMode); }
  HRESULT GetIdenticalNbInst(int& oOn) {
    return patternrestore::GetTie(GetSpecObject().get(), ZOVSwitch_prt_pattern_iden_inst,
                                  ZOVKeySetPym::GetKeyRectPatternIdenticalNbInst(), ZOVKeySetPym::GetKeyRectPatternNb2(),
                                  oOn);
  }
  HRESULT SetIdenticalNbInst(int iOn) {
    return patternrestore::SetTie(GetSpecObject().get(), ZOVSwitch_prt_pattern_iden_inst,
                                  ZOVKeySetPym::GetKeyRectPatternIdenticalNbInst(), ZOVKeySetPym::GetKeyRectPatternNb1(),
                                  ZOVKeySetPym::GetKeyRectPatternNb2(), 1.0, iOn);
  }
  HRESULT GetStaggerHalf(int& oOn) {
    return patternrestore::GetTie(GetSpecObject().get(), ZOVSwitch_prt_pattern_stagger_half,
                                  ZOVKeySetPym::GetKeyRectPatternStaggerHalf(),
                                  ZOVKeySetPym::GetKeyRectPatternStaggerStep(), oOn);
  }
  HRESULT SetStaggerHalf(int iOn) {
    return patternrestore::SetTie(GetSpecObject().get(), ZOVSwitch_prt_pattern_stagger_half,
                                  ZOVKeySetPym::GetKeyRectPatternStaggerHalf(), ZOVKeySetPym::GetKeyRectPatternStep2(),
                                  ZOVKeySetPym::GetKeyRectPatternStaggerStep(), 0.5, iOn);
  }
  double GetLength1() { return HeldReal(ZOVKeySetPym::GetKeyRectPatternLength1()); }
  double GetLength2() { return HeldReal(ZOVKeySetPym::GetKeyRectPatternLength2()); }
  void GetLength1Parm(ZOVISpecObject_var& o) { o = GetHeldObject(Access(), ZOVKeySetPym::GetKeyRectPatternLength1()); }
  void GetLength2Parm(ZOVISpecObject_var& o) { o = GetHeldObject(Access(), ZOVKeySetPym::GetKeyRectPatternLength2()); }
  HRESULT SetLength1Parm(const ZOVISpecObject_var& iParm) { return SetParm(ZOVKeySetPym::GetKeyRectPatternLength1(), iParm); }
  HRESULT SetLength2Parm(const ZOVISpecObject_var& iParm) { return SetParm(ZOVKeySetPym::GetKeyRectPatternLength2(), iParm); }
  HRESULT SetStaggerStepParm(const ZOVISpecObject_var& iParm) {
    return SetParm(ZOVKeySetPym::GetKeyRectPatternStaggerStep(), iParm);
  }

  // --- ZOVIPrtPattSpacing: the lists of direction 1 and 2.
  HRESULT GetInstanceSpacing(int k, double& oValue, int iDirection) {
    ZOVIParmAsStored_var stored(SpacingParmAt(SpacingKey(iDirection), k).get());
    if (stored) oValue = stored->ValueStored();
    return S_OK;
  }
  HRESULT GetInstanceSpacingParm(ZOVISpecObject_var& oParm, int k, int iDirection) {
    oParm = SpacingParmAt(SpacingKey(iDirection), k);
    return S_OK;
  }
  HRESULT SetInstanceSpacing(int k, double iValue, int iDirection) {
    ZOVIParmAsStored_var stored(SpacingParmAt(SpacingKey(iDirection), k).get());
    if (stored) stored->ValuateStored(iValue);
    return S_OK;
  }
  HRESULT AddInstanceSpacing(int n, int iDirection) {
    AddSpacings(SpacingKey(iDirection), n, true);
    return S_OK;
  }
  HRESULT FindInstanceSpacing(const ZOVISpecObject_var& iParm, int& oK, int iDirection) {
    oK = FindSpacing(SpacingKey(iDirection), iParm);
    return oK > 0 ? S_OK : E_FAIL;
  }
  HRESULT GetInstanceSpacingCount(int& oCount, int iDirection) {
    oCount = SpacingCount(SpacingKey(iDirection));
    return S_OK;
  }
  HRESULT RemoveInstanceSpacing(int k, int iDirection) {
    RemoveSpacing(SpacingKey(iDirection), k);
    return S_OK;
  }
  // The spacings of direction 1, then those of direction 2.
  HRESULT GetInstanceSpacingList(ZOVListValZOVISpecObject_var& ioList) override {
    ioList.RemoveAll();
    ListSpacings(SpacingKey(1), ioList);
    ListSpacings(SpacingKey(2), ioList);
    return S_OK;
  }

 private:
  HRESULT SetParm(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iParm) {
    ZOVISpecAttrAccess_var access = Access();
    if (!iParm || !access) return E_FAIL;
    return access->SetSpecObject(iKey, iParm.get(), 0);
  }
  ZOVISpecAttrKey* SpacingKey(int iDirection) {
    return iDirection == 1   ? ZOVKeySetPym::GetKeyRectPatternInstanceSpacingList1()
           : iDirection == 2 ? ZOVKeySetPym::GetKeyRectPatternInstanceSpacingList2()
                             : nullptr;
  }

  ZOVMathDirection HeldDirection(ZOVISpecAttrKey* iKey, int iWhich) {
    ZOVISpecObject_var reference = GetHeldObject(Access(), iKey);
    ZOVMathDirection out(1, 0, 0);
    return ComputeDirection(out, reference, iWhich);
  }

  bool _building = false;
};

ZOVImplementClass(ZOVPrtRectPatt, DataExtension, ZOVBaseUnknown, "RectPattern");
ZOVImplementTIE(ZOVIRectPatt, ZOVPrtRectPatt);
ZOVImplementTIE(ZOVIPrtPatternObj, ZOVPrtRectPatt);
ZOVImplementTIE(ZOVIPrtPattSpacing, ZOVPrtRectPatt);
ZOVImplementTIE(ZOVIPrtToPattern, ZOVPrtRectPatt);

// The direction a reference gives: a plane its first (which 1) or second (which 2) axis, a line
// or straight edge its direction; (1, 0, 0) otherwise, and "PrtInp1" while building.
ZOVMathDirection ZOVPrtRectPatt::ComputeDirection(ZOVMathDirection& oDirection, ZOVISpecObject_var& iReference,
                                                  int iWhich) {
  oDirection = ZOVMathDirection(1, 0, 0);
  if (!iReference) return oDirection;
  if (ZOVPlane_var plane = ZOVPrtGetElementPlane(iReference.get())) {
    // The second axis turns over with a reversed face.
    const ZOVMathPlane p = plane->GetMathPlane();
    ZOVIOrientation_var orientation(iReference.get());
    const int o = orientation ? orientation->GetOrientation(ZOVISpecObject_var()) : 1;
    const ZOVMathVector v(p.GetSecondDirection());
    oDirection = iWhich == 1 ? p.GetFirstDirection() : o ? ZOVMathDirection(Unit(v * (double)o)) : p.GetSecondDirection();
    return oDirection;
  }
  ZOVMathLine line;
  if (ZOVPrtGetElementMathLine(iReference.get(), line)) {
    const ZOVMathVector d = Unit(line.GetDirection());
    oDirection = ZOVMathDirection(d.GetX(), d.GetY(), d.GetZ());
    return oDirection;
  }
  if (_building) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  return oDirection;
}

bool ZOVPrtRectPatt::DesignIntentByNames(const ZOVISpecObject_var& iItem) {
  return IsAShapeLikeItem(iItem) && ZOVIPrtPattern_var(iItem.get());
}

ZOVMathGridOfVectors* ZOVPrtRectPatt::GetTransfo() {
  std::unique_ptr<ZOVMathGridOfVectors> grid(new ZOVMathGridOfVectors);
  ZOVISpecObject_var line1, line2;
  GetLine1(line1);
  GetLine2(line2);
  const double s1 = GetSens1() ? 1.0 : -1.0, s2 = GetSens2() ? 1.0 : -1.0;
  const ZOVMathVector d1 = GetFirstDirection(), d2 = GetSecondDirection();
  int nb1 = 0, nb2 = 0;
  ZOVTry {
    nb1 = GetNb1();
    nb2 = GetNb2();
  }
  ZOVCatch(ZOVError, err) {
    err->Flush();
    return nullptr;
  }
  ZOVEndTry;
  const double step1 = GetStep1(), step2 = GetStep2();
  const int nu = GetNu(), nv = GetNv();
  const double theta = GetAngleXY() * kDegree;
  if (!line1) nb1 = 1;
  if (!line2) nb2 = 1;
  if (TooManyPositions(nb1, nb2)) return nullptr;

  // Both directions turned by the angle about their common normal.
  ZOVMathVector x1(0, 0, 0), x2(0, 0, 0);
  if (line1 && line2) {
    const ZOVMathVector n = Unit(d1 ^ d2);
    const ZOVMathVector w = Unit(n ^ d1);
    const double a = d1 * d2, b = d2 * w;
    x1 = s1 * (std::cos(theta) * d1 + std::sin(theta) * w);
    x2 = s2 * ((std::cos(theta) * a - std::sin(theta) * b) * d1 + (std::cos(theta) * b + std::sin(theta) * a) * w);
  } else if (line1) {
    x1 = s1 * d1;
  } else if (line2) {
    x2 = s2 * d2;
  }

  unsigned char staggered = 0;
  if (ZOVPrtSwitch(ZOVSwitch_prt_pattern_stagger)) GetStaggerChoice(staggered);
  grid->SetNumberOfElements(nb1, nb2);
  if (!staggered) {
    // Mode 3 of a direction places each instance by the sum of the list's spacings up to it.
    const bool listed1 = GetFirstSpacingMode() == 3, listed2 = GetSecondSpacingMode() == 3;
    for (int q = 0; q < nb2; ++q)
      for (int p = 0; p < nb1; ++p) {
        const int i = p + 1 - nu, j = q + 1 - nv;
        if (i == 0 && j == 0) {
          grid->SetVector(p, q, ZOVMathVector(0, 0, 0));
          continue;
        }
        const double a1 = listed1 ? SpacingSum(SpacingKey(1), 1, p + 1) : i * step1;
        const double a2 = listed2 ? SpacingSum(SpacingKey(2), 1, q + 1) : j * step2;
        grid->SetVector(p, q, a1 * x1 + a2 * x2);
      }
    return grid.release();
  }
  // Staggered rows: rows run along the first direction, the odd ones shifted along the second;
  // pattern 1 drops the odd rows' last place, pattern 2 the even rows' (shifting the odd rows back).
  // A pattern of a list keeps every place.
  int pattern = 0;
  GetStaggerPatt(pattern);
  const int dropped = GetIfPatternOfList() ? 0 : pattern;
  double shift = GetStaggerStep();
  if (step2 < 0) shift = -shift;
  const ZOVMathVector zero(0, 0, 0);
  for (int i = 0; i < nb1; i += 2)
    for (int j = 0; j < nb2; ++j)
      grid->SetVector(i, j, j == nb2 - 1 && dropped == 2 ? zero : (i * step1) * x1 + (j * step2) * x2);
  if (pattern == 2) shift = -shift;
  for (int i = 1; i < nb1; i += 2)
    for (int j = 0; j < nb2; ++j)
      grid->SetVector(i, j, j == nb2 - 1 && dropped == 1 ? zero : (i * step1) * x1 + (j * step2 + shift) * x2);
  return grid.release();
}

int ZOVPrtRectPatt::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  auto body = [&]() {
    ZOVISpecObject_var line1, line2;
    GetLine1(line1);
    GetLine2(line2);
    if (!GetItem() || (!line1 && !line2)) ZOVThrow(new ZOVPrtPatternInputError("PrtInp1"));
    _building = true;
    if (GetLevel() >= 4) {
      const ZOVMathVector d1 = GetFirstDirection(), d2 = GetSecondDirection();
      const ZOVToleranceServices tolerances(ZOVPrtPatternServices::GetGeometryFactory(spec));
      if (line1 && line2 && tolerances.AreDirectionsEqual(d1, d2, 1)) ZOVThrow(new ZOVPrtInputError("PrtPattInp18"));
    }
    if (ZOVMfErrUpdate* none = CheckInstances()) ZOVThrow(none);
    if (GetIfPatternOfList())
      BuildShapeFromGenerTool();
    else
      BuildShapeOnGrid();
    _building = false;
  };
  return EndInactiveBuild(ZOVPrtContextualBuild::Run(this, spec, {0, 1}, body, [this](ZOVError* e) {
    _building = false;
    return e;
  }));
}
