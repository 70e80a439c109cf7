// Creation of holes.
#include "ZOVPrtFHole.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

#include "ZOVExtremeScaleServices.h"
#include "ZOVGeoFactory.h"
#include "ZOVI2DPoint.h"
#include "ZOVI2DProperties.h"
#include "ZOVIPointGraphicProperties.h"
#include "ZOVIExecLogEnv.h"
#include "ZOVISketchProperties.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVIDescendants.h"
#include "ZOVIHoleLimit.h"
#include "ZOVILudFactory.h"
#include "ZOVIMfBRep.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVKeySetPym.h"
#include "LifeCycleObject.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVMecModServices.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtHoleStandardSheets.h"
#include "ZOVSpecTypes.h"
#include "ZOVToleranceServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVTopology.h"

namespace {

// The support's first face, or null.
ZOVFace* SupportFace(const ZOVISpecObject_var& iSupport, std::unique_ptr<ZOVListValZOVBaseUnknown_var>& oHeld) {
  oHeld.reset(ZOVPrtListElementGeometries(iSupport.get(), "ZOVFace"));
  return oHeld && oHeld->Size() > 0 ? dynamic_cast<ZOVFace*>((*oHeld)[1].get()) : nullptr;
}

// The support's plane, null for a curved face; PrtInp1 when the support is neither.
ZOVPlane_var SupportPlane(const ZOVISpecObject_var& iSupport) {
  ZOVPlane_var plane = ZOVPrtGetElementPlane(iSupport.get());
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> held;
  ZOVFace* face = plane ? nullptr : SupportFace(iSupport, held);
  if (!plane && (!face || !face->GetSurface())) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  return plane;
}

// The common centre of a planar face bounded by two circular edges of the same radius and centre
// (within the distance tolerance); false for any other face.
bool DiscCentre(ZOVFace* iFace, double iTolerance, ZOVMathPoint& oCentre) {
  ZOVListPtrZOVCell faceCells, edges;
  faceCells.Append(iFace);
  GetEdgesFromListOfFaces(faceCells, edges);
  int counted = 0, circles = 0;
  double radius = 0.0;
  for (int i = 1; i <= edges.Size(); ++i) {
    ++counted;
    ZOVEdge* edge = dynamic_cast<ZOVEdge*>(edges[i]);
    ZOVCircle* circle = edge ? dynamic_cast<ZOVCircle*>(edge->GetCurve()) : nullptr;
    if (!circle) break;
    const ZOVMathPoint centre = circle->GetCenter();
    if (circles > 0 && (std::fabs(circle->GetRadius() - radius) > iTolerance || centre.DistanceTo(oCentre) > iTolerance))
      return false;
    radius = circle->GetRadius();
    oCentre = centre;
    ++circles;
  }
  return counted == 2 && circles == 2;
}

// The 2D point on the direction element's sketch geometry (a coincidence, type 7), when the element
// brings exactly one geometry into the sketch.
void TieToDirection(const ZOVI2DWFFactory_var& iDraw, const ZOVISpecObject_var& iPoint2D,
                    const ZOVISpecObject_var& iDirection) {
  if (!iDirection) return;
  ZOVListValZOVI2DWFGeometry_var geometry;
  ZOVISpecObject_var made =
      iDraw->CreateProjection(ZOVBaseUnknown_var(iDirection.get()), geometry, 0, nullptr, nullptr, 0, 1, 0);
  if (made && geometry.Size() == 1)
    iDraw->CreateConstraint(ZOVBaseUnknown_var(geometry[1].get()), ZOVBaseUnknown_var(iPoint2D.get()),
                            ZOVBaseUnknown_var(), 7, 0, 0);
}

// The position point of a sketch: drawn at its origin, a construction point.
ZOVISpecObject_var CreatePositionPoint(const ZOVI2DWFFactory_var& iDraw) {
  const double atOrigin[2] = {0.0, 0.0};
  ZOVISpecObject_var point = iDraw->CreatePoint(atOrigin);
  if (ZOVIPointGraphicProperties_var symbol{point.get()}) symbol->SetPointGraphicProperty(7);
  if (ZOVI2DProperties_var properties{point.get()}) {
    properties->SetMode(128);
    properties->SetMode(0);
  }
  return point;
}

// The centre of the circle a reference stands for (a circular edge); false for any other.
bool CircleCentre(const ZOVISpecObject_var& iReference, ZOVMathPoint& oCentre) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> edges(ZOVPrtListElementGeometries(iReference.get(), "ZOVEdge"));
  ZOVEdge* edge = edges && edges->Size() > 0 ? dynamic_cast<ZOVEdge*>((*edges)[1].get()) : nullptr;
  ZOVCircle* circle = edge ? dynamic_cast<ZOVCircle*>(edge->GetCurve()) : nullptr;
  if (!circle) return false;
  oCentre = circle->GetCenter();
  return true;
}

