// The chamfer: ribbons of edges and faces bevelled along their tangent chains, corners cut after.
#include "ZOVPrtChamfer.h"
#include "ZOVReportConnexityError.h"

#include <cmath>
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVDynAdvancedChamfer.h"
#include "ZOVDynVertexChamfer.h"
#include "ZOVIChamfer.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "LifeCycleObject.h"
#include "ZOVPrtLimitServices.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIPrtChamferRibbon.h"
#include "ZOVIPrtFunctionalChamfer.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVRecord.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVISpecAttribute.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVIUpdateError.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfErrUpdateConversion.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtContextualBuildServices.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtHoldCurveServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVRoxJournalList.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVIPrtChamfer.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVToleranceServices.h"

ZOVImplementClass(ZOVPrtChamfer, DataExtension, ZOVBaseUnknown, "Chamfer");
ZOVImplementTIE(ZOVIChamfer, ZOVPrtChamfer);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtChamfer);

namespace {

ZOVISpecAttrKey* RibbonsKey() { return ZOVKeySetPym::GetKeyChamferRibbonList(); }
const double kPi = 3.14159265358979323846;

// When the attribute is missing, oValue keeps what the caller put in it, so callers set their
// default first. Shared relies on this: a ribbon without the attribute counts as holding the
// default.
HRESULT ReadInteger(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey, int& oValue) {
  if (!iAccess || !iAccess->HasAttribute(iKey)) return E_FAIL;
  return iAccess->GetIntegerValue(iKey, oValue);
}

// Writes into an attribute the feature already has and creates none; E_FAIL tells that the feature
// lacks it.
HRESULT WriteInteger(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey, int iValue) {
  if (!iAccess || !iAccess->HasAttribute(iKey)) return E_FAIL;
  iAccess->SetInteger(iKey, iValue);
  return S_OK;
}

}  // namespace

ZOVPrtChamfer::ZOVPrtChamfer() = default;
ZOVPrtChamfer::~ZOVPrtChamfer() = default;

// ---------------------------------------------------------------------------------------------
// Attributes and ribbons

ZOVListValZOVISpecObject_var ZOVPrtChamfer::Ribbons() {
  // Each call reads the attribute again and returns its own list, so a caller that adds or removes
  // ribbons has to call again to see the change. A feature without the attribute gives an empty
  // list.
  ZOVListValZOVISpecObject_var ribbons;
  ZOVISpecAttrAccess_var access = Access();
  if (access && access->HasAttribute(RibbonsKey())) GetSpecListFromAttribute(access, ribbons, RibbonsKey());
  return ribbons;
}

ZOVISpecObject_var ZOVPrtChamfer::FeatureIn() {
  ZOVIShapeInOutAccess_var inOut(GetImpl());
  return inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
}

namespace {
ZOVIPrtChamferRibbon_var FirstOf(const ZOVListValZOVISpecObject_var& iRibbons) {
  return ZOVIPrtChamferRibbon_var(iRibbons.Size() ? iRibbons[1].get() : nullptr);
}
// The value every ribbon holds under the key, read through the last one; the default when they differ.
int Shared(const ZOVListValZOVISpecObject_var& iRibbons, ZOVISpecAttrKey* iKey, int iDefault, bool iMode) {
  if (!iRibbons.Size()) return iDefault;
  int common = 0;
  for (int i = 1; i <= iRibbons.Size(); ++i) {
    // With stored values 1, 1, 1 the last ribbon's getter answers; with 1, 0 the second pass
    // returns the default. v starts at the default, so a ribbon without the attribute agrees with
    // ribbons that hold the default and differs from the others.
    int v = iDefault;
    ReadInteger(ZOVISpecAttrAccess_var(iRibbons[i].get()).get(), iKey, v);
    if (i > 1 && v != common) return iDefault;
    common = v;
  }
  ZOVIPrtChamferRibbon_var last(iRibbons[iRibbons.Size()].get());
  if (!last) return iDefault;
  return iMode ? last->GetMode() : last->GetPropagation();
}
}  // namespace

double ZOVPrtChamfer::GetFirstValue() {
  ZOVIPrtChamferRibbon_var first = FirstOf(Ribbons());
  if (!first) return 0.0;
  // Modes 0, 1 and 5 take the first length, 2 the chordal length and 3 the height. Mode 4 selects
  // no parameter, so the value is 0.0, as it is without ribbons.
  const int mode = GetMode();
  ZOVIVogParm_var parm;
  if (mode == 0 || mode == 1 || mode == 5) parm = first->GetLength1Parm();
  else if (mode == 2) first->GetChordalLengthParm(parm);
  else if (mode == 3) first->GetHeightParm(parm);
  ZOVIParmAsStored_var stored(parm.get());
  return stored ? stored->ValueStored() : 0.0;
}

double ZOVPrtChamfer::GetSecondValue() {
  ZOVIPrtChamferRibbon_var first = FirstOf(Ribbons());
  if (!first) return 0.0;
  const int mode = GetMode();
  // Mode 0 pairs two lengths, so its second value is the other length; the other modes read the
  // angle. Mode 4 falls back to the second length when the ribbon has no angle parameter.
  ZOVIVogParm_var parm = mode == 0 ? first->GetLength2Parm() : first->GetAngleParm();
  if (mode == 4 && !parm) parm = first->GetLength2Parm();
  ZOVIParmAsStored_var stored(parm.get());
  return stored ? stored->ValueStored() : 0.0;
}

void ZOVPrtChamfer::SetFirstValue(double iValue) {
  // The negated comparison also refuses a NaN, which a test for iValue <= 0.0 would let through. A
  // refused value is dropped without an error, and ribbons after the first are not written here.
  if (!(iValue > 0.0)) return;
  if (ZOVIPrtChamferRibbon_var first = FirstOf(Ribbons())) first->SetFirstValue(iValue);
}

void ZOVPrtChamfer::SetSecondValue(double iValue) {
  // In mode 1 the second value is an angle in degrees that must stay under a right angle: 89.5
  // passes, 90 is refused. GetMode also answers 1 for ribbons of differing modes, so the same
  // limit holds for them.
  if (!(iValue > 0.0) || (GetMode() == 1 && iValue >= 90.0)) return;
  if (ZOVIPrtChamferRibbon_var first = FirstOf(Ribbons())) first->SetSecondValue(iValue);
}

ZOVIVogParm_var ZOVPrtChamfer::GetLength1Parm() {
  ZOVIPrtChamferRibbon_var first = FirstOf(Ribbons());
  return first ? first->GetLength1Parm() : ZOVIVogParm_var();
}
ZOVIVogParm_var ZOVPrtChamfer::GetLength2Parm() {
  ZOVIPrtChamferRibbon_var first = FirstOf(Ribbons());
  return first ? first->GetLength2Parm() : ZOVIVogParm_var();
}
ZOVIVogParm_var ZOVPrtChamfer::GetAngleParm() {
  ZOVIPrtChamferRibbon_var first = FirstOf(Ribbons());
  return first ? first->GetAngleParm() : ZOVIVogParm_var();
}
HRESULT ZOVPrtChamfer::GetChordalLengthParm(ZOVIVogParm_var& oParm) {
  ZOVIPrtChamferRibbon_var first = FirstOf(Ribbons());
  return first ? first->GetChordalLengthParm(oParm) : E_FAIL;
}
HRESULT ZOVPrtChamfer::GetHeightParm(ZOVIVogParm_var& oParm) {
  ZOVIPrtChamferRibbon_var first = FirstOf(Ribbons());
  return first ? first->GetHeightParm(oParm) : E_FAIL;
}

int ZOVPrtChamfer::GetPropagation() {
  return Shared(Ribbons(), ZOVKeySetPym::GetKeyChamferRibbonPropagation(), 0, false);
}

void ZOVPrtChamfer::SetPropagation(int iPropagation) {
  // The cast turns a negative value into a huge one, so one comparison refuses everything but 0
  // and 1; -1, for instance, is dropped without a change.
  if ((unsigned)iPropagation > 1u) return;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i)
    if (ZOVIPrtChamferRibbon_var r = ZOVIPrtChamferRibbon_var(ribbons[i].get())) r->SetPropagation(iPropagation);
}

