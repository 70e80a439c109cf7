// Creation of holes.
#include "ZOVPrtFHole.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

#include "ZOVExtremeScaleServices.h"
#include "ZOVGeoFactory.h"
#include "ZOVIMfGeom.h"
#include "ZOVI2DPoint.h"
#include "ZOVI2DProperties.h"
#include "ZOVIPointGraphicProperties.h"
#include "ZOVIExecLogEnv.h"
#include "ZOVISketchProperties.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVIDescendants.h"
#include "ZOVIHole.h"
#include "ZOVMathLine.h"
#include "ZOVPrtHoleLiterals.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVogLiterals.h"
#include "ZOVIVogParm.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIParmRestore.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIFeaturize.h"
#include "ZOVIHoleLimit.h"
#include "ZOVILudTool.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMf3DAxisSystem.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIOrientation.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVIVogParmFactory.h"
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
  // The list goes to the caller along with the raw face pointer, so the geometry stays held for as
  // long as the caller keeps oHeld. Callers declare it beside the pointer for that reason.
  oHeld.reset(ZOVPrtListElementGeometries(iSupport.get(), "ZOVFace"));
  return oHeld && oHeld->Size() > 0 ? dynamic_cast<ZOVFace*>((*oHeld)[1].get()) : nullptr;
}

// The support's plane, null for a curved face; PrtInp1 when the support is neither.
ZOVPlane_var SupportPlane(const ZOVISpecObject_var& iSupport) {
  ZOVPlane_var plane = ZOVPrtGetElementPlane(iSupport.get());
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> held;
  // The face is looked up only when no plane was found. A null result therefore tells the caller
  // that the support is a face with a curved surface. The creation methods call this before
  // _Instanciate, so a refused support leaves no hole behind.
  ZOVFace* face = plane ? nullptr : SupportFace(iSupport, held);
  if (!plane && (!face || !face->GetSurface())) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  return plane;
}

// The common centre of a planar face bounded by two circular edges of the same radius and centre
// (within the distance tolerance); false for any other face.
bool DiscCentre(ZOVFace* iFace, double iTolerance, ZOVMathPoint& oCentre) {
  // A disc passes when its border is split into two arcs: two edges with centre (0, 0, 0) and
  // radius 10 give counted 2 and circles 2. A border of one edge or of three arcs fails on the
  // count. oCentre may have been written even when the result is false, so it is to be read only
  // on true.
  ZOVListPtrZOVCell faceCells, edges;
  faceCells.Append(iFace);
  GetEdgesFromListOfFaces(faceCells, edges);
  int counted = 0, circles = 0;
  double radius = 0.0;
  for (int i = 1; i <= edges.Size(); ++i) {
    ++counted;
    ZOVEdge* edge = dynamic_cast<ZOVEdge*>(edges[i]);
    ZOVCircle* circle = edge ? dynamic_cast<ZOVCircle*>(edge->GetCurve()) : nullptr;
    // The edge is already counted at this point, so leaving the loop here makes circles smaller
    // than counted and the final test fails.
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
  // The projection adds the geometry to the sketch. If it yields no geometry or several, the point
  // is simply left without this constraint and no error is raised.
  ZOVISpecObject_var made =
      iDraw->CreateProjection(ZOVBaseUnknown_var(iDirection.get()), geometry, 0, nullptr, nullptr, 0, 1, 0);
  if (made && geometry.Size() == 1)
    iDraw->CreateConstraint(ZOVBaseUnknown_var(geometry[1].get()), ZOVBaseUnknown_var(iPoint2D.get()),
                            ZOVBaseUnknown_var(), 7, 0, 0);
}

// The position point of a sketch: drawn at its origin, a construction point.
ZOVISpecObject_var CreatePositionPoint(const ZOVI2DWFFactory_var& iDraw) {
  // Build places the sketch origin at the hole's point, so the 2D position (0, 0) is the drilling
  // point itself. In the form with a given sketch it is the origin of that sketch.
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
  // Only the first edge of the reference is looked at. oCentre is left untouched when the result
  // is false.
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
  // The activity parameter has to be fetched while the object still exists, since it is reached
  // through the object's attributes. A null object passes through without effect, which lets Build
  // call this for parts that were never made.
  if (key && access->HasAttribute(key) && access->TestAttributeValue(key)) activity = access->GetSpecObject(key);
  for (const ZOVISpecObject_var& object : {iObject, activity}) {
    LifeCycleObject_var life(object.get());
    if (life) life->remove();
  }
}

// One hole attribute of the part's attribute holder and the value it overrides.
struct HolderValue {
  // The name of the attribute on the holder, used both to find it and to add it.
  const char* name;
  // Decides how value is read: tk_integer, tk_double and tk_string have their own case, and any
  // other kind is treated as an object reference.
  int kind;
  // Address of the variable to overwrite. Its type must match kind (int, double, ZOVUnicodeString
  // or ZOVISpecObject_var), because the casts in ReadHolderValue are not checked.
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
  // An attribute that exists without a value counts as found, and the output keeps the default it
  // had before the call.
  if (!iAccess->TestAttributeValue(key)) return true;
  switch (iEntry.kind) {
    case tk_integer: iAccess->GetIntegerValue(key, *static_cast<int*>(iEntry.value)); break;
    case tk_double: iAccess->GetDoubleValue(key, *static_cast<double*>(iEntry.value)); break;
    case tk_string: iAccess->GetStringValue(key, *static_cast<ZOVUnicodeString*>(iEntry.value)); break;
    default: *static_cast<ZOVISpecObject_var*>(iEntry.value) = iAccess->GetSpecObject(key); break;
  }
  return true;
}

// The master of slave geometry, else the feature itself.
ZOVISpecObject_var MasterOrSelf(const ZOVISpecObject_var& iFeature) {
  // The master is taken only if the feature says it is a slave and names one, so the result is
  // null only when iFeature is.
  ZOVISlaveGeometry_var slave(iFeature.get());
  ZOVISpecObject_var master;
  if (slave && slave->IsSlave(master) && master) return master;
  return iFeature;
}

// An object without shape feature properties gives an empty string, which BodyOfFace compares like
// any other polarity.
ZOVUnicodeString PolarityOf(const ZOVISpecObject_var& iTool) {
  ZOVIShapeFeatureProperties_var properties(iTool.get());
  return properties ? properties->GetPolarity() : ZOVUnicodeString();
}

// Takes ownership of the list and frees it on return. The handle to the first body is built before
// that happens. A null or empty list gives a null handle.
ZOVBody_var FirstBodyOf(ZOVListValZOVBaseUnknown_var* iBodies) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iBodies);
  return ZOVBody_var(bodies && bodies->Size() > 0 ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr);
}

