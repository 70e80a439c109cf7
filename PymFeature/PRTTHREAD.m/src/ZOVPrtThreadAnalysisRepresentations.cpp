// The drawing and the labelled arrow of each thread, tap or threaded hole a thread analysis shows.
#include <cctype>
#include <cmath>

#include "ZOVElementarySurface.h"
#include "ZOVGeoFactory.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtContainer.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIThread.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathPlane.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtThreadAnalysisServices.h"
#include "ZOVPrtThreadPlacement.h"
#include "ZOVPrtThreadServices.h"

namespace {

const unsigned int kNormalColour = 0x00FFFFFF, kHighlightedColour = 0xFF00FFFF;

ZOVGeoFactory* FactoryOf(const ZOVISpecObject_var& iFeature) {
  ZOVIPrtContainer_var container(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  return dynamic_cast<ZOVGeoFactory*>(geometric.get());
}

ZOVMathVector Normalized(ZOVMathVector iVector) {
  if (iVector.Normalize() != 0) return ZOVMathVector(1.0, 0.0, 0.0);
  return iVector;
}

// The thread's parameters: diameter, depth and pitch.
struct ThreadParms {
  ZOVIVogParm_var diameter, depth, pitch;
  ZOVUnicodeString description;
};

bool ReadParms(const ZOVISpecObject_var& iFeature, ThreadParms& oParms) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (ZOVINewHole_var hole = ZOVINewHole_var(iFeature.get())) {
    hole->GetThreadDiameter(oParms.diameter);
    hole->GetThreadDepth(oParms.depth);
    hole->GetThreadPitch(oParms.pitch);
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleThreadDescription();
    if (access && access->HasAttribute(key) && access->TestAttributeValue(key)) oParms.description = access->GetString(key);
    return true;
  }
  ZOVIThread_var thread(iFeature.get());
  if (!thread || !access) return false;
  GetHeldParm(access, ZOVKeySetPym::GetKeyThreadDiameter(), oParms.diameter);
  GetHeldParm(access, ZOVKeySetPym::GetKeyThreadDepth(), oParms.depth);
  GetHeldParm(access, ZOVKeySetPym::GetKeyThreadPitch(), oParms.pitch);
  thread->GetDescription(oParms.description);
  return true;
}

std::string Shown(const ZOVIVogParm_var& iParm) { return iParm ? std::string(iParm->Show().str()) : std::string(); }

// The threaded zone's volume, and the radius of its face on the support; null when the feature has
// none.
ZOVBody_var ThreadedZone(const ZOVISpecObject_var& iFeature, ZOVGeoFactory* iFactory, double& oSupportRadius) {
  if (ZOVINewHole_var hole = ZOVINewHole_var(iFeature.get())) {
    int threaded = 0;
    double diameter = 0.0, thread = 0.0, depth = 0.0;
    ZOVMathPoint origin;
    ZOVMathVector direction;
    hole->GetThreadType(threaded);
    hole->GetDiameter(diameter);
    hole->GetThreadDiameter(thread);
    hole->GetThreadDepth(depth);
    if (!threaded || thread <= diameter || depth <= 0.0 || FAILED(hole->GetOriginAndDirection(origin, direction)))
      return ZOVBody_var();
    oSupportRadius = diameter / 2.0;
    const ZOVMathDirection radial = ZOVMathPlane(origin, Normalized(direction)).GetFirstDirection();
    return ZOVPrtThreadServices::CreateProfileAndRevol(iFactory, direction, origin, radial, depth, diameter, thread,
                                                       depth, 2);
  }
  ZOVIThread_var thread(iFeature.get());
  if (!thread) return ZOVBody_var();
  double support = 0.0;
  thread->GetSupportDiameter(support);
  oSupportRadius = support / 2.0;
  return thread->CreateThreadBody();
}

// The edges into the bag, each with the attributes of an analysis edge; the bag's colour with the
// switch "prt_thanalysis_new_ui".
HRESULT Draw(const ZOVListPtrZOVCell& iEdges, ZOV3DBagRep* iBag, int iHighlighted) {
  for (ZOVCell* e : iEdges) {
    ZOVGraphicAttributeSet attributes;
    attributes.flags &= ~0x30u;
    iBag->AddEdge(dynamic_cast<ZOVEdge*>(e), attributes);
  }
  if (ZOVPrtSwitch(ZOVSwitch_prt_thanalysis_new_ui)) {
    ZOVGraphicAttributeSet bag = iBag->GetGraphicAttributeSet();
    bag.colour = iHighlighted ? kHighlightedColour : kNormalColour;
    iBag->SetGraphicAttributeSet(bag);
  }
  return S_OK;
}

// The edges of the zone's faces on the support's cylinder: the zone's skin.
void SkinEdges(ZOVBody* iZone, double iSupportRadius, ZOVListPtrZOVCell& oEdges) {
  const double tol = 1e-6 * std::max(1.0, iSupportRadius);
  for (int f = 1; f <= iZone->GetNbCells(2); ++f) {
    ZOVFace* face = dynamic_cast<ZOVFace*>(iZone->GetCell(2, f));
    ZOVCylinder* cylinder = face ? dynamic_cast<ZOVCylinder*>(face->GetSurface()) : nullptr;
    if (!cylinder || std::fabs(cylinder->GetRadius() - iSupportRadius) > tol) continue;
    ZOVListPtrZOVCell edges;
    face->GetBorderCells(edges);
    for (ZOVCell* e : edges)
      if (!oEdges.Locate(e)) oEdges.Append(e);
  }
}

}  // namespace