// Ribbons with different modes read as mode 1, a length and an angle, and so does a chamfer
// without ribbons. The value getters and setters then work in that mode.
int ZOVPrtChamfer::GetMode() { return Shared(Ribbons(), ZOVKeySetPym::GetKeyChamferRibbonMode(), 1, true); }

void ZOVPrtChamfer::SetMode(int iMode) {
  if ((unsigned)iMode > 5u) return;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i) {
    if (i == 1) {
      // The first ribbon changes mode through its own interface, while the further ones get the
      // bare integer in their attribute, so whatever the interface does beyond that happens on the
      // first alone.
      if (ZOVIPrtChamferRibbon_var r = ZOVIPrtChamferRibbon_var(ribbons[i].get())) r->SetMode(iMode);
    } else {
      WriteInteger(ZOVISpecAttrAccess_var(ribbons[i].get()).get(), ZOVKeySetPym::GetKeyChamferRibbonMode(), iMode);
    }
  }
}

int ZOVPrtChamfer::GetReferenceFace() {
  ZOVIPrtChamferRibbon_var first = FirstOf(Ribbons());
  return first ? first->GetReferenceFace() : 0;
}

void ZOVPrtChamfer::SetReferenceFace(int iChoice) { SetReferenceFace(iChoice, ZOVISpecObject_var()); }

// Single-axis editing flips the ribbons' sides (the given one, or every one); otherwise the first
// ribbon takes the choice and each further ribbon the side that keeps it consistent with an earlier
// ribbon whose edge shares a face with its own.
void ZOVPrtChamfer::SetReferenceFace(int iChoice, ZOVISpecObject_var iRibbon) {
  if ((unsigned)iChoice > 1u) return;
  // The argument -99 is neither 0 nor 1, so a plain replay that recorded no level is handled as
  // not single-axis here. AddElements passes 1 and is single-axis in the same replay, provided the
  // level is at least 120.
  const bool singleAxis = IsSingleAxis(-99);
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVIPrtChamferRibbon_var ribbon(ribbons[i].get());
    if (!ribbon) continue;
    int value = iChoice;
    if (singleAxis) {
      if (iRibbon && !(ribbons[i] == iRibbon)) continue;
      // Without a given ribbon iChoice is ignored and each side is inverted on its own: sides 0,
      // 1, 0 become 1, 0, 1. A given ribbon takes iChoice as it is.
      if (!iRibbon) value = ribbon->GetReferenceFace() == 0 ? 1 : 0;
    } else {
      std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon->GetObjects());
      ZOVCell *a = nullptr, *b = nullptr;
      // Ribbons up to i - 1 already have their new side from this loop, so each choice builds on
      // settled ones. For the first ribbon that range is empty and iChoice stands.
      if (objects->Size() && FacesBeside((*objects)[1], true, a, b)) value = SideBeside(ribbons, i - 1, a, b, true, value);
    }
    ZOVISpecAttrAccess_var(ribbons[i].get())->SetInteger(ZOVKeySetPym::GetKeyChamferRibbonReferenceFace(), value);
  }
}

ZOVIPrtChamferRibbon_var ZOVPrtChamfer::TangentRibbon(const ZOVISpecObject_var& iEdge, const ZOVISpecObject_var& iFeatureIn,
                                                      ZOVBody* iBody) {
  ZOVISpecObject_var spec(GetImpl());
  std::unique_ptr<ZOVListPtrZOVEdge> chain;
  // A chain that cannot be computed does not fail the edit: the error is dropped, chain stays null
  // and the caller makes a separate ribbon for the edge.
  ZOVTry { chain.reset(::GetPropagation(ZOVIPrtContainer_var(spec->GetFeatContainer().get()), iEdge, ZOVPrtFilletTangency, iBody, 1, spec)); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  ZOVListPtrZOVCell own;
  ZOVPrtCellsInBody(iEdge, iFeatureIn, iBody, own);
  if (!chain || !own.Size()) return ZOVIPrtChamferRibbon_var();
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int r = 1; r <= ribbons.Size(); ++r) {
    ZOVIPrtChamferRibbon_var ribbon(ribbons[r].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
    for (int k = 1; objects && k <= objects->Size(); ++k) {
      ZOVListPtrZOVCell cells;
      ZOVPrtCellsInBody((*objects)[k], iFeatureIn, iBody, cells);
      // own[1] is the edge's first cell in the body. It is left out because a match on it would
      // say that the edge itself is held, not that it continues a held one.
      for (ZOVEdge* edge : *chain)
        for (ZOVCell* c : cells)
          if (edge && !edge->IsSameCell(own[1]) && c->IsSameCell(edge)) return ribbon;
    }
  }
  return ZOVIPrtChamferRibbon_var();
}

bool ZOVPrtChamfer::IsSingleAxis(int iUnrecorded) {
  const int level = ZOVMfAlgoConfigServices::GetLevel(GetImpl(), ModifChamfer);
  ZOVRecord* record = ZOVRecord::GetMain();
  if (level < 120 || !record) return false;
  int recorded = iUnrecorded;
  if (record->IsReplay()) record->GetSoftwareRecordLevel("CHAMFER_SINGLEAXIS", recorded);
  // In a replay a recorded 0 turns it off and 1 turns it on; another value, such as -99, counts as
  // on just when the record is capturing as well. Outside a replay the level and the presence of a
  // record decide.
  if (record->IsReplay() && recorded == 0) return false;
  return record->IsCapture() || !record->IsReplay() || recorded == 1;
}

bool ZOVPrtChamfer::FacesBeside(const ZOVISpecObject_var& iObject, bool iSides, ZOVCell*& oA, ZOVCell*& oB) {
  ZOVISpecObject_var self(GetImpl()), object = iObject;
  if (!object) return false;
  // An object whose report cannot decode it has no faces beside it. Editing the sides lets every
  // other error out; adding elements lets only the report's connexity error out.
  ZOVTry {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> edges(object->GetImplementationValue("ZOVEdge"));
    if (!edges || !edges->Size()) return false;
  }
  ZOVCatch(ZOVError, e) {
    if (iSides ? !dynamic_cast<ZOVReportInternalError*>(e) : !!dynamic_cast<ZOVReportConnexityError*>(e)) ZOVRethrow;
    e->Flush();
    return false;
  }
  ZOVEndTry;
  // Argument 0 asks for the faces of both sides together. Exactly two faces need no sorting by
  // side; three or more, as an object of several edges can have, are split by the calls with 1 and
  // 2 below, and this just with iSides.
  ZOVListPtrZOVCell faces = GetFaces(self, object, 0);
  if (faces.Size() == 2) {
    oA = faces[1];
    oB = faces[2];
    return true;
  }
  if (faces.Size() < 2 || !iSides) return false;
  ZOVListPtrZOVCell first = GetFaces(self, object, 1), second = GetFaces(self, object, 2);
  if (!first.Size() || !second.Size()) return false;
  oA = first[1];
  oB = second[1];
  return true;
}

int ZOVPrtChamfer::SideBeside(const ZOVListValZOVISpecObject_var& iRibbons, int iLast, ZOVCell* iA, ZOVCell* iB,
                              bool iSides, int iDefault) {
  auto same = [](ZOVCell* x, ZOVCell* y) { return x && y && x->IsSameCell(y); };
  // The first held edge that shares a face decides; later ones are not compared, so the order of
  // the ribbons matters when neighbours disagree.
  for (int j = 1; j <= iLast && j <= iRibbons.Size(); ++j) {
    ZOVIPrtChamferRibbon_var ribbon(iRibbons[j].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
    for (int k = 1; objects && k <= objects->Size(); ++k) {
      ZOVCell *c = nullptr, *d = nullptr;
      if (!ZOVIMfBRepFeature_var((*objects)[k].get()) || !FacesBeside((*objects)[k], iSides, c, d)) continue;
      if (!same(iA, c) && !same(iA, d) && !same(iB, c) && !same(iB, d)) continue;
      int side = 0;
      ZOVISpecAttrAccess_var(iRibbons[j].get())->GetIntegerValue(ZOVKeySetPym::GetKeyChamferRibbonReferenceFace(), side);
      // Take a held edge between c and d with side 0, so measured on c. A new edge with iA = c
      // gets 0 and is measured on c too. One with iA = d gets 1 and is measured on its iB, so
      // neither edge is measured on d. A stored value other than 1 counts as 0.
      side = side == 1 ? 1 : 0;
      // The shared face on the other side of this edge: the other side is measured.
      return same(iA, d) || same(iB, c) ? 1 - side : side;
    }
  }
  return iDefault;
}

ZOVListValZOVISpecObject_var* ZOVPrtChamfer::GetChamferEdges() {
  std::unique_ptr<ZOVListValZOVISpecObject_var> list(new ZOVListValZOVISpecObject_var);
  ZOVListVal<int> faces;
  GetChamferEdgesAndReferenceFaces(*list, faces);
  return list.release();
}

void ZOVPrtChamfer::GetChamferEdgesAndReferenceFaces(ZOVListValZOVISpecObject_var& ioObjects, ZOVListVal<int>& ioFaces) {
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVIPrtChamferRibbon_var ribbon(ribbons[i].get());
    if (!ribbon) continue;
    // The side starts at 0 for a ribbon that stores none. The two lists grow in step, so a ribbon
    // with three objects adds its side three times. Neither list is emptied first.
    int face = 0;
    ZOVISpecAttrAccess_var(ribbons[i].get())->GetIntegerValue(ZOVKeySetPym::GetKeyChamferRibbonReferenceFace(), face);
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon->GetObjects());
    for (int j = 1; objects && j <= objects->Size(); ++j) {
      ioObjects.Append((*objects)[j]);
      ioFaces.Append(face);
    }
  }
}