// The body a face of the feature is oriented against: the new hole's body-in when the part's
// current feature is another one and the polarities agree (a removal body counts only when the
// hole lies in a tool of the same polarity), else the body-out of the shape feature of the face's
// tool. Null when none is found.
ZOVBody_var BodyOfFace(const ZOVISpecObject_var& iHole, const ZOVISpecObject_var& iFaceFeature) {
  ZOVIMechanicalFeature_var holeFeature(iHole.get());
  ZOVIPrtPart_var part(holeFeature ? holeFeature->GetPart().get() : nullptr);
  ZOVISpecObject_var tool = part ? part->GetCurrentTool() : ZOVISpecObject_var();
  ZOVIMechanicalTool_var current(tool.get());
  ZOVISpecObject_var feature = current ? current->GetCurrentFeature() : ZOVISpecObject_var();
  const ZOVUnicodeString polarity = PolarityOf(tool);
  // Stays true for any current polarity other than PrtRemove. For PrtRemove it depends on the tool
  // that holds the hole having the same polarity.
  bool agrees = true;
  if (polarity == PrtRemove) {
    ZOVListValZOVISpecObject_var fathers;
    if (holeFeature) holeFeature->ListMechanicalFathers(fathers);
    ZOVISpecObject_var holder;
    // The fathers are searched from the last to the first and the search stops at the first one
    // that is a mechanical tool.
    for (int i = fathers.Size(); i >= 1 && !holder; --i)
      if (ZOVIMechanicalTool_var(fathers[i].get())) holder = fathers[i];
    agrees = PolarityOf(holder) == polarity;
  }
  ZOVIShapeFeatureBody_var hole(iHole.get());
  // This returns even when the hole has no body-in, so the face's own tool is consulted only if
  // the test fails: no current feature, the hole itself being current, or polarities that differ.
  if (feature && feature.get() != iHole.get() && agrees) return hole ? FirstBodyOf(hole->GetBodyIN("ZOVBody")) : ZOVBody_var();
  ZOVIMechanicalFeature_var mechanical(iFaceFeature.get());
  ZOVIMechanicalTool_var faceTool(mechanical ? mechanical->GetMechanicalFather().get() : nullptr);
  ZOVISpecObject_var shapeFeature = faceTool ? faceTool->GetShapeFeature() : ZOVISpecObject_var();
  ZOVIShapeFeatureBody_var shape(shapeFeature.get());
  ZOVBody_var body = shape ? FirstBodyOf(shape->GetBodyOUT("ZOVBody")) : ZOVBody_var();
  // The new hole, current in its tool, has no result yet: the body it is drilled in stands for it.
  if (!body && shapeFeature && shapeFeature->GetBaseObject() == iHole->GetBaseObject() && hole)
    body = FirstBodyOf(hole->GetBodyIN("ZOVBody"));
  return body;
}

// A description stands only with its standard, a standard only with its description.
void KeepStandardsConsistent(ZOVPrtFHoleDefaults& ioValues) {
  // The thread description is checked before the table. With no table and a description that the
  // geometric standard does not include, the description is cleared; if it is included, it stays
  // although the table is null. A table whose description is empty is dropped next. The geometric
  // pair is then treated in the same way, without the exception.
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

// Creates the bare feature; sketch, limits and parameters come later from Build and _Valuate. A
// null hole is returned before anything is done to it, and callers have to expect that. Only
// context 0 inserts the hole in the procedural view.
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
  // Must run before the base form, because the element is read only deep inside it, when _Valuate
  // calls InitializeTopLimit. The cast is there because the handle takes a pointer that is not
  // const.
  _topElement = ZOVISpecObject_var(const_cast<ZOVISpecObject*>(iTopElement));
}