// Removes what a failed creation made, with the activity parameter the feature holds.
void Remove(const ZOVISpecObject_var& iObject) {
  ZOVISpecAttrAccess_var access(iObject.get());
  ZOVISpecAttrKey* key = access ? access->GetAttrKey(MaActivity) : nullptr;
  ZOVISpecObject_var activity;
  if (key && access->HasAttribute(key) && access->TestAttributeValue(key)) activity = access->GetSpecObject(key);
  for (const ZOVISpecObject_var& object : {iObject, activity}) {
    LifeCycleObject_var life(object.get());
    if (life) life->remove();
  }
}

// One hole attribute of the part's attribute holder and the value it overrides.
struct HolderValue {
  const char* name;
  int kind;
  void* value;
};

// Reads the holder's value into the output when the attribute has one. False when the holder
// lacks the attribute: it is added there, without value, for the holes to come.
bool ReadHolderValue(const ZOVISpecObject_var& iHolder, const ZOVISpecAttrAccess_var& iAccess,
                     const HolderValue& iEntry) {
  ZOVISpecAttrKey* key = iAccess->GetAttrKey(iEntry.name);
  if (!key || !iAccess->HasAttribute(key)) {
    iHolder->AddAttribute(iEntry.name, iEntry.kind, sp_NEUTRAL);
    return false;
  }
  if (!iAccess->TestAttributeValue(key)) return true;
  switch (iEntry.kind) {
    case tk_integer: iAccess->GetIntegerValue(key, *static_cast<int*>(iEntry.value)); break;
    case tk_double: iAccess->GetDoubleValue(key, *static_cast<double*>(iEntry.value)); break;
    case tk_string: iAccess->GetStringValue(key, *static_cast<ZOVUnicodeString*>(iEntry.value)); break;
    default: *static_cast<ZOVISpecObject_var*>(iEntry.value) = iAccess->GetSpecObject(key); break;
  }
  return true;
}

// A description stands only with its standard, a standard only with its description.
void KeepStandardsConsistent(ZOVPrtFHoleDefaults& ioValues) {
  if (!ioValues.standardTable) {
    int type = ioValues.type, included = 0;
    IsThreadDescriptionIncludedInStandard(ioValues.geometricStandard, type, included);
    if (!included) ioValues.threadDescription = ZOVUnicodeString();
  }
  if (ioValues.threadDescription.IsNull()) ioValues.standardTable = NULL_var;
  if (!ioValues.geometricStandard) ioValues.geometricDescription = ZOVUnicodeString();
  if (ioValues.geometricDescription.IsNull()) ioValues.geometricStandard = NULL_var;
}

}  // namespace

ZOVISpecObject_var ZOVPrtFHole::_Instanciate(const ZOVIContainer_var& iContainer) {
  ZOVISpecObject_var hole = ZOVPrtFBase::Instanciate(iContainer, strHole);
  if (!hole) return hole;
  InsertionScope insertion(hole);
  if (_context == 0) ZOVIPrtProceduralView_var(hole.get())->InsertInProceduralView(NULL_var);
  ZOVMfAlgoConfigServices::CreateConfigurationData(hole.get());
  ZOVMecModServices::SetSolidDeactivateWithResult(hole.get());
  return hole;
}

// ---------------------------------------------------------------------------------------------
// The forms with a top element keep it and run their base form.