void ZOVPrtChamfer::GetChamferContext(int& oContext) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return;
  int context = 0;
  ReadInteger(access.get(), ZOVKeySetPym::GetKeyChamferChamferContext(), context);
  // A stored -1 reads as context 0, and so does a missing attribute, since context keeps its
  // starting 0. Without attribute access oContext is not touched, so callers initialise it.
  oContext = context == -1 ? 0 : context;
}

void ZOVPrtChamfer::SetChamferContext(int& iContext) {
  WriteInteger(Access().get(), ZOVKeySetPym::GetKeyChamferChamferContext(), iContext);
}

HRESULT ZOVPrtChamfer::GetTrimSupportMode(int& oMode) {
  oMode = 0;
  int stored = 0;
  if (FAILED(ReadInteger(Access().get(), ZOVKeySetPym::GetKeyChamferTrimSupportMode(), stored)))
    return E_FAIL;
  oMode = stored == 1 ? 1 : 0;
  return S_OK;
}

HRESULT ZOVPrtChamfer::SetTrimSupportMode(int iMode) {
  return WriteInteger(Access().get(), ZOVKeySetPym::GetKeyChamferTrimSupportMode(), iMode);
}

HRESULT ZOVPrtChamfer::GetExtremities(int& oExtremities) {
  oExtremities = 0;
  int stored = 0;
  if (FAILED(ReadInteger(Access().get(), ZOVKeySetPym::GetKeyChamferExtremities(), stored)))
    return E_FAIL;
  if (stored >= 0 && stored <= 3) oExtremities = stored;
  return S_OK;
}

HRESULT ZOVPrtChamfer::SetExtremities(int iExtremities) {
  return WriteInteger(Access().get(), ZOVKeySetPym::GetKeyChamferExtremities(), iExtremities);
}

HRESULT ZOVPrtChamfer::GetChamferSupport(ZOVISpecObject_var& oSupport) {
  ZOVISpecObject_var spec(GetImpl());
  ZOVISpecAttrAccess_var access = Access();
  if (!spec || !access) return E_FAIL;
  ZOVISpecAttribute_var resultIn = spec->GetAttribute("ResultIN");
  // As long as ResultIN has a value, the support attribute below is not looked at. The support
  // returned is null when that value is not a spec object.
  if (resultIn && resultIn->HasValue()) {
    ZOVBaseUnknown_var in = resultIn->GetObject(0);
    oSupport = ZOVISpecObject_var(in.get());
    return S_OK;
  }
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyChamferChamferSupport();
  if (!access->HasAttribute(key)) return E_FAIL;
  ZOVISpecObject_var support = access->GetSpecObject(key);
  ZOVISpecObject_var master;
  // A support that is a slave is replaced by its master, when it names one, so callers work on the
  // master's result.
  if (ZOVISlaveGeometry_var slave = ZOVISlaveGeometry_var(support.get()))
    if (slave->IsSlave(master) && master) support = master;
  oSupport = support;
  return S_OK;
}

HRESULT ZOVPrtChamfer::SetChamferSupport(ZOVISpecObject_var& iSupport) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyChamferChamferSupport();
  // The support enters the chamfer as its body-in; only an empty support clears the stored one.
  if (!iSupport && access && access->HasAttribute(key) && access->TestAttributeValue(key))
    access->UnsetAttributeValue(key);
  if (ZOVIShapeFeatureBodyPro_var body = ZOVIShapeFeatureBodyPro_var(GetImpl()))
    body->SetBodyIN(ZOVBaseUnknown_var(iSupport.get()));
  return S_OK;
}

HRESULT ZOVPrtChamfer::GetCornerCapMode(bool& ioCornerCap) {
  int stored = 0;
  if (FAILED(ReadInteger(Access().get(), ZOVKeySetPym::GetKeyChamferCornerCapMode(), stored)))
    return E_FAIL;
  // ioCornerCap changes only for a stored 0 or 1, so the caller's default survives other values
  // and a missing attribute. RunEdgeChamfer relies on this and starts from true.
  if (stored == 0 || stored == 1) ioCornerCap = stored == 1;
  return S_OK;
}

HRESULT ZOVPrtChamfer::SetCornerCapMode(bool& iCornerCap) {
  return WriteInteger(Access().get(), ZOVKeySetPym::GetKeyChamferCornerCapMode(), iCornerCap ? 1 : 0);
}

HRESULT ZOVPrtChamfer::SetSymmetric(bool& iSymmetric) {
  ZOVIPrtChamferRibbon_var first = FirstOf(Ribbons());
  return first ? first->SetSymmetric(iSymmetric) : E_FAIL;
}

HRESULT ZOVPrtChamfer::IsSymmetric(bool& oSymmetric) {
  ZOVIPrtChamferRibbon_var first = FirstOf(Ribbons());
  if (!first) return oSymmetric = false, E_FAIL;
  return first->IsSymmetric(oSymmetric);
}

HRESULT ZOVPrtChamfer::SetHoldCurve(ZOVISpecObject_var iCurve) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyChamferHoldCurve();
  if (!iCurve || !access || !key || !access->HasAttribute(key)) return E_FAIL;
  // The curve becomes an entry of the hold curve list and also a child of the chamfer;
  // RemoveHoldCurve has to undo both.
  access->SetSpecObject(key, iCurve.get(), 0);
  if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(iCurve.get());
  return S_OK;
}

HRESULT ZOVPrtChamfer::GetHoldCurves(ZOVListValZOVISpecObject_var& oCurves) {
  oCurves.RemoveAll();
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyChamferHoldCurve();
  if (!access) return E_FAIL;
  if (access->HasAttribute(key)) GetSpecListFromAttribute(access, oCurves, key);
  return S_OK;
}

HRESULT ZOVPrtChamfer::RemoveHoldCurve(ZOVISpecObject_var iCurve) {
  ZOVISpecAttrAccess_var access = Access();
  // A null curve or a chamfer without attribute access counts as nothing to remove, hence success;
  // SetHoldCurve fails in the same cases.
  if (!iCurve || !access) return S_OK;
  access->RemoveValue(ZOVKeySetPym::GetKeyChamferHoldCurve(), iCurve.get());
  ZOVIDescendants_var children(GetImpl());
  if (children && children->GetPosition(iCurve.get()) > 0) children->RemoveChild(iCurve.get());
  return S_OK;
}