ZOVISpecObject_var ZOVPrtFHole::CreateHole(const ZOVIContainer_var& iContainer, const ZOVMathPoint& iPoint,
                                           const ZOVISpecObject_var& iFirstReference,
                                           const ZOVISpecObject_var& iSecondReference,
                                           const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection,
                                           const ZOVISpecObject* iTopElement) {
  // The base form has no parameter for the top element, so the member carries it there. A null
  // element is allowed and makes InitializeTopLimit use the hole's input result instead.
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
  // Four arguments that end in a handle select the sketch form. A raw pointer in the last place
  // would select the form with a support and a top element.
  return CreateHole(iContainer, iFirstElement, iSketch, iDirection);
}

ZOVISpecObject_var ZOVPrtFHole::CreateHole(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iPointElement,
                                           const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iDirection,
                                           int iOnSupport, const ZOVISpecObject* iTopElement) {
  KeepTopElement(iTopElement);
  // The int in fifth place is what picks the form with a point element; a pointer in that place
  // would pick the sketch form with a top element.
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
  // Called only for its check; the plane it returns is not needed here. Both input checks come
  // before _Instanciate, so that a refusal has nothing to undo.
  SupportPlane(iSupport);
  if (!iFirstReference) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  // With a direction element the references are not analysed.
  const bool onFace = ZOVIMfBRep_var(iSupport.get()) != NULL_var;
  // Mode 3 is reached only with a single reference and no direction. A circular edge on a face
  // gives 3, a straight edge gives 1, and an edge without a curve is refused. With two references
  // the mode stays 1 and the circles are handled through hasCentre.
  int mode = 1;
  if (!iDirection && !iSecondReference) {
    // An edge reference: tied to its circle on a face; another curve: tied to a conic on a face.
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> edges(ZOVPrtListElementGeometries(iFirstReference.get(), "ZOVEdge"));
    // A reference that gives neither an edge with a curve nor a curve of its own is refused with
    // PrtInp1 before any feature is made.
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
  // Only circular edges set their flag, so a pair made of a circle and a line ties the first
  // through its centre point and the second directly.
  bool hasCentre[2] = {false, false};
  if (!iDirection && iSecondReference && onFace) {
    hasCentre[0] = CircleCentre(iFirstReference, centres[0]);
    hasCentre[1] = CircleCentre(iSecondReference, centres[1]);
  }
  // The hole may be null here; Build tests for that and returns it unchanged without calling the
  // function below.
  ZOVISpecObject_var hole = _Instanciate(iContainer);
  return Build(iContainer, hole, iPoint, iSupport, iDirection,
               [&](const ZOVI2DWFFactory_var& iDraw, const ZOVISpecObject_var& iPoint2D) {
                 // A direction takes precedence: the references are then not tied to the point at
                 // all.
                 if (iDirection) return TieToDirection(iDraw, iPoint2D, iDirection);
                 const ZOVBaseUnknown_var point(iPoint2D.get()), none;
                 if (mode == 3) {
                   iDraw->CreateConstraint(ZOVBaseUnknown_var(iFirstReference.get()), point, none, 3, 0, 1);
                   return;
                 }
                 // A missing second reference is skipped in the loop, so the case of one reference
                 // in mode 1 is served here too.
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
                   // The centre is turned into sketch coordinates by projecting its offset on both
                   // axes. With the origin at (10, 0, 0), u along x and v along y, a centre at
                   // (25, 5, 0) becomes (15, 5). A component along the sketch normal is dropped.
                   const ZOVMathVector offset = centres[i] - origin;
                   const double at[2] = {ZOVMathVector(u) * offset, ZOVMathVector(v) * offset};
                   // The helper point stands between the two: the hole's point is constrained to
                   // it, and it is constrained to the circular reference.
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
  // A zero iOnSupport means that the point may lie off the support, so it is projected first. If
  // the projection gives no result, point keeps the value of iPoint.
  if (iOnSupport == 0) _EvalOnSurface(iContainer, iPoint, iSupport, point, hole);
  // A hole on a disc face without direction is centred on it.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> held;
  // The face is looked up only for a planar support without direction; in any other case the point
  // found so far is used.
  ZOVFace* face = plane && !iDirection ? SupportFace(iSupport, held) : nullptr;
  ZOVMathPoint centre;
  // The centre replaces the caller's point. For a disc made of two arcs around (0, 0, 0), a point
  // given at (3, 0, 0) ends up at (0, 0, 0).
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
  // An element that yields no point is refused before the hole exists. The coordinates serve to
  // place the sketch, while the constraint below keeps the 2D point tied to the element itself.
  if (!ZOVPrtGetElementPoint(iPointElement.get(), given)) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  SupportPlane(iSupport);
  ZOVISpecObject_var hole = _Instanciate(iContainer);
  if (!hole) return hole;
  ZOVMathPoint point = given;
  if (iOnSupport == 0) _EvalOnSurface(iContainer, given, iSupport, point, hole);
  // The point element is passed on as well: on a curved support _CreatePositionSketch builds the
  // tangent plane at it and does not create a point of its own. The direction is not tied in the
  // sketch here, but _Valuate still uses it for drilling.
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
  // A starting value: it remains in use for a plane that is not a face, or when the edges of the
  // face give no vertex.
  ZOVMathPoint point = plane ? plane->GetOrigin() : ZOVMathPoint();
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> held;
  ZOVFace* face = SupportFace(iSupport, held);
  if (face && !plane) {
    // A curved face: the start of its first edge.
    ZOVListPtrZOVCell faceCells, edges;
    faceCells.Append(face);
    GetEdgesFromListOfFaces(faceCells, edges);
    ZOVEdge* edge = edges.Size() > 0 ? dynamic_cast<ZOVEdge*>(edges[1]) : nullptr;
    // Without an edge or a start vertex the point stays as it was initialised.
    if (ZOVVertex* vertex = edge ? edge->GetVertex(0) : nullptr) point = vertex->GetMathPoint();
  } else if (face) {
    // The average of the end points of the face's edges.
    double sum[3] = {0, 0, 0};
    int count = 0;
    ZOVListPtrZOVCell faceCells, edges;
    faceCells.Append(face);
    GetEdgesFromListOfFaces(faceCells, edges);
    // In a closed outline each corner ends two edges and is counted twice, so the corners weigh
    // the same. For a rectangle from (0, 0) to (4, 2) the sums are 16 and 8 over 8 points, which
    // gives (2, 1).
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
    // The test avoids a division by zero when no edge had a vertex; the origin of the plane is
    // used then.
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
  // If the hole could not be made or iSketch is not a usable sketch, the hole is returned as it
  // is, which may be null, and no values are set.
  if (!hole || !sketch || !children || !draw) return hole;
  try {
    ZOVListValZOVISpecObject_var points;
    children->GetDirectChildren("ZOVI2DPoint", points);
    // A sketch that already holds a point is used as it stands. Only an empty one is opened to
    // receive a position point, tied to the direction if there is one.
    if (points.Size() == 0) {
      ZOVIExecLogEnv::LogForbidden();
      try {
        sketch->OpenEdition(0);
        ZOVISpecObject_var point2D = CreatePositionPoint(draw);
        if (point2D) TieToDirection(draw, point2D, iDirection);
        sketch->CloseEdition(0, 0);
      } catch (ZOVError*) {
        // The edition is closed and logging allowed again before the error goes on, so neither
        // state outlives the call.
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
    // Only the hole is handed to Remove, because the sketch was supplied by the caller.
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
  // Common end of the forms that make their own sketch: it creates the sketch, draws and ties the
  // point, then values the hole. iTie is called at most once, during the call, so it may capture
  // locals by reference.
  if (!iHole) return iHole;
  ZOVISketch_var sketch;
  ZOVISpecObject_var referencePlane;
  try {
    // No log of the sketch's own edition.
    ZOVIExecLogEnv::LogForbidden();
    // Tells whether logging is still switched off, so that each way out switches it on again
    // exactly once: after the edition, when there is no sketch, or in the handler.
    bool forbidden = true;
    try {
      // A copy, because _CreatePositionSketch takes its point by reference that is not const.
      ZOVMathPoint point = iPoint;
      sketch = _CreatePositionSketch(iHole, point, iSupport, iPointElement);
      ZOVISpecObject_var support;
      // Fetched only for the cleanup: on a curved support the sketch step has made a tangent
      // plane, and it must be removed with the hole if a later step fails.
      if (ZOVINewHole_var hole{iHole.get()}) hole->GetSupport(support, referencePlane);
      ZOVI2DWFFactory_var draw(sketch.get());
      if (sketch && draw) {
        sketch->OpenEdition(0);
        ZOVISpecObject_var point2D = CreatePositionPoint(draw);
        // The tie adds points and constraints to the sketch, so it runs between OpenEdition and
        // CloseEdition.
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
    // Without a sketch the hole is returned without its values. Logging is on again by now, so
    // that _Valuate runs with it.
    if (sketch) _Valuate(iHole, sketch, iDirection);
  } catch (ZOVError*) {
    // A failed creation leaves no half-made hole: the caller's support and direction stay the
    // caller's, the rest goes.
    for (const ZOVISpecObject_var& holder : {iHole, ZOVISpecObject_var(sketch.get())})
      if (ZOVIDescendants_var children = ZOVIDescendants_var(holder.get()))
        for (const ZOVISpecObject_var& given : {iSupport, iDirection})
          if (given && given->GetFather().get() == holder.get()) children->RemoveChild(given.get());
    // The caller's objects have been detached above and must be by now: the support may have
    // become a child of the sketch, and the direction a child of the hole in _Valuate. Parts that
    // were never made are null and are ignored by Remove.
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
    // oPoint changes only on success, so the caller's starting value remains as the fallback. An
    // object without ZOVIPrtHole also leaves it unchanged.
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
    // Point and normal are written together and only on success; the caller has to check the
    // normal before building a plane from it.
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
  // A null sketch is the answer when the container or one of its factories is not available. Build
  // then skips the edition and the valuation.
  if (!container || !geometry || !sketches) return result;

  // The support: a face of a shape (the face reference route, oriented against the body holding
  // the face) or any other element with geometry.
  int orientation = 0;
  const bool face = ZOVIMfFsur_var(iSupport.get()) || ZOVIMfRsur_var(iSupport.get());
  // A null faceFeature sends the support to the general geometry branch below, just as an axis
  // system or a solid does.
  ZOVISpecObject_var faceFeature = face ? ZOVIMfBRep_var(iSupport.get())->GetSelectingFeature() : ZOVISpecObject_var();
  const bool axisSystem = faceFeature && ZOVIMf3DAxisSystem_var(faceFeature.get()) != NULL_var;
  bool solid = false;
  // Decides whether the face belongs to a solid. A father that is a set but not a hybrid one
  // settles it; in a hybrid set the master of the feature is asked. With any other father, solid
  // stays false.
  if (faceFeature && !axisSystem) {
    ZOVIMechanicalFeature_var mechanical(faceFeature.get());
    ZOVISpecObject_var father = mechanical ? mechanical->GetMechanicalFather() : ZOVISpecObject_var();
    ZOVILudTool_var set(father.get());
    if (set && !ZOVMecModServices::IsAnHybridTool(father.get())) {
      solid = true;
    } else if (set) {
      ZOVIMf3DBehavior_var behaviour(MasterOrSelf(faceFeature).get());
      solid = behaviour && SUCCEEDED(behaviour->IsASolid());
    }
  }
  ZOVPlane_var plane;
  if (faceFeature && !solid && !axisSystem) {
    faceFeature = MasterOrSelf(faceFeature);
    ZOVBody_var body = BodyOfFace(iHole, faceFeature);
    // Only context 0 asks for the orientation. In other contexts it stays 0, and sign becomes 1.0
    // below.
    if (_context == 0) {
      // Results are made on demand here: a body not made yet leaves the face oriented in its own
      // feature's result.
      ZOVIOrientation_var oriented(iSupport.get());
      if (oriented) {
        try {
          orientation = oriented->GetOrientationInBody(body.get());
        } catch (ZOVError* e) {
          // The error has been dealt with by the second attempt and is flushed, not passed on.
          e->Flush();
          orientation = oriented->GetOrientationInBody(nullptr);
        }
      }
    }
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> held;
    plane = SupportFace(iSupport, held) ? ZOVPrtGetElementPlane(iSupport.get()) : ZOVPlane_var();
  } else {
    // Any other element with geometry: planar when its geometry is a plane.
    ZOVIMfGeom_var geom(iSupport.get());
    if (!geom) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    // This name hides the geometry factory inside the block only; the tolerance further down is
    // again taken from the factory.
    ZOVBaseUnknown_var geometry = geom->GetBodyResult();
    plane = ZOVPlane_var(dynamic_cast<ZOVPlane*>(geometry.get()));
  }
  // Orientation 0 counts as no reversal. An orientation of -1 gives -1.0 and turns a normal of (0,
  // 0, 1) into (0, 0, -1).
  const double sign = orientation == 0 ? 1.0 : double(orientation);

  if (plane) {
    // The plane's normal, its components below the part's tolerance made 0, on the face's side.
    ZOVMathVector normal(plane->GetMathPlane().GetNormal());
    const double tolerance = geometry->GetToleranceForLengthes(0);
    // Removes numerical noise before the axes are derived from the normal. With a tolerance of
    // 0.001, a normal of (0.0000001, 0, 1) becomes (0, 0, 1).
    double n[3] = {normal.GetX(), normal.GetY(), normal.GetZ()};
    for (double& c : n)
      if (std::fabs(c) < tolerance) c = 0.0;
    const ZOVMathPlane math(iPoint, sign * ZOVMathVector(n[0], n[1], n[2]));
    result = sketches->CreateSketch(iPoint, ZOVMathVector(math.GetFirstDirection()),
                                    ZOVMathVector(math.GetSecondDirection()), 0);
    if (!result) return result;
    // The support's plane carries the sketch when the part changes.
    result->SetPlanarSupport(iSupport, 0, -1);
    // A B-rep support without a father is adopted by the sketch; one that has a father stays where
    // it is. Build detaches an adopted support again if the creation fails.
    if (ZOVIMfBRep_var(iSupport.get()) && !iSupport->GetFather())
      if (ZOVIDescendants_var children{result.get()}) children->AddChild(iSupport);
    return result;
  }

  // A curved support: the plane touching it at the point nearest iPoint.
  ZOVMathPoint origin = iPoint;
  ZOVMathVector normal;
  ZOVISpecObject_var hole = iHole;
  _EvalOnSurface(container, iPoint, iSupport, origin, normal, hole);
  // No plane can be built from a normal without length, so the support is refused here.
  if (normal.Norm() == 0.0) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  ZOVMathPlane math(origin, sign * normal);
  // These axes are the fallback, used when no tangent plane can be made or read.
  ZOVMathVector u(math.GetFirstDirection()), v(math.GetSecondDirection());
  ZOVISpecObject_var referencePlane;
  ZOVILudFactory_var surfaces(container.get());
  if (surfaces) {
    ZOVIVogParmFactory_var parameters(container.get());
    ZOVISpecObject_var element = iPointElement;
    // Without a point element a point on the surface is made from the projected origin. Its
    // distance along the direction is 0.0, so it is not moved away from that origin.
    if (!element && parameters) {
      ZOVIVogParm_var x = parameters->CreateLength("X", v.GetX()), y = parameters->CreateLength("Y", v.GetY()),
                      z = parameters->CreateLength("Z", v.GetZ());
      ZOVISpecObject_var direction = surfaces->CreateDirection(x, y, z);
      ZOVISpecObject_var point = surfaces->CreatePoint(origin);
      ZOVIVogParm_var length = parameters->CreateLength("Length", 0.0);
      element = surfaces->CreatePointOnSurface(iSupport, point, direction, length);
    }
    referencePlane = surfaces->CreatePlaneTangent(iSupport, element);
    if (referencePlane) {
      // The plane is updated before its geometry is read. Its own axes then replace u and v, so
      // that the sketch lines up with the plane that carries it.
      referencePlane->Update(NULL_var);
      if (ZOVPlane_var made = ZOVPrtGetElementPlane(referencePlane.get())) {
        const ZOVMathPlane axis = made->GetMathPlane();
        u = ZOVMathVector(axis.GetFirstDirection());
        v = ZOVMathVector(axis.GetSecondDirection());
      }
      // The plane is placed under the hole it was made for.
      if (ZOVIMechanicalFeature_var mechanical{referencePlane.get()}) mechanical->ChangeMechanicalFather(iHole.get());
    }
  }
  result = sketches->CreateSketch(origin, u, v, 0);
  // The sketch is carried by the touching plane.
  if (result && referencePlane)
    result->SetPlanarSupport(referencePlane, 0, -1);
  else if (!result)
    result = sketches->CreateSketch(origin, u, v, 0);
  // Records both objects on the hole. Build reads the plane back for its cleanup, and _Valuate
  // finds a support and does not look for one in the sketch.
  if (ZOVIHole_var holeAccess{iHole.get()}) holeAccess->SetSupport(iSupport, referencePlane);
  return result;
}

void ZOVPrtFHole::_GetDefaultValues(const ZOVIContainer_var& iContainer, ZOVPrtFHoleDefaults& ioValues) {
  // Lengths follow the scale and the angle does not: a scale of 0.1 gives a diameter of 1, a
  // thread diameter of 1.1 and a pitch of 0.1, with the angle still at 120.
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
  // Without a part the built-in values stand. geometricStandard is not reset in this method, so
  // the caller sets it to null beforehand.
  if (!part) return;
  ZOVISpecObject_var holder = part->GetAttributeHolder();
  ZOVISpecAttrAccess_var access(holder.get());
  if (access) {
    // The order matters for one pair: the depth must be listed before the thread depth, because
    // the loop limits the second by the first. Each entry's kind must also match the type of the
    // variable it points to.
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
      // When the thread depth attribute exists, even without a value, the thread depth is cut to
      // the hole depth: a depth of 8 and a thread depth of 10 give 8.
      const bool found = ReadHolderValue(holder, access, entry);
      // A part that kept no bottom type yet still drills a flat bottom.
      if (found && entry.value == &v.threadDepth) v.threadDepth = std::min(v.depth, v.threadDepth);
    }
  }
  KeepStandardsConsistent(v);
}

// Turns the defaults into the hole's limits, sketch link, direction and parameters. The order
// counts: the limit type is settled before the bottom type depends on it, and the hole type is set
// last, when the rest is in place.
void ZOVPrtFHole::_Valuate(ZOVISpecObject_var iHole, ZOVISketch_var iSketch, ZOVISpecObject_var iDirection) {
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(iHole.get());
  const ZOVIContainer_var iContainer = iHole->GetFeatContainer();
  ZOVPrtFHoleDefaults d;
  d.geometricStandard = NULL_var;
  _GetDefaultValues(iContainer, d);
  // In context 5 the up-to-last and up-thru-next limits are replaced by type 0 before the start
  // limit is created from them.
  if (_context == 5 && (d.limitType == ZOVPrtLimitUpToLast || d.limitType == ZOVPrtLimitUpThruNext)) d.limitType = 0;
  // A depth of 0 or less from the part is replaced by the scaled default of 10.
  if (d.depth <= 0.0) d.depth = 10.0 * scale;

  ZOVIPrtFactory_var factory(iContainer.get());
  ZOVISpecAttrAccess_var access(iHole.get());
  ZOVIDescendants_var children(iHole.get());
  ZOVIPrtHole_var privateHole(iHole.get());
  if (!access || !children) return;

  // The limits: the depth below the sketch and the top.
  if (factory) {
    // Each limit is both stored under its key and added as a child of the hole. A limit that could
    // not be made is left out, and the rest goes on.
    ZOVIHoleLimit_var start = factory->CreateHoleLimit();
    if (start) {
      start->SetLimitType(d.limitType);
      start->SetLength(d.depth);
      start->SetBottomAngle(d.bottomAngle);
      const ZOVISpecObject_var limit(start.get());
      access->SetSpecObject(ZOVKeySetPym::GetKeyHoleStartLimit(), limit.get(), 0);
      children->AddChild(limit);
    }
    ZOVIPrtSimpleLimit_var end(factory->CreateSweepLimit().get());
    if (end) {
      const ZOVISpecObject_var limit(end.get());
      access->SetSpecObject(ZOVKeySetPym::GetKeyHoleEndLimit(), limit.get(), 0);
      children->AddChild(limit);
    }
    if (_context == 5) {
      if (end) end->SetLimitType(0);
    } else if (_context == 0) {
      // Called after the end limit has been stored, because it sets that limit through the hole.
      // Contexts other than 0 and 5 leave the end limit as it was created.
      InitializeTopLimit(iContainer, iHole);
    }
  }

  // The positioning sketch, and the support it stands on when the hole has none yet.
  const ZOVISpecObject_var sketch(iSketch.get());
  access->SetSpecObject(ZOVKeySetPym::GetKeyHoleSketch(), sketch.get(), 0);
  if (ZOVIMechanicalFeature_var mechanical{sketch.get()}) mechanical->ChangeMechanicalFather(iHole.get());
  if (ZOVIHole_var hole{iHole.get()}) {
    ZOVISpecObject_var support, referencePlane;
    hole->GetSupport(support, referencePlane);
    // Applies when the hole names no support yet, as after the planar route of
    // _CreatePositionSketch, which sets the support on the sketch only.
    if (!support && iSketch && SUCCEEDED(iSketch->GetSupport(support)) && support) hole->SetSupport(support, NULL_var);
  }

  // The drilling direction.
  ZOVISpecAttrKey* directionKey = ZOVKeySetPym::GetKeyHoleDirection();
  if (!iDirection) {
    // With no direction given, one that the hole already holds is cleared.
    if (access->TestAttributeValue(directionKey)) access->UnsetAttributeValue(directionKey);
    access->SetInteger(ZOVKeySetPym::GetKeyHoleRev(), 1);
  } else {
    ZOVMathLine line;
    // An element that gives no line is refused. The throw makes Build or the sketch form remove
    // the hole.
    if (!ZOVPrtGetElementMathLine(iDirection.get(), line)) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    if (privateHole) privateHole->CheckDirectionWithSketch(ZOVMathVector(line.GetDirection()), 1);
    ZOVISpecObject_var value = iDirection;
    if (ZOVIMfBRep_var(iDirection.get())) {
      // A B-rep direction that already has a father is not taken from it: a duplicate feature is
      // made and added to the hole. One without a father becomes the hole's child directly. Other
      // elements are only referenced.
      if (iDirection->GetFather()) {
        ZOVIFeaturize_var featurize(iDirection.get());
        if (featurize) {
          value = featurize->Featurize(NULL_var, MfDuplicateFeature);
          if (value) children->AddChild(value);
        }
      } else {
        children->AddChild(iDirection);
      }
    }
    access->SetSpecObject(directionKey, value.get(), 0);
  }

  // Bottom type 2 is not kept with limit type 0. This has to follow the context 5 replacement
  // above, which can itself turn the limit type into 0.
  if (d.bottomType == 2 && d.limitType == 0) d.bottomType = 0;
  access->SetInteger(ZOVKeySetPym::GetKeyHoleBottomType(), d.bottomType, 0);
  access->SetInteger(ZOVKeySetPym::GetKeyHoleThreadType(), d.threadType, 0);
  access->SetInteger(ZOVKeySetPym::GetKeyHoleAnchorType(), d.anchorType, 0);

  ZOVIVogParmFactory_var parameters(iContainer.get());
  if (parameters) {
    const bool table = d.standardTable != NULL_var;
    // The value, the range from 0 up with a step of the scale, the user's access.
    auto stored = [](const ZOVIVogParm_var& iParm, double iValue) {
      if (ZOVIParmAsStored_var asStored{iParm.get()}) asStored->ValuateStored(iValue);
    };
    auto ranged = [&](const ZOVIVogParm_var& iParm) {
      ZOVIParmManipulator_var manipulator = iParm->GetManipulator();
      // A manipulator that the parameter already has is reused, with its bounds and step
      // overwritten.
      if (!manipulator) {
        manipulator = parameters->CreateParmManipulator();
        if (manipulator) iParm->SetManipulator(manipulator.get());
      }
      if (!manipulator) return;
      // Zero itself is allowed and there is no upper bound; the second 0.0 has no effect as a
      // limit.
      manipulator->SetBounds(0.0, ZOVVogBoundInclusive, 0.0, ZOVVogBoundNone);
      manipulator->SetStep(1.0 * scale);
    };
    auto restricted = [](const ZOVIVogParm_var& iParm, bool iWhen) {
      // A false condition leaves the access level alone and does not reopen a parameter that was
      // restricted earlier.
      if (iWhen) iParm->SetAccessLevel(ZOVVogAccessReadOnly);
    };
    // With a table and thread type 1, diameter, thread diameter and pitch are read-only and the
    // description is open. Without a table and with type 1 it is the reverse. Type 0 without a
    // table leaves only the diameter open. The thread depth is not restricted in any case.
    const bool threadReadOnly = table || d.threadType == 0;
    if (ZOVPrtSwitch(ZOVSwitch_prt_newlit_hole)) {
      // The literal form: each parameter lives in its attribute.
      ZOVPrtDeclareHoleLiterals();
      auto literal = [&](const char* iName, ZOVISpecAttrKey* iKey) {
        return ZOVVog_MakeParm(iName, access.get(), iKey);
      };
      if (ZOVIVogParm_var p = literal(strDiameter, ZOVKeySetPym::GetKeyHoleNewDiameter())) {
        stored(p, d.diameter);
        ranged(p);
        restricted(p, table && d.threadType == 1);
      }
      if (ZOVIVogParm_var p = literal(strTHDepth, ZOVKeySetPym::GetKeyHoleNewThreadDepth())) {
        stored(p, d.threadDepth);
        ranged(p);
      }
      if (ZOVIVogParm_var p = literal(strDiameterThread, ZOVKeySetPym::GetKeyHoleNewDiameterThread())) {
        stored(p, d.threadDiameter);
        restricted(p, threadReadOnly);
      }
      if (ZOVIVogParm_var p = literal(strPas, ZOVKeySetPym::GetKeyHoleNewPas())) {
        stored(p, d.pitch);
        restricted(p, threadReadOnly);
      }
      if (ZOVIVogParm_var p = literal(strThreadDescription, ZOVKeySetPym::GetKeyHoleNewThreadDescription())) {
        p->Valuate(d.threadDescription);
        restricted(p, !table || d.threadType == 0);
      }
    } else {
      // The aggregated form: the parameters are the hole's children, held under its attributes.
      auto hold = [&](const ZOVIVogParm_var& iParm, ZOVISpecAttrKey* iKey) {
        const ZOVISpecObject_var parm(iParm.get());
        // The parameter is stored under its key and also made a child of the hole, as is done for
        // the limits.
        access->SetSpecObject(iKey, parm.get(), 0);
        children->AddChild(parm);
      };
      if (ZOVIVogParm_var p = parameters->CreateLength(strDiameter, 1.0 * scale)) {
        stored(p, d.diameter);
        hold(p, ZOVKeySetPym::GetKeyHoleDiameter());
        ranged(p);
        restricted(p, table && d.threadType == 1);
      }
      if (ZOVIVogParm_var p = parameters->CreateLength(strThreadingDepth, 1.0 * scale)) {
        // The parameter is held first because the value is then set through the hole and not on
        // the parameter. Without ZOVINewHole it keeps its creation value of one scale unit.
        hold(p, ZOVKeySetPym::GetKeyHoleThreadDepth());
        if (ZOVINewHole_var hole{iHole.get()}) hole->SetThreadDepth(d.threadDepth);
        ranged(p);
      }
      if (ZOVIVogParm_var p = parameters->CreateLength(strDiameterThread, 0.0)) {
        stored(p, d.threadDiameter);
        hold(p, ZOVKeySetPym::GetKeyHoleDiameterThread());
        restricted(p, threadReadOnly);
      }
      if (ZOVIVogParm_var p = parameters->CreateLength(strPas, 0.0)) {
        stored(p, d.pitch);
        hold(p, ZOVKeySetPym::GetKeyHolePas());
        restricted(p, threadReadOnly);
      }
      if (ZOVIVogParm_var p = parameters->CreateString(strThreadDescription, d.threadDescription)) {
        hold(p, ZOVKeySetPym::GetKeyHoleThreadDescription());
        restricted(p, !table || d.threadType == 0);
      }
      if (ZOVIVogParm_var p = parameters->CreateString(strGeometricDescription, d.geometricDescription))
        hold(p, ZOVKeySetPym::GetKeyHoleGeometricDescription());
    }
  }

  // These attributes are written even without a parameter factory. A null table or standard is
  // written as null, so an earlier reference does not remain.
  access->SetInteger(ZOVKeySetPym::GetKeyHoleSensThread(), d.threadSense, 0);
  access->SetSpecObject(ZOVKeySetPym::GetKeyHoleStandardTable(), d.standardTable.get(), 0);
  access->SetSpecObject(ZOVKeySetPym::GetKeyHoleGeometricStandard(), d.geometricStandard.get(), 0);
  // Runs after the parameters and attributes above have been stored on the hole.
  if (ZOVIParmRestore_var restore{iHole.get()}) restore->RestoreParameters();
  access->SetInteger(ZOVKeySetPym::GetKeyHoleContext(), _context, 0);
  if (ZOVINewHole_var hole{iHole.get()}) hole->SetType(d.type);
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
    // Here the hole counts itself as the tool's shape feature, so the feature that enters it is
    // asked for. This may be null, which leads to the case below.
    ZOVIShapeInOutAccess_var inOut(iHole.get());
    feature = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  }
  const ZOVUnicodeString polarity = tool ? tool->GetPolarity() : ZOVUnicodeString();
  // With no feature before the hole, or in a removing tool, there is no material result to limit
  // the top by, and the end limit is set to type 3 without an element.
  if (!feature || polarity == ZOVUnicodeString(PrtRemove)) {
    ZOVBaseUnknown_var none;
    hole->SetEndLimit(3, none);
    return;
  }
  // Level 0 applies when the hole has no configuration, so such a hole takes the branch without
  // the top element. The configuration is released here after its level has been read.
  int level = 0;
  if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(iHole)) {
    level = config->GetModificationLevel(ModifHoleRelimit);
    config->Release();
  }
  ZOVISpecAttribute_var resultIn = iHole->GetAttribute(MaResultIN);
  // Without the input result attribute the end limit stays as it was, even if a top element was
  // given.
  if (!resultIn) return;
  // Both conditions are needed: at level 119, or without a top element, the limit is initialised
  // from the input result attribute.
  if (level >= 120 && _topElement) {
    ZOVBaseUnknown_var element(_topElement.get());
    hole->SetEndLimit(ZOVPrtLimitUntil, element);
  } else {
    ZOVBaseUnknown_var attribute(resultIn.get());
    hole->SetEndLimitInit(1, attribute);
  }
}

// Looks the start-up up only; the creation methods go through _Instanciate instead.
ZOVISpecObject_var ZOVPrtFHole::CreateHoleStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strHole);
}