void ZOVPrtFHole::KeepTopElement(const ZOVISpecObject* iTopElement) {
  _topElement = ZOVISpecObject_var(const_cast<ZOVISpecObject*>(iTopElement));
}

ZOVISpecObject_var ZOVPrtFHole::CreateHole(const ZOVIContainer_var& iContainer, const ZOVMathPoint& iPoint,
                                           const ZOVISpecObject_var& iFirstReference,
                                           const ZOVISpecObject_var& iSecondReference,
                                           const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection,
                                           const ZOVISpecObject* iTopElement) {
  KeepTopElement(iTopElement);
  return CreateHole(iContainer, iPoint, iFirstReference, iSecondReference, iSupport, iDirection);
}

ZOVISpecObject_var ZOVPrtFHole::CreateHole(const ZOVIContainer_var& iContainer, const ZOVMathPoint& iPoint,
                                           const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection,
                                           int iOnSupport, const ZOVISpecObject* iTopElement) {
  KeepTopElement(iTopElement);
  return CreateHole(iContainer, iPoint, iSupport, iDirection, iOnSupport);
}

ZOVISpecObject_var ZOVPrtFHole::CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iFirstElement,
                                           const ZOVISpecObject_var& iSketch, const ZOVISpecObject_var& iDirection,
                                           const ZOVISpecObject* iTopElement) {
  KeepTopElement(iTopElement);
  return CreateHole(iContainer, iFirstElement, iSketch, iDirection);
}

ZOVISpecObject_var ZOVPrtFHole::CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iPointElement,
                                           const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection,
                                           int iOnSupport, const ZOVISpecObject* iTopElement) {
  KeepTopElement(iTopElement);
  return CreateHole(iContainer, iPointElement, iSupport, iDirection, iOnSupport);
}

ZOVISpecObject_var ZOVPrtFHole::CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iSupport,
                                           const ZOVISpecObject_var& iDirection, const ZOVISpecObject* iTopElement) {
  KeepTopElement(iTopElement);
  return CreateHole(iContainer, iSupport, iDirection);
}

// ---------------------------------------------------------------------------------------------
// The base forms.

ZOVISpecObject_var ZOVPrtFHole::CreateHole(const ZOVIContainer_var& iContainer, const ZOVMathPoint& iPoint,
                                           const ZOVISpecObject_var& iFirstReference,
                                           const ZOVISpecObject_var& iSecondReference,
                                           const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection) {
  SupportPlane(iSupport);
  if (!iFirstReference) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  // With a direction element the references are not analysed.
  const bool onFace = ZOVIMfBRep_var(iSupport.get()) != NULL_var;
  int mode = 1;
  if (!iDirection && !iSecondReference) {
    // An edge reference: tied to its circle on a face; another curve: tied to a conic on a face.
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> edges(ZOVPrtListElementGeometries(iFirstReference.get(), "ZOVEdge"));
    bool accepted = false;
    if (edges && edges->Size() > 0) {
      ZOVEdge* edge = dynamic_cast<ZOVEdge*>((*edges)[1].get());
      ZOVCurve* curve = edge ? edge->GetCurve() : nullptr;
      accepted = curve != nullptr;
      if (onFace && dynamic_cast<ZOVCircle*>(curve)) mode = 3;
    } else {
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> curves(
          ZOVPrtListElementGeometries(iFirstReference.get(), "ZOVCurve"));
      ZOVCurve* curve = curves && curves->Size() > 0 ? dynamic_cast<ZOVCurve*>((*curves)[1].get()) : nullptr;
      accepted = curve != nullptr;
      if (onFace && dynamic_cast<ZOVConic*>(curve)) mode = 3;
    }
    if (!accepted) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  }
  // Two references: a circular edge on a face is reached through a point at its centre.
  ZOVMathPoint centres[2];
  bool hasCentre[2] = {false, false};
  if (!iDirection && iSecondReference && onFace) {
    hasCentre[0] = CircleCentre(iFirstReference, centres[0]);
    hasCentre[1] = CircleCentre(iSecondReference, centres[1]);
  }
  ZOVISpecObject_var hole = _Instanciate(iContainer);
  return Build(iContainer, hole, iPoint, iSupport, iDirection,
               [&](const ZOVI2DWFFactory_var& iDraw, const ZOVISpecObject_var& iPoint2D) {
                 if (iDirection) return TieToDirection(iDraw, iPoint2D, iDirection);
                 const ZOVBaseUnknown_var point(iPoint2D.get()), none;
                 if (mode == 3) {
                   iDraw->CreateConstraint(ZOVBaseUnknown_var(iFirstReference.get()), point, none, 3, 0, 1);
                   return;
                 }
                 const ZOVISpecObject_var references[2] = {iFirstReference, iSecondReference};
                 for (int i = 0; i < 2; ++i) {
                   if (!references[i]) continue;
                   const ZOVBaseUnknown_var reference(references[i].get());
                   if (!hasCentre[i]) {
                     iDraw->CreateConstraint(point, reference, none, 1, 0, 1);
                     continue;
                   }
                   ZOVMathPoint origin;
                   ZOVMathDirection u, v;
                   ZOVISketch_var(iDraw.get())->GetAbsoluteAxis(origin, u, v);
                   const ZOVMathVector offset = centres[i] - origin;
                   const double at[2] = {ZOVMathVector(u) * offset, ZOVMathVector(v) * offset};
                   const ZOVBaseUnknown_var centre(iDraw->CreatePoint(at).get());
                   iDraw->CreateConstraint(point, centre, none, 1, 0, 1);
                   iDraw->CreateConstraint(centre, reference, none, 3, 0, 1);
                 }
               });
}