void ZOVPrtChamfer::GetFirstBodyOfResult(ZOVBody_var& oBody, const ZOVISpecObject_var& iFeature) {
  oBody = ZOVBody_var(ZOVPrtContextualBuild::FirstBodyOf(iFeature));
}

// ---------------------------------------------------------------------------------------------
// Edits

ZOVISpecObject_var ZOVPrtChamfer::EditedFeatureIn() {
  if (ZOVIShapeFeatureBody_var shape = ZOVIShapeFeatureBody_var(GetImpl()))
    if (ZOVISpecObject_var previous = shape->GetPreviousShape()) return GetFeatureResultOut(previous);
  int context = 0;
  GetChamferContext(context);
  ZOVISpecObject_var support;
  if (context == 1 || context == 4) GetChamferSupport(support);
  return context == 1 || context == 4 ? support : FeatureIn();
}

int ZOVPrtChamfer::IsChamferableEdge(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iFeatureIn,
                                     ZOVBody* iBody, ZOVTopData& iTopData) {
  ZOVISpecObject_var edge = iElement;
  if (ZOVIMfIntersectionEdge_var intersection = ZOVIMfIntersectionEdge_var(iElement.get())) {
    // One that reports an initial edge is tested through it (none when it cannot be had).
    int type = 0;
    if (FAILED(intersection->GetIntersectionEdgeType(type)) || type == 0) {
      // Its first edge, sharp on the support's body (the body worked on when the support has none).
      ZOVISpecObject_var support;
      GetChamferSupport(support);
      ZOVBody_var body;
      GetFirstBodyOfResult(body, support);
      if (!body) body = iBody;
      ZOVListPtrZOVEdge edges;
      ZOVRawCollint orientations;
      try {
        intersection->GetIntersectionEdgesOriented(edges, orientations, iFeatureIn);
      } catch (ZOVError* e) {
        e->Flush();
      }
      // The edges come from the intersection's own decoding, so the same cell has to be found on
      // the body before its sharpness can be asked. No edge, whether after a flushed error or
      // because the body lacks the cell, counts as not sharp.
      ZOVEdge* first = edges.Size() ? dynamic_cast<ZOVEdge*>(body->FindSameCell(edges[1])) : nullptr;
      const int sharp = first ? SearchForSharpness(first, body, iTopData) : 0;
      for (ZOVEdge* e : edges) e->Release();
      return sharp;
    }
    GetIntersectionEdgeInit(intersection, edge);
  }
  // An edge reference: its own sharpness test, in the feature it selects.
  ZOVIMfRedge_var reference(edge.get());
  // An element that is neither an intersection edge nor an edge reference ends here with a null
  // reference and gives 0. IsSharp has to answer exactly 1; any other answer refuses the edge.
  return reference && reference->IsSharp(ZOVIGeometricalElement_var()) == 1 ? 1 : 0;
}

bool ZOVPrtChamfer::HasChamferableLimit(const ZOVISpecObject_var& iFace, const ZOVISpecObject_var& iFeatureIn,
                                        ZOVBody* iBody, ZOVTopData& iTopData) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> limits(
      GetLimits(iTopData, ZOVIMfBRepFeature_var(iFace.get()), ZOVISpecObject_var(GetImpl()), iFeatureIn, 1));
  bool found = false;
  // The search stops at the first sharp limit, but the loop after it runs over the whole list,
  // because GetLimits has made a feature for each limit whether it was tested or not.
  for (int i = 1; limits && !found && i <= limits->Size(); ++i)
    found = ZOVIMfRedge_var((*limits)[i].get()) && IsChamferableEdge((*limits)[i], iFeatureIn, iBody, iTopData);
  for (int i = 1; limits && i <= limits->Size(); ++i)
    if (LifeCycleObject_var life = LifeCycleObject_var((*limits)[i].get())) life->remove(0);
  return found;
}

const char* ZOVPrtChamfer::RefusedElement(const ZOVListValZOVISpecObject_var& iElements,
                                          const ZOVISpecObject_var& iFeatureIn, ZOVBody* iBody) {
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(GetImpl())));
  ZOVRoxJournalList journal(config);
  ZOVTopData topData(config, &journal);
  // Read once, before any element is added, so it shows the state on entry. Repeats among the new
  // elements themselves are taken out earlier by ZOVPrtDistinctElements in AddElements.
  std::unique_ptr<ZOVListValZOVISpecObject_var> held(GetChamferEdges());
  for (int i = 1; i <= iElements.Size(); ++i) {
    const ZOVISpecObject_var& element = iElements[i];
    // A face is refused when it has no sharp limit, an edge when it is not sharp. An element of
    // another kind skips both tests and is just checked for being held already.
    if (ZOVIMfRsur_var(element.get())) {
      if (!HasChamferableLimit(element, iFeatureIn, iBody, topData)) return "PrtFilletInp2";
    } else if (ZOVIMfBRep_var(element.get()) || ZOVIMfIntersectionEdge_var(element.get())) {
      // Its edges decoded: a reference whose cells do not connect fails the whole list as it is.
      ZOVTry { std::unique_ptr<ZOVListValZOVBaseUnknown_var> edges(element->GetImplementationValue("ZOVEdge")); }
      ZOVCatch(ZOVError, e) {
        if (dynamic_cast<ZOVReportConnexityError*>(e)) ZOVRethrow;
        e->Flush();
      }
      ZOVEndTry;
      if (!IsChamferableEdge(element, iFeatureIn, iBody, topData)) return "PrtFilletInp1";
    }
    for (int k = 1; k <= held->Size(); ++k)
      if (element == (*held)[k] || ZOVPrtSameBRep(element, (*held)[k])) return "PrtFilletInp12";
  }
  return nullptr;
}

void ZOVPrtChamfer::AddElements(ZOVListValZOVISpecObject_var iElements) {
  iElements = ZOVPrtDistinctElements(iElements);
  ZOVISpecObject_var spec(GetImpl());
  ZOVISpecAttrAccess_var access = Access();
  if (!spec || !access) ZOVThrowNullPointer();
  // The body the chamfer works on; without one nothing is checked.
  ZOVISpecObject_var inputFeature = EditedFeatureIn();
  ZOVBody_var body;
  GetFirstBodyOfResult(body, inputFeature);
  // The check covers the whole list before the first ribbon is touched, so a refusal leaves the
  // chamfer as it was.
  if (body)
    if (const char* refused = RefusedElement(iElements, inputFeature, body)) ZOVThrow(new ZOVPrtFilletInputError(refused));

  // Every element gets a ribbon: the single empty one for the first, else a new one.
  const double first = GetFirstValue(), second = GetSecondValue();
  // These are read before the loop because new ribbons could change the answers: one fresh ribbon
  // in a different mode would turn GetMode to its default.
  const int propagation = GetPropagation(), mode = GetMode();
  int reference = GetReferenceFace();
  const bool singleAxis = IsSingleAxis(1);
  ZOVIPrtFactory_var factory(spec->GetFeatContainer().get());
  ZOVIDescendants_var children(GetImpl());
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  bool emptyFirst = false;
  if (ribbons.Size() == 1) {
    // RemoveObjects keeps the first ribbon even when it has no objects left. Such a ribbon is
    // filled again here instead of a second one being added.
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(FirstOf(ribbons)->GetObjects());
    emptyFirst = objects->Size() == 0;
  }
  for (int i = 1; i <= iElements.Size(); ++i) {
    ZOVIPrtChamferRibbon_var ribbon;
    if (i == 1 && emptyFirst) ribbon = FirstOf(ribbons);
    // Single-axis editing groups an edge with the ribbon of an edge it continues by tangency.
    if (!ribbon && singleAxis && body && !ZOVIMfRsur_var(iElements[i].get()))
      ribbon = TangentRibbon(iElements[i], inputFeature, body);
    if (!ribbon) {
      ZOVISpecObject_var made = factory ? factory->CreateChamferRibbon() : ZOVISpecObject_var();
      if (!made) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
      if (children) children->AddChild(made.get());
      access->SetSpecObject(RibbonsKey(), made.get(), 0);
      ribbon = ZOVIPrtChamferRibbon_var(made.get());
    }
    // An edge beside a face of an edge already held is measured on the same side as it.
    ZOVCell *a = nullptr, *b = nullptr;
    if (!singleAxis && FacesBeside(iElements[i], false, a, b)) {
      ZOVListValZOVISpecObject_var held = Ribbons();
      // reference carries over from one element to the next: what is found for element 2 is the
      // default for element 3 when that one shares no face with a held edge. The ribbon list is
      // read again so that elements placed in this call count as held.
      reference = SideBeside(held, held.Size(), a, b, false, reference);
    }
    // This also runs for a ribbon found by tangency, which thereby takes the mode, propagation,
    // values and side read from the chamfer at the start.
    ribbon->SetMode(mode);
    ribbon->SetPropagation(propagation);
    ribbon->SetFirstValue(first);
    ribbon->SetSecondValue(second);
    ribbon->SetReferenceFace(reference);
    ZOVListValZOVISpecObject_var one;
    one.Append(iElements[i]);
    ribbon->AddObjects(one);
  }
}