HRESULT CreateGeometricRep(const ZOVBody_var& iBody, ZOV3DBagRep** ioBag, int iHighlighted) {
  if (!iBody || !ioBag || !*ioBag) return E_FAIL;
  ZOVListPtrZOVCell edges;
  iBody->GetAllCells(edges, 1);
  return Draw(edges, *ioBag, iHighlighted);
}

HRESULT CreateTextLeader(const ZOVMathPoint& iPoint, const ZOVMathVector& iDirection, const ZOVUnicodeString& iText,
                         ZOV3DCustomRep** ioRep) {
  if (!ioRep || !*ioRep) return E_FAIL;
  ZOV3DCustomRep::Arrow arrow;
  arrow.point = ZOVMathPoint((float)iPoint.GetX(), (float)iPoint.GetY(), (float)iPoint.GetZ());
  arrow.direction = iDirection;
  arrow.text = iText.str();
  arrow.attributes.flags = 0xF4041400;
  arrow.attributes.colour = 0x000000FF;
  (*ioRep)->AddArrow(arrow);
  return S_OK;
}

HRESULT DefineThreadAnalysisLabelPosition(const ZOVISpecObject_var& iFeature, ZOVMathPoint& ioPoint,
                                          ZOVMathVector& ioDirection) {
  int kind = -1;
  double diameter = 0.0;
  bool placed = false;
  if (ZOVINewHole_var hole = ZOVINewHole_var(iFeature.get())) {
    placed = SUCCEEDED(hole->GetOriginAndDirection(ioPoint, ioDirection));
    hole->GetThreadDiameter(diameter);
    kind = 1;
  } else if (ZOVIThread_var thread = ZOVIThread_var(iFeature.get())) {
    placed = SUCCEEDED(ZOVPrtGetThreadPlacement(iFeature, ioPoint, ioDirection));
    thread->GetThreadType(kind);
    thread->GetDiameter(diameter);
  }
  if (!placed) return S_OK;
  ioDirection = Normalized(ioDirection);
  const double offset = kind == 1 ? diameter * 0.5 : kind == 0 ? (diameter - diameter * 0.1) * 0.5 : 0.0;
  ioPoint = ioPoint + offset * ZOVMathVector(ZOVMathPlane(ioPoint, ioDirection).GetFirstDirection());
  ioDirection = Normalized(-1.0 * ioDirection);
  return S_OK;
}

HRESULT DefineThreadAnalysisLabel(const ZOVISpecObject_var& iFeature, ZOVUnicodeString& oLabel) {
  std::string d1, d2, d3;
  ThreadParms parms;
  if (ReadParms(iFeature, parms)) {
    d2 = Shown(parms.depth);
    d3 = Shown(parms.pitch);
    if (parms.description.IsNull()) d1 = Shown(parms.diameter);
  }
  const std::string description = parms.description.IsNull() ? std::string() : parms.description.str();
  if (!description.empty()) {
    const size_t x = description.find('x');
    const bool digits = x != std::string::npos && x > 0 && x + 1 < description.size() &&
                        std::isdigit((unsigned char)description[x - 1]) && std::isdigit((unsigned char)description[x + 1]);
    d1 = digits ? "(" + description + ")" : description;
  }
  oLabel = ZOVUnicodeString((d1 + "x" + d2 + "x" + d3).c_str());
  return S_OK;
}

HRESULT CreateHoleThreadGeometryRepAnalysis(const ZOVISpecObject_var& iFeature, ZOV3DBagRep** ioBag) {
  if (!iFeature || !ioBag || !*ioBag) return E_FAIL;
  ZOVGeoFactory* factory = FactoryOf(iFeature);
  if (!factory) return S_OK;
  double radius = 0.0;
  ZOVBody_var zone = ThreadedZone(iFeature, factory, radius);
  if (!zone) return S_OK;
  ZOVListPtrZOVCell skin;
  SkinEdges(zone.get(), radius, skin);
  const HRESULT status = skin.Size() > 0 ? Draw(skin, *ioBag, 0) : S_OK;
  factory->Remove(zone.get(), 1);
  return status;
}

HRESULT CreateHoleThreadTextRepAnalysis(const ZOVISpecObject_var& iFeature, ZOV3DCustomRep** ioRep) {
  if (!iFeature || !ioRep || !*ioRep) return E_FAIL;
  ZOVMathPoint point;
  ZOVMathVector direction(1.0, 0.0, 0.0);
  DefineThreadAnalysisLabelPosition(iFeature, point, direction);
  ZOVUnicodeString label;
  DefineThreadAnalysisLabel(iFeature, label);
  return CreateTextLeader(point, direction, label, ioRep);
}