ZOVISpecObject_var ZOVPrtFHole::CreateHole(const ZOVIContainer_var& iContainer, const ZOVMathPoint& iPoint,
                                           const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection,
                                           int iOnSupport) {
  ZOVPlane_var plane = SupportPlane(iSupport);
  ZOVISpecObject_var hole = _Instanciate(iContainer);
  if (!hole) return hole;
  ZOVMathPoint point = iPoint;
  if (iOnSupport == 0) _EvalOnSurface(iContainer, iPoint, iSupport, point, hole);
  // A hole on a disc face without direction is centred on it.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> held;
  ZOVFace* face = plane && !iDirection ? SupportFace(iSupport, held) : nullptr;
  ZOVMathPoint centre;
  if (face && DiscCentre(face, ZOVToleranceServices(iContainer.get()).GetToleranceForDistances(2), centre))
    point = centre;
  return Build(iContainer, hole, point, iSupport, iDirection,
               [&](const ZOVI2DWFFactory_var& iDraw, const ZOVISpecObject_var& iPoint2D) {
                 TieToDirection(iDraw, iPoint2D, iDirection);
               });
}

ZOVISpecObject_var ZOVPrtFHole::CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iPointElement,
                                           const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection,
                                           int iOnSupport) {
  // A point geometry, or the vertex of a B-rep reference.
  ZOVMathPoint given;
  if (!ZOVPrtGetElementPoint(iPointElement.get(), given)) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  SupportPlane(iSupport);
  ZOVISpecObject_var hole = _Instanciate(iContainer);
  if (!hole) return hole;
  ZOVMathPoint point = given;
  if (iOnSupport == 0) _EvalOnSurface(iContainer, given, iSupport, point, hole);
  return Build(iContainer, hole, point, iSupport, iDirection,
               [&](const ZOVI2DWFFactory_var& iDraw, const ZOVISpecObject_var& iPoint2D) {
                 iDraw->CreateConstraint(ZOVBaseUnknown_var(iPointElement.get()), ZOVBaseUnknown_var(iPoint2D.get()),
                                         ZOVBaseUnknown_var(), 7, 0, 1);
               },
               iPointElement);
}