void ZOVPrtChamfer::RemoveObjects(ZOVListValZOVISpecObject_var iObjects) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVIDescendants_var children(GetImpl());
  if (!access) ZOVThrowNullPointer();
  for (int i = 1; i <= iObjects.Size(); ++i) {
    // Read again for each object, since the pass before may have dropped a ribbon and shifted the
    // positions.
    ZOVListValZOVISpecObject_var ribbons = Ribbons();
    for (int r = 1; r <= ribbons.Size(); ++r) {
      ZOVIPrtChamferRibbon_var ribbon(ribbons[r].get());
      if (!ribbon) continue;
      std::unique_ptr<ZOVListValZOVISpecObject_var> held(ribbon->GetObjects());
      int found = 0;
      for (int k = 1; !found && k <= held->Size(); ++k)
        if (ZOVPrtSameBRep((*held)[k], iObjects[i])) found = k;
      if (!found) continue;
      // The ribbon lets go of its own object, which may be another reference to the same element.
      ZOVListValZOVISpecObject_var one;
      one.Append((*held)[found]);
      ribbon->RemoveObjects(one);
      // held was read before the removal, so a size of 1 means that the ribbon is now empty. The
      // first ribbon stays even then, because the chamfer's mode and values are read through it
      // and AddElements refills it.
      if (held->Size() == 1 && r > 1) {
        access->RemoveValue(RibbonsKey(), ribbons[r].get());
        if (children) children->RemoveChild(ribbons[r].get());
      }
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Operator run

ZOVDynChamferRibbon* ZOVPrtChamfer::CreateDynamicRibbon(const ZOVISpecObject_var& iRibbon, const ZOVListPtrZOVEdge& iEdges,
                                                        const ZOVListPtrZOVFace& iFaces, const ZOVListPtrZOVEdge& iHoldEdges) {
  ZOVISpecAttrAccess_var access(iRibbon.get());
  int propagation = 0, mode = 0;
  ReadInteger(access.get(), ZOVKeySetPym::GetKeyChamferRibbonPropagation(), propagation);
  ReadInteger(access.get(), ZOVKeySetPym::GetKeyChamferRibbonMode(), mode);
  // A mode without a type is read as the ribbon reads it: a length and an angle.
  if (mode < 0 || mode > 5) mode = 1;
  double a = 0.0, b = 0.0;
  if (ZOVIPrtChamferRibbon_var ribbon = ZOVIPrtChamferRibbon_var(iRibbon.get())) {
    a = ribbon->GetFirstValue();
    b = ribbon->GetSecondValue();
  }
  const int along = propagation == 1 ? ZOVPropagationMinimal : ZOVPropagationTangent;
  const bool hold = iHoldEdges.Size() > 0;
  // In mode 3, a height of 5 with an angle of 30 degrees gives a length of 5 / 0.5 = 10. std::sin
  // takes radians, hence the conversion there; the operator's ribbon gets b itself.
  switch (mode) {
    case 0: return new ZOVDynChamferRibbon(iEdges, iFaces, ZOVDynChamferTwoLengths, a, b, along);
    case 1: return new ZOVDynChamferRibbon(iEdges, iFaces, ZOVDynChamferLengthAngle, a, b, along);
    case 2: return new ZOVDynChamferRibbon(iEdges, iFaces, ZOVDynChamferChordalAngle, a, b, along);
    // The height is the chamfer face's distance from the edge: a length of height / sin(angle).
    case 3: return new ZOVDynChamferRibbon(iEdges, iFaces, ZOVDynChamferLengthAngle, a / std::sin(b * kPi / 180.0), b, along);
    case 4:
      // A hold ribbon is given either edges or a value. In mode 4 the number that remains beside
      // the hold edges is the second value, in mode 5 the first.
      if (hold) return new ZOVDynChamferRibbon(iEdges, iFaces, ZOVDynChamferHoldLength, iHoldEdges, b, along);
      return new ZOVDynChamferRibbon(iEdges, iFaces, ZOVDynChamferHoldLength, b, b, along);
    default:
      if (hold) return new ZOVDynChamferRibbon(iEdges, iFaces, ZOVDynChamferHoldAngle, iHoldEdges, a, along);
      return new ZOVDynChamferRibbon(iEdges, iFaces, ZOVDynChamferHoldAngle, a, b, along);
  }
}

ZOVListPtrZOVDynChamferRibbon* ZOVPrtChamfer::BuildDynamicRibbons(const ZOVISpecObject_var& iRibbon,
                                                                 const ZOVBody_var& iBody) {
  ZOVISpecObject_var self(GetImpl());
  std::unique_ptr<ZOVListPtrZOVDynChamferRibbon> result(new ZOVListPtrZOVDynChamferRibbon);
  if (!iBody) return result.release();
  int reference = 0;
  ReadInteger(ZOVISpecAttrAccess_var(iRibbon.get()).get(), ZOVKeySetPym::GetKeyChamferRibbonReferenceFace(), reference);
  ZOVIPrtChamferRibbon_var ribbon(iRibbon.get());
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : new ZOVListValZOVISpecObject_var);
  // The hold edges and the side they lie on, which becomes the reference side: cells of the body, or
  // of the curves laid down on its faces.
  ZOVListPtrZOVEdge held, holdEdges;
  ZOVListPtrZOVBody laid;
  // reference goes in as the stored side and may come back changed, so everything below that picks
  // a side has to come after this call.
  GetHoldCurveData(self, objects.get(), reference, held, laid);
  // The laid-down bodies are recorded at once, so that RemoveLaidCurves finds them even if a later
  // step throws.
  _laidCurves.Append(laid);
  // A hold edge that is neither a cell of the body nor on one of the laid curves is dropped. If
  // none is left, CreateDynamicRibbon uses the ribbon's value.
  for (ZOVEdge* e : held)
    if (ZOVEdge* same = dynamic_cast<ZOVEdge*>(iBody->FindSameCell(e))) holdEdges.Append(same);
    else if (laid.Locate(e->GetBody())) holdEdges.Append(e);
  ZOVRoxJournalList journal;
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(self));
  ZOVTopData topData(config, &journal);
  ZOVIPrtManageFeatBuild_var manager(GetImpl());
  const bool regular = manager && manager->IsTrimSupportApplicable();
  auto append = [&](ZOVDynChamferRibbon* iMade) {
    if (!iMade) return;
    if (regular) iMade->SetSegmentationMode(ZOVDynNoSegmentation, 0);
    result->Append(iMade);
  };
  try {
    ZOVISpecObject_var featureIn = FeatureIn();
    ZOVListPtrZOVFace support;
    bool supportMade = false;
    for (int i = 1; i <= objects->Size(); ++i) {
      ZOVISpecObject_var object = (*objects)[i];
      ZOVListPtrZOVCell cells;
      ZOVPrtCellsInBody(object, featureIn, iBody, cells);
      ZOVListPtrZOVEdge edges;
      ZOVListPtrZOVFace faces;
      for (ZOVCell* c : cells) {
        if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c)) edges.Append(e);
        else if (ZOVFace* f = dynamic_cast<ZOVFace*>(c)) faces.Append(f);
      }
      // An object with edges in the body is handled as an edge object; its faces, if any, are
      // looked at just when there are no edges.
      if (edges.Size()) {
        // The support faces are those of the first edge object on the chosen side.
        if (!supportMade) {
          // Set before the faces are looked for, so the search happens once even if it finds
          // nothing. Later edge objects of the ribbon share the support of the first.
          supportMade = true;
          // Reference 0 asks GetFaces for side 1 and reference 1 for side 2, since the argument 0
          // of that call means both sides together.
          if (ZOVIMfBRepFeature_var(object.get()) && (reference == 0 || reference == 1))
            for (ZOVCell* c : GetFaces(self, object, reference + 1))
              if (ZOVFace* f = dynamic_cast<ZOVFace*>(iBody->FindSameCell(c))) support.Append(f);
        }
        append(CreateDynamicRibbon(iRibbon, edges, support, holdEdges));
        continue;
      }
      if (faces.Size()) FaceDynamicRibbons(iRibbon, object, faces, reference, iBody, topData, regular, *result);
    }
  } catch (ZOVError*) {
    // The smart pointer owns the list but not the ribbons in it, so they are deleted one by one
    // before the error goes on.
    for (ZOVDynChamferRibbon* r : *result) delete r;
    throw;
  }
  return result.release();
}

void ZOVPrtChamfer::FaceDynamicRibbons(const ZOVISpecObject_var& iRibbon, const ZOVISpecObject_var& iFace,
                                       const ZOVListPtrZOVFace& iFaces, int iReference, ZOVBody* iBody,
                                       ZOVTopData& iTopData, bool iRegular, ZOVListPtrZOVDynChamferRibbon& ioRibbons) {
  // Ribbons made from faces take no hold edges, so modes 4 and 5 use the ribbon's values for them.
  const ZOVListPtrZOVEdge none;
  auto append = [&](ZOVDynChamferRibbon* iMade) {
    if (!iMade) return;
    if (iRegular) iMade->SetSegmentationMode(ZOVDynNoSegmentation, 0);
    ioRibbons.Append(iMade);
  };
  if (iReference == 0) {
    // Measured on the selected face: every sharp edge of its faces, each once.
    ZOVListPtrZOVEdge candidates;
    // One flat face of a box has four border edges and, if all are sharp, gives four ribbons of
    // one edge. An edge between two faces of the list is met twice, and Locate keeps it once.
    for (ZOVFace* face : iFaces) {
      ZOVListPtrZOVCell border;
      face->GetBorderCells(border);
      for (ZOVCell* c : border)
        if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(iBody->FindSameCell(c)))
          if (!candidates.Locate(e)) candidates.Append(e);
    }
    // The first face is the reference of every edge (the operator continues it to the face along an
    // edge it does not bound).
    ZOVListPtrZOVFace on;
    on.Append(iFaces[1]);
    for (ZOVEdge* e : candidates) {
      if (!SearchForSharpness(e, iBody, iTopData)) continue;
      ZOVListPtrZOVEdge one;
      one.Append(e);
      append(CreateDynamicRibbon(iRibbon, one, on, none));
    }
    return;
  }
  if (iReference != 1) return;
  // Measured on the neighbour: the sharp limits of the faces smoothly propagated from the selection,
  // each on the face beside it outside the selection.
  int context = 0;
  GetChamferContext(context);
  ZOVISpecObject_var scope;
  if (context == 1 || context == 4) GetChamferSupport(scope);
  else scope = FeatureIn();
  ZOVISpecObject_var self(GetImpl());
  ZOVListPtrZOVFace selected;
  // The call also fills selected with the propagated faces, which inSelection needs to tell the
  // two sides of a limit apart.
  std::unique_ptr<ZOVListValZOVISpecObject_var> limits(
      GetLimits(iTopData, ZOVIMfBRepFeature_var(iFace.get()), self, selected, scope, 1));
  auto inSelection = [&](ZOVCell* iCell) {
    for (ZOVFace* f : selected)
      if (f->IsSameCell(iCell)) return true;
    return false;
  };
  for (int i = 1; limits && i <= limits->Size(); ++i) {
    ZOVISpecObject_var limit = (*limits)[i];
    if (!limit) continue;
    // Side 1 is tried first. If one of its faces belongs to the selection, the neighbour must lie
    // on side 2, so the list is replaced; otherwise side 1 is already the outside.
    ZOVListPtrZOVCell beside = GetFaces(self, limit, 1);
    bool inside = false;
    for (ZOVCell* c : beside) inside = inside || inSelection(c);
    if (inside) beside = GetFaces(self, limit, 2);
    ZOVListPtrZOVFace on;
    if (beside.Size())
      if (ZOVFace* f = dynamic_cast<ZOVFace*>(iBody->FindSameCell(beside[1]))) on.Append(f);
    ZOVListPtrZOVEdge one;
    ZOVListPtrZOVCell cells;
    ZOVPrtCellsInBody(limit, scope, iBody, cells);
    if (cells.Size())
      if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(cells[1])) one.Append(e);
    // The limit is a temporary feature. It is removed after its faces and edge are taken, since
    // both are decoded through it, and before the ribbon is made from the cells alone.
    if (LifeCycleObject_var life = LifeCycleObject_var(limit.get())) life->remove(0);
    if (one.Size()) append(CreateDynamicRibbon(iRibbon, one, on, none));
  }
}

ZOVBody* ZOVPrtChamfer::RunChamferOperator(const ZOVGeoFactory_var& iFactory, const ZOVBody_var& iBody,
                                           int iTrimSupportMode, int iExtremities, int iChamferContext) {
  ZOVISpecObject_var spec(GetImpl());
  ZOVIPrtManageFeatBuild_var manager(GetImpl());
  const bool corner = CornerVertexCount() > 0;
  // A regular build works on the procedural report's journal; a caller's build on none.
  const bool regular = manager && manager->IsTrimSupportApplicable();
  const bool managed = manager && !regular;
  int store = 0, level = 0;
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(spec, &store));
  std::unique_ptr<ZOVTopData> topData(ZOVPrtNewReportTopData(spec, config, regular));
  if (config) {
    // The level is taken before ModifChamfer is added, so the options follow what the
    // configuration held on entry.
    level = config->GetModificationLevel(ModifChamfer);
    config->AddModification(ModifChamfer);
    config->AddModification(ModifLocalModifier);
  }
  // A corner chamfer is its vertex chamfers alone; the configuration is not stored back then.
  const EdgeRoadOptions options{iTrimSupportMode, iExtremities, iChamferContext, level};
  if (corner) {
    // The edge chamfer runs afterwards just when a body comes back that is not the input; null and
    // the input itself are returned directly.
    ZOVBody* cut = RunCornerChamfers(iFactory.get(), iBody.get(), topData.get());
    // The ribbons' edges, or what is left of them, that no corner bevelled: on the corners' result.
    if (!cut || cut == iBody.get()) return cut;
    return RunEdgeChamfer(iFactory.get(), iBody.get(), options, topData.get(), regular, managed, cut);
  }
  ZOVBody* result = RunEdgeChamfer(iFactory.get(), iBody.get(), options, topData.get(), regular, managed);
  // Reached when the operator did not throw, so a failed build leaves the stored configuration
  // alone. A build for a caller does not store it either.
  if (regular && store && config) ZOVMfAlgoConfigServices::StoreConfiguration(spec, config, store);
  return result;
}

int ZOVPrtChamfer::CornerVertexCount() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyChamferCornerVertexList();
  return access && access->HasAttribute(key) ? access->GetListSize(key) : 0;
}