ZOVISpecObject_var ZOVPrtFHole::CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iSupport,
                                           const ZOVISpecObject_var& iDirection) {
  ZOVPlane_var plane = SupportPlane(iSupport);
  ZOVISpecObject_var hole = _Instanciate(iContainer);
  if (!hole) return hole;
  ZOVMathPoint point = plane ? plane->GetOrigin() : ZOVMathPoint();
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> held;
  ZOVFace* face = SupportFace(iSupport, held);
  if (face && !plane) {
    // A curved face: the start of its first edge.
    ZOVListPtrZOVCell faceCells, edges;
    faceCells.Append(face);
    GetEdgesFromListOfFaces(faceCells, edges);
    ZOVEdge* edge = edges.Size() > 0 ? dynamic_cast<ZOVEdge*>(edges[1]) : nullptr;
    if (ZOVVertex* vertex = edge ? edge->GetVertex(0) : nullptr) point = vertex->GetMathPoint();
  } else if (face) {
    // The average of the end points of the face's edges.
    double sum[3] = {0, 0, 0};
    int count = 0;
    ZOVListPtrZOVCell faceCells, edges;
    faceCells.Append(face);
    GetEdgesFromListOfFaces(faceCells, edges);
    for (int i = 1; i <= edges.Size(); ++i) {
      ZOVEdge* edge = dynamic_cast<ZOVEdge*>(edges[i]);
      if (!edge) continue;
      for (int side = 0; side < 2; ++side) {
        ZOVVertex* vertex = edge->GetVertex(side);
        if (!vertex) continue;
        const ZOVMathPoint p = vertex->GetMathPoint();
        sum[0] += p.GetX();
        sum[1] += p.GetY();
        sum[2] += p.GetZ();
        ++count;
      }
    }
    if (count) point = ZOVMathPoint(sum[0] / count, sum[1] / count, sum[2] / count);
  }
  return Build(iContainer, hole, point, iSupport, iDirection,
               [&](const ZOVI2DWFFactory_var& iDraw, const ZOVISpecObject_var& iPoint2D) {
                 TieToDirection(iDraw, iPoint2D, iDirection);
               });
}

ZOVISpecObject_var ZOVPrtFHole::CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var&,
                                           const ZOVISpecObject_var& iSketch, const ZOVISpecObject_var& iDirection) {
  ZOVISpecObject_var hole = _Instanciate(iContainer);
  ZOVISketch_var sketch(iSketch.get());
  ZOVIDescendants_var children(iSketch.get());
  ZOVI2DWFFactory_var draw(iSketch.get());
  if (!hole || !sketch || !children || !draw) return hole;
  try {
    ZOVListValZOVISpecObject_var points;
    children->GetDirectChildren("ZOVI2DPoint", points);
    if (points.Size() == 0) {
      ZOVIExecLogEnv::LogForbidden();
      try {
        sketch->OpenEdition(0);
        ZOVISpecObject_var point2D = CreatePositionPoint(draw);
        if (point2D) TieToDirection(draw, point2D, iDirection);
        sketch->CloseEdition(0, 0);
      } catch (ZOVError*) {
        if (sketch->IsEditionOpen()) sketch->CloseEdition(0, 0);
        ZOVIExecLogEnv::LogAuthorized();
        throw;
      }
      ZOVIExecLogEnv::LogAuthorized();
      if (ZOVISketchProperties_var properties{iSketch.get()}) properties->SetProperty(2, 1);
      if (ZOVINewHole_var newHole{hole.get()}) newHole->SetThreadBottomType(0);
    }
    _Valuate(hole, sketch, iDirection);
  } catch (ZOVError*) {
    Remove(hole);
    throw;
  }
  return hole;
}

// ---------------------------------------------------------------------------------------------