void ZOVPrtChamfer::SetRibbonModes(ZOVDynChamferRibbon* ioRibbon, const EdgeRoadOptions& iOptions) {
  // In a regular build BuildDynamicRibbons has set no segmentation; this later call replaces that
  // in context 1, and in context 4 when the switch allows it. Context 0 keeps what was set.
  if (iOptions.context == 1 || (iOptions.context == 4 && ZOVPrtSwitch(ZOVSwitch_prt_Allowed_NoTrim_Volume)))
    ioRibbon->SetSegmentationMode(static_cast<ZOVDynSegmentationMode>(iOptions.trimSupportMode), 0);
  if (iOptions.context != 1) return;
  if (iOptions.extremities >= 0 && iOptions.extremities <= 2) {
    ioRibbon->SetRelimitationMode(ZOVDynOperatorRelimitation, 0);
    // The two numberings run in opposite directions: extremities 0, 1 and 2 become options 2, 1
    // and 0. Value 3 has no such option and selects its own relimitation mode below.
    ioRibbon->SetMaxOption(static_cast<ZOVDynMaxRelimitationOption>(2 - iOptions.extremities), 0);
  } else if (iOptions.extremities == 3) {
    ioRibbon->SetRelimitationMode(ZOVDynRelimitation1, 0);
  }
}

void ZOVPrtChamfer::RemoveLaidCurves(ZOVGeoFactory* iFactory) {
  for (ZOVBody* b : _laidCurves)
    if (iFactory) iFactory->Remove(b);
  // Emptied so that a later run does not remove the same bodies again.
  _laidCurves.RemoveAll();
}

ZOVBody* ZOVPrtChamfer::RunEdgeChamfer(ZOVGeoFactory* iFactory, ZOVBody* iBody, const EdgeRoadOptions& iOptions,
                                       ZOVTopData* iTopData, bool iRegular, bool iManaged, ZOVBody* iCornersCut) {
  std::vector<ZOVDynChamferRibbon*> ribbons;
  std::unique_ptr<ZOVDynAdvancedChamfer> op;
  // Shared by the normal end, the early return and the catch block. The ribbons and the operator
  // go first and the bodies of the laid curves last, because ribbons may have been made from the
  // edges of those bodies.
  auto release = [&]() {
    for (ZOVDynChamferRibbon* r : ribbons) delete r;
    ribbons.clear();
    op.reset();
    RemoveLaidCurves(iFactory);
  };
  ZOVBody* result = nullptr;
  try {
    // After corners the operator starts from their result, while the ribbons below are still made
    // on iBody, where the chamfer's elements are decoded. The ribbons' edges then belong to an
    // earlier body than the operator's, hence SetEarlierEdgesAccepted.
    op.reset(ZOVCreateDynAdvancedChamfer(iFactory, iTopData, iCornersCut ? iCornersCut : iBody));
    if (!op) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    if (iCornersCut) op->SetEarlierEdgesAccepted();
    // Each option starts at a level, so a chamfer is treated by its stored configuration: level 1
    // gets the continuity setting alone, 102 adds the bad-shape treatment, and 103 may add corner
    // caps.
    if (iOptions.level >= 102) op->SetBadShapeTreatmentOn();
    if (iOptions.level >= 1) op->SetContinuityLevel(1, 0.0);
    if (ZOVPrtSwitch(ZOVSwitch_prt_chamfer_corner_cap) && iOptions.level >= 103 && ZOVIChamfer_var(GetImpl())) {
      bool cornerCap = true;
      GetCornerCapMode(cornerCap);
      if (cornerCap) op->SetCornerCap();
    }
    ZOVListValZOVISpecObject_var specRibbons = Ribbons();
    for (int i = 1; i <= specRibbons.Size(); ++i) {
      // made owns the list object alone. The dynamic ribbons in it also go to the ribbons vector,
      // through which release deletes them after the run; the operator is given the same pointers.
      std::unique_ptr<ZOVListPtrZOVDynChamferRibbon> made(BuildDynamicRibbons(specRibbons[i], iBody));
      for (ZOVDynChamferRibbon* r : *made) {
        SetRibbonModes(r, iOptions);
        op->Append(r);
        ribbons.push_back(r);
      }
    }
    // Every ribbon's dynamic ribbons count, not only the last one's. After the corners, none leaves
    // their result as it is.
    if (ribbons.empty() && iCornersCut) {
      release();
      return iCornersCut;
    }
    if (ribbons.empty()) {
      // An update sets the chamfer's own update error, naming every element, before the input error
      // leaves.
      ZOVPrtFilletInputError* error = new ZOVPrtFilletInputError("PrtFilletInp2");
      if (iRegular) {
        ZOVMfErrUpdate* update = new ZOVMfErrUpdate(error->GetNLSMessageId(), error->GetMsgCatalog(), error->GetId());
        update->SetDiagnostic(1, error->GetNLSMessage());
        std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetChamferEdges());
        for (int i = 1; i <= objects->Size(); ++i) update->AddSickFeature((*objects)[i].get());
        if (ZOVIUpdateError_var target = ZOVIUpdateError_var(GetImpl())) target->SetUpdateError(update);
        update->Release();
      }
      ZOVThrow(error);
    }
    if (iManaged) op->SetCallerBuildMode();
    op->Run();
    result = op->GetResult();
    release();
  } catch (ZOVError*) {
    release();
    throw;
  }
  return result;
}

ZOVEdge* ZOVPrtChamfer::CornerEdge(const ZOVISpecObject_var& iEdge, const ZOVMathPoint& iCorner, double iTolerance,
                                   ZOVVertex*& ioVertex) {
  ZOVListPtrZOVCell cells;
  ZOVISpecObject_var featureIn = FeatureIn();
  if (iEdge) ZOVBRepDecode(iEdge.get(), featureIn.get(), cells);
  auto near = [&](ZOVVertex* v) { return v && v->GetMathPoint().DistanceTo(iCorner) <= iTolerance; };
  ZOVEdge* chosen = nullptr;
  // A single cell is taken without a distance test; with several, the first edge with an end
  // vertex within the tolerance wins, and none may be found.
  if (cells.Size() == 1) chosen = dynamic_cast<ZOVEdge*>(cells[1]);
  for (int k = 1; !chosen && cells.Size() > 1 && k <= cells.Size(); ++k) {
    ZOVEdge* e = dynamic_cast<ZOVEdge*>(cells[k]);
    ZOVVertex *a = nullptr, *b = nullptr;
    if (e) e->GetVertices(a, b);
    if (a && b && (near(a) || near(b))) chosen = e;
  }
  ZOVVertex *a = nullptr, *b = nullptr;
  if (chosen) chosen->GetVertices(a, b);
  // The vertex is set once per corner: the first chosen edge with an end near the corner names it,
  // and later setbacks leave it alone.
  if (!ioVertex && a && b) ioVertex = near(a) ? a : (near(b) ? b : nullptr);
  // The chosen edge is among the cells released next, so it needs its own reference first; the
  // caller has to release it.
  if (chosen) chosen->AddRef();
  for (ZOVCell* c : cells) c->Release();
  return chosen;
}