ZOVISpecObject_var ZOVPrtFHole::Build(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iHole,
                                      const ZOVMathPoint& iPoint, const ZOVISpecObject_var& iSupport,
                                      const ZOVISpecObject_var& iDirection, const Tie& iTie,
                                      const ZOVISpecObject_var& iPointElement) {
  if (!iHole) return iHole;
  ZOVISketch_var sketch;
  ZOVISpecObject_var referencePlane;
  try {
    // No log of the sketch's own edition.
    ZOVIExecLogEnv::LogForbidden();
    bool forbidden = true;
    try {
      ZOVMathPoint point = iPoint;
      sketch = _CreatePositionSketch(iHole, point, iSupport, iPointElement);
      ZOVISpecObject_var support;
      if (ZOVINewHole_var hole{iHole.get()}) hole->GetSupport(support, referencePlane);
      ZOVI2DWFFactory_var draw(sketch.get());
      if (sketch && draw) {
        sketch->OpenEdition(0);
        ZOVISpecObject_var point2D = CreatePositionPoint(draw);
        if (point2D && iTie) iTie(draw, point2D);
        sketch->CloseEdition(0, 0);
        ZOVIExecLogEnv::LogAuthorized();
        forbidden = false;
        if (ZOVISketchProperties_var properties{sketch.get()}) properties->SetProperty(2, 1);
      }
      if (forbidden) {
        ZOVIExecLogEnv::LogAuthorized();
        forbidden = false;
      }
      if (ZOVINewHole_var hole{iHole.get()}) hole->SetThreadBottomType(0);
    } catch (ZOVError*) {
      if (sketch && sketch->IsEditionOpen()) sketch->CloseEdition(0, 0);
      if (forbidden) ZOVIExecLogEnv::LogAuthorized();
      throw;
    }
    if (sketch) _Valuate(iHole, sketch, iDirection);
  } catch (ZOVError*) {
    // A failed creation leaves no half-made hole: the caller's support and direction stay the
    // caller's, the rest goes.
    if (ZOVIDescendants_var children = ZOVIDescendants_var(iHole.get()))
      for (const ZOVISpecObject_var& given : {iSupport, iDirection})
        if (given && given->GetFather().get() == iHole.get()) children->RemoveChild(given.get());
    Remove(iHole);
    Remove(ZOVISpecObject_var(sketch.get()));
    Remove(referencePlane);
    throw;
  }
  return iHole;
}

void ZOVPrtFHole::_EvalOnSurface(const ZOVIContainer_var& iContainer, ZOVMathPoint iPoint,
                                 const ZOVISpecObject_var& iSupport, ZOVMathPoint& oPoint, ZOVISpecObject_var& iHole) {
  ZOVIPrtHole_var hole(iHole.get());
  if (!hole) return;
  ZOVBaseUnknown_var container(iContainer.get()), element(iSupport.get());
  ZOVMathPoint projected;
  try {
    if (SUCCEEDED(hole->FindSupportPoint(container, iPoint, element, projected, iHole, nullptr, 1))) oPoint = projected;
  } catch (ZOVError*) {
    hole = NULL_var;
    throw;
  }
}

void ZOVPrtFHole::_EvalOnSurface(const ZOVIContainer_var& iContainer, ZOVMathPoint iPoint,
                                 const ZOVISpecObject_var& iSupport, ZOVMathPoint& oPoint, ZOVMathVector& oNormal,
                                 ZOVISpecObject_var& iHole) {
  ZOVIPrtHole_var hole(iHole.get());
  if (!hole) return;
  ZOVBaseUnknown_var container(iContainer.get()), element(iSupport.get());
  ZOVMathPoint projected;
  ZOVMathVector normal;
  try {
    if (SUCCEEDED(hole->FindSupportPoint(container, iPoint, element, projected, iHole, &normal, 1))) {
      oPoint = projected;
      oNormal = normal;
    }
  } catch (ZOVError*) {
    hole = NULL_var;
    throw;
  }
}