ZOVBody* ZOVPrtChamfer::RunCornerChamfers(ZOVGeoFactory* iFactory, ZOVBody* iBody, ZOVTopData* iTopData) {
  ZOVIPrtChamfer_var chamfer(GetImpl());
  if (!chamfer) return iBody;
  ZOVListValZOVISpecObject_var corners;
  chamfer->GetCornerVertices(corners);
  const double tolerance = ZOVToleranceServices(iFactory).GetToleranceForDistances(2);
  ZOVBody* current = iBody;
  for (int i = 1; current && i <= corners.Size(); ++i) {
    // Each corner is cut on the result of the previous one: with three corners, the third operator
    // works on the body that the second returned. A null result ends the loop.
    std::unique_ptr<ZOVDynVertexChamfer> op(ZOVCreateDynVertexChamfer(iFactory, iTopData, current));
    ZOVMathPoint corner(0, 0, 0);
    chamfer->GetCornerVertexPoint(corners[i], corner);
    ZOVListValZOVISpecObject_var setbacks;
    int count = 0;
    chamfer->GetCornerVertexSetbacks(corners[i], setbacks, count);
    ZOVVertex* vertex = nullptr;
    ZOVListPtrZOVEdge edges;
    ZOVListVal<ZOVEdge_var> held;
    std::vector<double> distances;
    for (int s = 1; s <= setbacks.Size(); ++s) {
      ZOVISpecObject_var edge, parm;
      chamfer->GetSetbackEdgeAndValue(setbacks[s], edge, parm);
      double value = 0.0;
      chamfer->GetSetbackValue(setbacks[s], value);
      // A setback whose edge does not reach the corner is left out whole: edges and distances in step.
      ZOVEdge* chosen = edge ? CornerEdge(edge, corner, tolerance, vertex) : nullptr;
      if (!chosen) continue;
      edges.Append(chosen);
      // held takes a reference of its own, so the one from CornerEdge can be dropped here while
      // the edges stay alive until the run is over.
      held.Append(ZOVEdge_var(chosen));
      chosen->Release();
      distances.push_back(value);
    }
    if (!op) continue;
    if (vertex) op->SetVertexData(vertex, edges, distances);
    // The corner's edges are bevelled by the vertex chamfer itself: two lengths (mode 0), a length
    // and an angle (mode 1), else equal legs at the chamfer's length.
    const int mode = GetMode();
    if (mode == 0 || mode == 1) op->SetBevel(GetFirstValue(), GetSecondValue(), mode);
    else op->SetBevelLength(GetFirstValue());
    op->Run();
    current = op->GetResult();
  }
  return current;
}

// ---------------------------------------------------------------------------------------------
// Build

ZOVISpecObject_var ZOVPrtChamfer::ErrorTarget(int iContext) {
  ZOVISpecObject_var spec(GetImpl());
  if (iContext != 5 || !spec) return spec;
  // The functional father that made the chamfer takes its errors; without one the chamfer keeps them.
  ZOVISpecObject_var father = spec->GetFather();
  // The father has to be a functional chamfer that can also carry an update error; failing either,
  // the chamfer is the target.
  return ZOVIPrtFunctionalChamfer_var(father.get()) && ZOVIUpdateError_var(father.get()) ? father : spec;
}

ZOVError* ZOVPrtChamfer::SmoothEdgesError(ZOVError* iError) {
  if (!dynamic_cast<ZOVTopOpInError*>(iError) && !dynamic_cast<ZOVTopOpIntError*>(iError)) return nullptr;
  // An edge that is not sharp is what the chamfer reports, with every such edge as sick feature.
  ZOVISpecObject_var spec(GetImpl());
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(spec));
  ZOVRoxJournalList journal(config);
  ZOVTopData topData(config, &journal);
  ZOVISpecObject_var featureIn = FeatureIn();
  ZOVBody_var body;
  GetFirstBodyOfResult(body, featureIn);
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetChamferEdges());
  ZOVPrtFilletInputError* smooth = nullptr;
  for (int i = 1; body && i <= elements->Size(); ++i) {
    if (!ZOVIMfRedge_var((*elements)[i].get())) continue;
    ZOVListPtrZOVCell cells;
    ZOVPrtCellsInBody((*elements)[i], featureIn, body, cells);
    // An edge without a cell in the body is lost rather than smooth, so it is not named here; for
    // the report's internal error UpdateErrorOf looks for lost elements itself.
    if (!cells.Size() || IsChamferableEdge((*elements)[i], featureIn, body, topData)) continue;
    if (!smooth) smooth = new ZOVPrtFilletInputError("PrtFilletInp1");
    smooth->AddSickFeature((*elements)[i].get());
  }
  return smooth;
}

ZOVError* ZOVPrtChamfer::UpdateErrorOf(ZOVError* iError) {
  if (ZOVError* smooth = SmoothEdgesError(iError)) return smooth;
  if (dynamic_cast<ZOVTopOpInError*>(iError)) {
    BuildTopoBody(GetImpl(), iError);
    return nullptr;
  }
  if (!dynamic_cast<ZOVReportInternalError*>(iError)) return nullptr;
  ZOVMfErrUpdate* update = ZOVMfNewUpdateErrorFrom(iError);
  auto addWhenLost = [update](const ZOVISpecObject_var& iObject) {
    ZOVIMfBRep_var brep(iObject.get());
    bool lost = false;
    // A validity check that throws counts as lost, so one broken reference does not stop the
    // search through the other elements.
    ZOVTry { lost = brep && !brep->IsValid(NULL_var); }
    ZOVCatch(ZOVError, e) {
      e->Flush();
      lost = true;
    }
    ZOVEndTry;
    if (lost) update->AddSickFeature(iObject.get());
  };
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetChamferEdges());
  for (int i = 1; i <= elements->Size(); ++i) addWhenLost((*elements)[i]);
  ZOVListValZOVISpecObject_var curves;
  GetHoldCurves(curves);
  for (int i = 1; i <= curves.Size(); ++i) addWhenLost(curves[i]);
  return update;
}

ZOVError* ZOVPrtChamfer::CallerErrorOf(ZOVError* iError) {
  if (ZOVError* smooth = SmoothEdgesError(iError)) return smooth;
  if (!dynamic_cast<ZOVTopOpIntError*>(iError) && !dynamic_cast<ZOVTopObjInternalError*>(iError)) return nullptr;
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetChamferEdges());
  for (int i = 1; i <= elements->Size(); ++i) {
    const ZOVISpecObject_var& element = (*elements)[i];
    // The first element that is not up to date is enough; when there is none, null passes the
    // operator's own error on.
    if (element && !element->IsUpToDate(ZOVBaseUnknown_var())) return new ZOVPrtInternalError("PrtInt1");
  }
  return nullptr;
}

int ZOVPrtChamfer::BuildForPreview() {
  Build();
  return 0;
}

int ZOVPrtChamfer::Build() {
  int context = 0;
  GetChamferContext(context);
  // The context is read before this line because the error target depends on it: in context 5 a
  // functional father may take the errors.
  ZOVPrtContextualBuild build(this, ErrorTarget(context));
  auto steps = [&] {
    std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetChamferEdges());
    if (elements->Size() == 0) {
      // An empty chamfer is an input error in a regular build. A caller's build just stops, and
      // these steps store nothing for it.
      if (build.IsRegular()) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
      return;
    }
    GetChamferContext(context);
    ZOVBody* input = nullptr;
    if (context == 0 || context == 5) {
      ZOVListValZOVBaseUnknown_var inputs;
      ZOVListValZOVUnicodeString names;
      // Contexts 0 and 5 take their input from the first element alone, so inputs and names get
      // one entry each. The list cannot be empty here, as the test above has returned or thrown.
      inputs.Append(ZOVBaseUnknown_var((*elements)[1].get()));
      names.Append(strNone);
      input = build.CleanContext(inputs, names);
    } else if (context == 1 || context == 4) {
      ZOVISpecObject_var support;
      GetChamferSupport(support);
      input = build.TakeBodyOf(support);
    } else if (build.IsRegular()) {
      // Contexts 2 and 3: no body to work on here; a null result is stored.
    } else {
      input = build.CleanContext(ZOVListValZOVBaseUnknown_var(), ZOVListValZOVUnicodeString());
    }
    // A caller building the chamfer sees the body it works on first, then the result.
    if (!build.IsRegular()) build.Store(input);
    elements.reset();
    int trim = 0, extremities = 0;
    GetTrimSupportMode(trim);
    GetExtremities(extremities);
    ZOVBody* result = nullptr;
    // Without an input body the operator does not run. A regular build then still stores the null
    // result below, while a caller's build has stored just the null input.
    if (input) {
      result = RunChamferOperator(build.GetFactory(), input, trim, extremities, context);
      if (!build.IsRegular()) build.Store(result);
    }
    if (build.IsRegular()) build.Store(result);
  };
  // Kept in a local so that the error handler carries a plain copy and does not reach into build
  // while it runs. A null answer from either function leaves the error to the usual handling.
  const bool regular = build.IsRegular();
  return build.Run(steps, [this, regular](ZOVError* e, ZOVBaseUnknown*) {
    return regular ? UpdateErrorOf(e) : CallerErrorOf(e);
  });
}