ZOVISketch_var ZOVPrtFHole::_CreatePositionSketch(const ZOVISpecObject_var& iHole, ZOVMathPoint& iPoint,
                                                  ZOVISpecObject_var iSupport, ZOVISpecObject_var iPointElement) {
  ZOVISketch_var result;
  if (!iHole) return result;
  ZOVIContainer_var container = iHole->GetFeatContainer();
  ZOVIPrtContainer_var prtContainer(container.get());
  ZOVBaseUnknown_var geometric = prtContainer ? prtContainer->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* geometry = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  ZOVISketchFactory_var sketches(container.get());
  if (!container || !geometry || !sketches) return result;
  ZOVPlane_var plane = SupportPlane(iSupport);
  ZOVMathPoint origin = iPoint;
  ZOVMathPlane math = plane ? plane->GetMathPlane() : ZOVMathPlane();
  ZOVISpecObject_var referencePlane;
  if (!plane) {
    // A curved support: the plane touching it at the point nearest iPoint, facing out of its face.
    ZOVMathVector normal;
    ZOVISpecObject_var hole = iHole;
    _EvalOnSurface(container, iPoint, iSupport, origin, normal, hole);
    if (normal.Norm() == 0.0) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    math = ZOVMathPlane(origin, ZOVPrtGetElementFaceOrientation(iSupport.get()) < 0 ? -1.0 * normal : normal);
    // The plane the sketch lies on, made again from the face at each update.
    ZOVILudFactory_var surfaces(container.get());
    referencePlane = surfaces ? surfaces->CreatePlaneOnSurface(iSupport, iPointElement, origin) : ZOVISpecObject_var();
    if (referencePlane) {
      referencePlane->Update(NULL_var);
      if (ZOVPlane_var made = ZOVPrtGetElementPlane(referencePlane.get())) math = made->GetMathPlane();
      ZOVIDescendants_var(iHole.get())->AddChild(referencePlane);
    }
  }
  result = sketches->CreateSketch(origin, ZOVMathVector(math.GetFirstDirection()),
                                  ZOVMathVector(math.GetSecondDirection()), 0);
  if (!result) return result;
  // The support's plane, or the plane touching a curved support, carries the sketch when the part
  // changes.
  if (plane) result->SetPlanarSupport(iSupport, 1, 1);
  else if (referencePlane) result->SetPlanarSupport(referencePlane, 1, 1);
  if (!plane)
    if (ZOVINewHole_var hole{iHole.get()}) hole->SetSupport(iSupport, referencePlane);
  return result;
}

void ZOVPrtFHole::_GetDefaultValues(const ZOVIContainer_var& iContainer, ZOVPrtFHoleDefaults& ioValues) {
  const double s = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  ZOVPrtFHoleDefaults& v = ioValues;
  v.type = v.limitType = v.bottomType = v.threadType = v.anchorType = v.threadSense = 0;
  v.diameter = v.depth = v.threadDepth = 10.0 * s;
  v.bottomAngle = 120.0;
  v.threadDiameter = 11.0 * s;
  v.pitch = 1.0 * s;
  v.standardTable = NULL_var;
  v.threadDescription = v.geometricDescription = ZOVUnicodeString();
  ZOVIPrtContainer_var container(iContainer.get());
  ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
  if (!part) return;
  ZOVISpecObject_var holder = part->GetAttributeHolder();
  ZOVISpecAttrAccess_var access(holder.get());
  if (access) {
    const HolderValue entries[] = {
        {strHole_Type, tk_integer, &v.type},
        {strHole_BottomType, tk_integer, &v.bottomType},
        {strHole_LimitType, tk_integer, &v.limitType},
        {strHole_ThreadType, tk_integer, &v.threadType},
        {strHole_AnchorType, tk_integer, &v.anchorType},
        {strHole_Diameter, tk_double, &v.diameter},
        {strHole_Depth, tk_double, &v.depth},
        {strHole_BottomAngle, tk_double, &v.bottomAngle},
        {strHole_THDepth, tk_double, &v.threadDepth},
        {strHole_StandardTable, tk_specobject, &v.standardTable},
        {strHole_DiameterThread, tk_double, &v.threadDiameter},
        {strHole_Pas, tk_double, &v.pitch},
        {strHole_THDescription, tk_string, &v.threadDescription},
        {strHole_SensThread, tk_integer, &v.threadSense},
        {strHole_GeomStandard, tk_specobject, &v.geometricStandard},
        {strHole_GeomDescription, tk_string, &v.geometricDescription},
    };
    for (const HolderValue& entry : entries) {
      const bool found = ReadHolderValue(holder, access, entry);
      // A part that kept no bottom type yet still drills a flat bottom.
      if (found && entry.value == &v.threadDepth) v.threadDepth = std::min(v.depth, v.threadDepth);
    }
  }
  KeepStandardsConsistent(v);
}

void ZOVPrtFHole::_Valuate(ZOVISpecObject_var iHole, ZOVISketch_var iSketch, ZOVISpecObject_var iDirection) {
  const ZOVIContainer_var iContainer = iHole->GetFeatContainer();
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  ZOVINewHole_var hole(iHole.get());
  ZOVISpecAttrAccess_var access(iHole.get());
  ZOVIDescendants_var children(iHole.get());
  // Limits and parameters first, then what the hole reads through them.
  hole->TransmitTypeName();
  const ZOVISpecObject_var sketch(iSketch.get());
  access->SetSpecObject(ZOVKeySetPym::GetKeyHoleSketch(), sketch.get(), 0);
  children->AddChild(sketch);
  // A hole on a plane, or in the caller's sketch, stands on the sketch's support.
  ZOVISpecObject_var support, referencePlane;
  hole->GetSupport(support, referencePlane);
  if (!support) {
    iSketch->GetSupport(support);
    hole->SetSupport(support, NULL_var);
  }
  access->SetInteger(ZOVKeySetPym::GetKeyHoleRev(), 1);
  access->SetInteger(ZOVKeySetPym::GetKeyHoleContext(), _context);
  hole->SetThreadBottomType(0);
  if (iDirection) hole->SetDirection(iDirection);

  // The defaults, from the values of the last hole built in the part where it keeps them.
  ZOVISpecObject_var limitObject;
  hole->GetLimit(limitObject);
  ZOVIHoleLimit_var limit(limitObject.get());
  ZOVPrtFHoleDefaults d;
  _GetDefaultValues(iContainer, d);
  if (_context == 5 && (d.limitType == ZOVPrtLimitUpToLast || d.limitType == ZOVPrtLimitUpThruNext)) d.limitType = 0;
  if (d.depth <= 0.0) d.depth = 10.0 * scale;
  limit->SetLimitType(d.limitType);
  limit->SetLength(d.depth);
  limit->SetBottomAngle(d.bottomAngle);
  // A bottom trimmed by the limit element (2) is flat on a hole of given depth.
  if (d.bottomType == 2 && d.limitType == 0) d.bottomType = 0;
  hole->SetBottomType(d.bottomType);
  hole->SetAnchorType(d.anchorType);
  hole->SetThreadType(d.threadType);
  hole->SetThreadSide(d.threadSense);
  hole->SetDiameter(d.diameter);
  hole->SetThreadDepth(d.threadDepth);
  hole->SetThreadDiameter(d.threadDiameter);
  hole->SetThreadPitch(d.pitch);
  hole->SetType(d.type);
  if (_context == 0) InitializeTopLimit(iContainer, iHole);
}

void ZOVPrtFHole::InitializeTopLimit(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iHole) {
  ZOVIPrtHole_var hole(iHole.get());
  if (!hole) return;
  ZOVIPrtContainer_var container(iContainer.get());
  ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
  ZOVIMechanicalTool_var tool(part ? part->GetCurrentTool().get() : nullptr);
  ZOVISpecObject_var feature = tool ? tool->GetShapeFeature() : ZOVISpecObject_var();
  // The hole is already in the tool: the feature is the one before it.
  if (feature && feature->IsEqual(iHole.get())) {
    ZOVIShapeInOutAccess_var inOut(iHole.get());
    feature = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  }
  const ZOVUnicodeString polarity = tool ? tool->GetPolarity() : ZOVUnicodeString();
  if (!feature || polarity == ZOVUnicodeString(PrtRemove)) {
    ZOVBaseUnknown_var none;
    hole->SetEndLimit(3, none);
    return;
  }
  int level = 0;
  if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(iHole)) {
    level = config->GetModificationLevel(ModifHoleRelimit);
    config->Release();
  }
  ZOVISpecAttribute_var resultIn = iHole->GetAttribute(MaResultIN);
  if (!resultIn) return;
  if (level >= 120 && _topElement) {
    ZOVBaseUnknown_var element(_topElement.get());
    hole->SetEndLimit(ZOVPrtLimitUntil, element);
  } else {
    ZOVBaseUnknown_var attribute(resultIn.get());
    hole->SetEndLimitInit(1, attribute);
  }
}

ZOVISpecObject_var ZOVPrtFHole::CreateHoleStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strHole);
}
