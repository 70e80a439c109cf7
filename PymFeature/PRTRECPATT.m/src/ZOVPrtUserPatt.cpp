// The user pattern's feature object: its positioning elements, its grid of instance vectors (the
// translations from the anchor point to each position) and its build (inputs checked, then the
// engine's replication of the item; the instance count stored afterwards); the editing of its item,
// its list of copied features and its positioning elements.
//
// A single sketch (or 3D element) positions on the plane road: each of its vertices is a position,
// a sketch's taken in its plane (the anchor's offset along the sketch's normal does not move a copy).
// Points, axis systems, a points repetition's points (under prt_userpatt_axisrepeat) and several
// elements position on the space road: each candidate but the one at the anchor point. The anchor
// point is the point of the anchor element (a point, a point element's vertex, an axis system's
// origin), else the item's reference point; it is computed once between two requests (a build, an
// edit).
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVICharacteristicGeomElem.h"
#include "ZOVI2DProfile.h"
#include "ZOVI3DGeometricalElement.h"
#include "ZOVIMmiGeometricalSet.h"
#include "ZOVIDescendants.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVILudPointsRepetition.h"
#include "ZOVIMf3DAxisSystem.h"
#include "ZOVIMfPoint.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIModelEvents.h"
#include "ZOVIPattern.h"
#include "ZOVIPatternAnchorPoint.h"
#include "ZOVIPrtAggregationServices.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtSite.h"
#include "ZOVIPrtToPattern.h"
#include "ZOVIRedrawEvent.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISketch.h"
#include "ZOVIUserPatt.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVIUdfFeatureUser.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathBox.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtPatternNames.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternItemEdit.h"
#include "ZOVPrtPatternGenerTool.h"
#include "ZOVPrtGenerToolServices.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVTopology.h"

class ZOVPrtUserPatt : public ZOVPrtPatternBase {
  ZOVDeclareClass;

 public:
  ZOVPrtUserPatt() = default;
  ~ZOVPrtUserPatt() override = default;

  int Build() override;
  int BuildShape() override { return Build(); }

  ZOVMathGridOfVectors* GetTransfo() override;
  ZOVISpecObject_var GetItem() override { return ZOVPrtPatternBase::GetItem(); }
  ZOVISpecObject_var GetSite() { return ZOVPrtPatternBase::GetSite(); }
  // A copy at an axis system turns about the anchor point as the anchor's system turns onto that
  // system (the item's place and other positions do not turn).
  int GetRotation(ZOVMathTransformation& ioRotation, int i, int j) override;
  ZOVMathPoint GetAnchorPoint() override;

  // --- ZOVIPattern, ZOVIPrtPattern: one row, the item and its positions (the grid's, so that the
  // site and the instances agree before a build too).
  HRESULT GetNumberOfInstances(int& oCount1, int& oCount2) override {
    std::unique_ptr<ZOVMathGridOfVectors> grid(GetTransfo());
    oCount1 = grid->GetFirstSize() ? grid->GetFirstSize() : 1;
    oCount2 = 1;
    return 0;
  }
  int LinearNumber(int i, int) override { return i; }
  ZOVISpecAttrKey* ListSpecKey() override { return ZOVKeySetPym::GetKeyUserPatternListSpecItem(); }
  int IsInstanceAtLocationDeactivated(int& i, int& j, unsigned char& oOff) {
    j = 0;
    return ZOVPrtPatternBase::IsInstanceAtLocationDeactivated(i, j, oOff);
  }
  void GetItemList(ZOVListValZOVISpecObject_var& ioItems);
  HRESULT ModifyItem(const ZOVISpecObject_var& iItem);
  const char* DefaultsPrefix() override { return StrUserPatt; }
  unsigned char GetIfSimpleGeometry() { return 0; }
  void SetSimpleGeometry(unsigned char) {}

  // --- ZOVIUserPatt
  ZOVListValZOVISpecObject_var* GetPositioningElements();
  // The positions a new list of points no longer holds leave the site first, so that the states
  // of the others stay with them.
  void SetPositioningElements(const ZOVListValZOVISpecObject_var& iElements) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return;
    RemoveLostPoints(iElements);
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyUserPatternListSpec();
    access->UnsetAttributeValue(key);
    int n = 0;
    for (const ZOVISpecObject_var& e : iElements)
      if (e) access->InsertSpecObject(key, e.get(), ++n);
  }
  int GetNbCopy() { return HeldInteger(ZOVKeySetPym::GetKeyUserPatternNbCopy()); }
  ZOVIVogParm_var GetNbCopyParm() {
    return ZOVIVogParm_var(GetHeldObject(Access(), ZOVKeySetPym::GetKeyUserPatternNbCopy()).get());
  }
  HRESULT GetAxisSystemTransformations(ZOVRawCollPV& ioTransformations);
  ZOVISpecObject_var GetStepElt() { return GetHeldObject(Access(), ZOVKeySetPym::GetKeyUserPatternStepElt()); }
  int SelectPositioningElement(const ZOVISpecObject_var& iElement);
  int SelectPositioningElements(const ZOVListValZOVISpecObject_var& iElements);
  int SetStepElt(const ZOVISpecObject_var& iElement);
  ZOVISpecObject_var GetAnchorPointElement() {
    return GetHeldObject(Access(), ZOVKeySetPym::GetKeyUserPatternAnchorPoint());
  }
  int SetAnchorPointElement(const ZOVISpecObject_var& iElement);
  HRESULT GetPositions(ZOVListValZOVBaseUnknown_var& ioPositions, int& oReference);
  HRESULT ComputeVertexList(const ZOVISpecObject_var& iSketch);

  // --- stable instance numbers: each position remembered (a reference to its sketch vertex, or the
  // 3D element itself) with the number it was given, in the lists "VertexList" and
  // "InstanceNumberList". A position keeps its number (its instances' names, its block of copies);
  // a new one gets the last number plus one (stepping over iSkip). A sketch's positions are numbered
  // once the lists hold entries; 3D elements from the first computation on.
  // The sketch variant numbers vertex cells once the lists hold entries (E_FAIL while they are
  // empty) and drops the site entries of deactivated vertices gone; the 3D variant numbers elements
  // from the first computation on and forgets the elements gone with their site entries (E_FAIL
  // without collection).
  HRESULT ComputeInstanceNumbers(ZOVListValZOVBaseUnknown_var& ioPositions, const ZOVISpecObject_var& iPattern,
                                 ZOVRawCollint* ioNumbers, int iSkip) override;
  HRESULT ComputeInstanceNumbersOnSketch(ZOVListValZOVBaseUnknown_var& ioPositions, const ZOVISpecObject_var& iPattern,
                                         ZOVRawCollint* ioNumbers, int iSkip);
  HRESULT ComputeInstanceNumbersOn3DElements(ZOVListValZOVBaseUnknown_var& ioPositions,
                                             const ZOVISpecObject_var& iPattern, ZOVRawCollint* ioNumbers, int iSkip);
  int InstanceLabel(int i, int j) override;
  // At a build's start: the remembered positions gone leave both lists, the pattern's children and,
  // with their blocks, the generating tool (the old first count one fewer each); the numbers of
  // the positions are then computed. 0.
  int UpdateUserPatternVertices();
  // The site entry of the remembered position k (its linear number) removed (only a deactivated
  // one with iDeactivatedOnly).
  void RemoveSitePosition(int k, bool iDeactivatedOnly = false);
  // Between two lists of point positions: the site entries of the old points the new list lacks.
  void RemoveLostPoints(const ZOVListValZOVISpecObject_var& iElements);

  // The features copied by a pattern of a list, in tree order, each followed by its own sketches.
  virtual void SetItemList(const ZOVListValZOVISpecObject_var& iFeatures);
  // The item's reference point: the characteristic point of a feature that gives one (a pad's or
  // pocket's profile centre); the mean place of the instances of a pattern copied as a whole; else
  // the centre of gravity of its own shape (the centre of its box when that has no mass). The origin
  // without item or shape.
  virtual ZOVMathPoint ComputeReferencePoint();

 private:
  // Replaces the element under the key, a B-rep reference held before leaving the pattern's
  // children; 0 without attribute access.
  int ReplaceReference(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iElement);
  // The positioning sketch leaves: back under the pattern's father at the pattern's place when the
  // pattern holds it, shown unless it refers to other objects; the vertex lists emptied.
  void ReleaseSketch(const ZOVISpecObject_var& iSketch, const ZOVISpecObject_var& iNew);
  // The new positioning sketch goes under the pattern, hidden; its vertex list is computed when it
  // replaces another.
  void TakeSketch(const ZOVISpecObject_var& iSketch, bool iRebuildVertices);
  void EmptyVertexLists();
  // Position of an element's vertices on the plane road (the anchor projected on a sketch's plane).
  ZOVMathVector PlaneOffset(ZOVBaseUnknown* iVertex, const ZOVMathPoint& iAnchor, ZOVISketch* iSketch);

  // 1 when the positions are 3D elements (the first positioning element is not a sketch).
  bool IsUserPatternOnBRep();
  // The grid index of each position of GetPositions, in its order.
  std::vector<int> GridIndices(const ZOVListValZOVBaseUnknown_var& iPositions, int iReference);

  bool _anchorToCompute = true;
  ZOVMathPoint _anchor;
  bool _building = false;
  // Stable number of each grid index, from the last computation at a build (0: the index itself).
  std::vector<int> _labels;
};

ZOVImplementClass(ZOVPrtUserPatt, DataExtension, ZOVBaseUnknown, "UserPattern");
ZOVImplementTIE(ZOVIUserPatt, ZOVPrtUserPatt);
ZOVImplementTIE(ZOVIPrtPatternObj, ZOVPrtUserPatt);
ZOVImplementTIE(ZOVIPrtToPattern, ZOVPrtUserPatt);

namespace {

bool IsSketch(const ZOVISpecObject_var& iElement) { return iElement && ZOVISketch_var(iElement.get()); }

int Find(const ZOVListValZOVISpecObject_var& iList, const ZOVISpecObject_var& iElement) {
  for (int k = 1; iElement && k <= iList.Size(); ++k)
    if (iList[k] && iList[k]->IsEqual(iElement.get())) return k;
  return 0;
}

void Redraw(const ZOVISpecObject_var& iFeature) {
  if (ZOVIRedrawEvent_var redraw = ZOVIRedrawEvent_var(iFeature.get())) redraw->Redraw();
}

void Show(const ZOVISpecObject_var& iFeature, int iShow) {
  if (ZOVIGraphicProperties_var graphics = ZOVIGraphicProperties_var(iFeature.get())) graphics->SetShowState(iShow);
  if (ZOVIMMNotifier_var notifier = ZOVIMMNotifier_var(iFeature.get())) notifier->SendNotification(iShow ? 0 : 1);
}

// Whether an object attribute of input quality of the feature holds an object.
bool RefersToOthers(const ZOVISpecObject_var& iFeature) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  ZOVListValZOVUnicodeString names;
  if (!access || FAILED(access->ListAttrKeys(names))) return false;
  for (const ZOVUnicodeString& name : names) {
    ZOVISpecAttrKey* key = access->GetAttrKey(name.ConvertToChar());
    if (!key || access->GetAttrQuality(key) != sp_IN || !access->TestAttributeValue(key)) continue;
    const int kind = access->GetAttrKind(key);
    if (kind == tk_specobject && access->GetSpecObject(key, 0)) return true;
    if (kind == tk_list && access->GetListElementKind(key) == tk_specobject && access->GetListSize(key) > 0) return true;
  }
  return false;
}

// A transformation from the frame (origin, axes) to the model.
ZOVMathTransformation Frame(const ZOVMathPoint& iOrigin, ZOVMathVector iX, ZOVMathVector iY, ZOVMathVector iZ) {
  iX.Normalize();
  iY.Normalize();
  iZ.Normalize();
  const double m[9] = {iX.GetX(), iY.GetX(), iZ.GetX(), iX.GetY(), iY.GetY(), iZ.GetY(), iX.GetZ(), iY.GetZ(), iZ.GetZ()};
  return ZOVMathTransformation(m, iOrigin - ZOVMathPoint(0, 0, 0));
}

}  // namespace

// --- attributes ---------------------------------------------------------------------------------

void ZOVPrtUserPatt::GetItemList(ZOVListValZOVISpecObject_var& ioItems) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyUserPatternListSpecItem();
  const int n = access && access->HasAttribute(key) ? access->GetListSize(key) : 0;
  if (n == 0) {
    ioItems.Append(GetItem());
    return;
  }
  for (int k = 1; k <= n; ++k) ioItems.Append(access->GetSpecObject(key, k));
}

int ZOVPrtUserPatt::ReplaceReference(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iElement) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access(spec.get());
  if (!access) return 0;
  ZOVISpecObject_var old = GetHeldObject(access, iKey);
  ZOVIDescendants_var children(spec.get());
  if (old && ZOVIMfBRep_var(old.get()) && children && children->GetPosition(old)) children->RemoveChild(old);
  if (iElement)
    access->SetSpecObject(iKey, iElement.get(), 0);
  else
    access->UnsetAttributeValue(iKey);
  return 1;
}

int ZOVPrtUserPatt::SetAnchorPointElement(const ZOVISpecObject_var& iElement) {
  if (!ReplaceReference(ZOVKeySetPym::GetKeyUserPatternAnchorPoint(), iElement)) return 0;
  ZOVIDescendants_var children(GetSpecObject().get());
  if (iElement && ZOVIMfBRep_var(iElement.get()) && children) children->AddChild(iElement);
  _anchorToCompute = true;
  return 1;
}

int ZOVPrtUserPatt::SetStepElt(const ZOVISpecObject_var& iElement) {
  ReplaceReference(ZOVKeySetPym::GetKeyUserPatternStepElt(), iElement);
  return 1;
}

// --- positioning elements and positions ---------------------------------------------------------

ZOVListValZOVISpecObject_var* ZOVPrtUserPatt::GetPositioningElements() {
  auto* expanded = new ZOVListValZOVISpecObject_var;
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return expanded;
  ZOVListValZOVISpecObject_var listed;
  GetSpecListFromAttribute(access, listed, ZOVKeySetPym::GetKeyUserPatternListSpec());
  // A geometrical set stands for its active children other than sketches, until a points
  // repetition is met: from there on every element stands for itself.
  bool repetition = false;
  for (const ZOVISpecObject_var& e : listed) {
    if (!e) continue;
    repetition = repetition || ZOVILudPointsRepetition_var(e.get());
    if (!ZOVIMmiGeometricalSet_var(e.get()) || repetition) {
      expanded->Append(e);
      continue;
    }
    ZOVListValZOVISpecObject_var children;
    if (ZOVIDescendants_var set = ZOVIDescendants_var(e.get())) set->GetDirectChildren(nullptr, children);
    for (const ZOVISpecObject_var& c : children) {
      ZOVIMechanicalProperties_var properties(c.get());
      if (c && !IsSketch(c) && properties && !properties->IsInactive()) expanded->Append(c);
    }
  }
  // A set alone: the origin points of its axis systems are no positions of their own.
  if (listed.Size() == 1 && listed[1] && ZOVIMmiGeometricalSet_var(listed[1].get())) {
    ZOVListValZOVISpecObject_var origins;
    for (const ZOVISpecObject_var& e : *expanded)
      if (ZOVIMf3DAxisSystem_var axes = ZOVIMf3DAxisSystem_var(e.get()))
        if (ZOVISpecObject_var origin = axes->GetOriginPoint()) origins.Append(origin);
    for (int k = expanded->Size(); k >= 1; --k)
      if (Find(origins, (*expanded)[k])) expanded->RemovePosition(k);
  }
  return expanded;
}

ZOVMathVector ZOVPrtUserPatt::PlaneOffset(ZOVBaseUnknown* iVertex, const ZOVMathPoint& iAnchor, ZOVISketch* iSketch) {
  ZOVMathPoint p(0, 0, 0);
  ZOVPrtPatternServices::GetPositionPoint(iVertex, p);
  ZOVMathVector d = p - iAnchor;
  ZOVMathPoint origin;
  ZOVMathDirection h, v;
  if (iSketch && SUCCEEDED(iSketch->GetAbsoluteAxis(origin, h, v))) {
    const ZOVMathVector hv(h), vv(v);
    d = (hv * d) * hv + (vv * d) * vv;
  }
  return d;
}

HRESULT ZOVPrtUserPatt::GetPositions(ZOVListValZOVBaseUnknown_var& ioPositions, int& oReference) {
  oReference = 0;
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetPositioningElements());
  ZOVISpecObject_var first = elements->Size() ? (*elements)[1] : ZOVISpecObject_var();
  if (!first) return E_FAIL;
  if (ZOVPrtPatternServices::IsPointElement(first.get()) || ZOVPrtPatternServices::IsAxisSystemElement(first.get()) ||
      ZOVPrtPatternServices::IsPointsRepetitionRoad(first.get())) {
    ZOVPrtPatternServices::Compute3DUserPatternEltsFromList(ZOVIUserPatt_var(GetSpecObject().get()), *elements,
                                                            ioPositions, oReference);
    return S_OK;
  }
  ZOVISketch_var sketch(first.get());
  if (!sketch && !ZOVI2DProfile_var(first.get())) return E_FAIL;
  ZOVListValZOVBaseUnknown_var vertices;
  ZOVPrtPatternServices::GetListOfVerticesFromSpecBody(first, vertices);
  const ZOVMathPoint a = GetAnchorPoint();
  const double t = GetLengthTolerance();
  for (int k = 1; k <= vertices.Size(); ++k) {
    if (!dynamic_cast<ZOVVertex*>(vertices[k].get())) continue;
    const ZOVMathVector d = PlaneOffset(vertices[k].get(), a, sketch.get());
    if (std::fabs(d.GetX()) > t || std::fabs(d.GetY()) > t || std::fabs(d.GetZ()) > t)
      ioPositions.Append(vertices[k]);
    else
      oReference = k;
  }
  return S_OK;
}

ZOVMathGridOfVectors* ZOVPrtUserPatt::GetTransfo() {
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetPositioningElements());
  const int n = elements->Size();
  if (n == 0) return new ZOVMathGridOfVectors(0, 0);
  const ZOVMathPoint a = GetAnchorPoint();
  ZOVISpecObject_var first = (*elements)[1];
  const bool space = n > 1 || ZOVPrtPatternServices::IsPointElement(first.get()) ||
                     ZOVPrtPatternServices::IsAxisSystemElement(first.get()) ||
                     ZOVPrtPatternServices::IsPointsRepetitionRoad(first.get());
  ZOVListValZOVBaseUnknown_var positions;
  ZOVISketch_var sketch;
  if (!space) {
    // Plane road: every vertex of the element, one at the anchor being an unmoved position. B-rep
    // references and points repetitions are this host's 3D geometrical elements.
    sketch = ZOVISketch_var(first.get());
    if (sketch || ZOVI3DGeometricalElement_var(first.get()) || ZOVIMfBRep_var(first.get()) ||
        ZOVILudPointsRepetition_var(first.get()))
      ZOVPrtPatternServices::GetListOfVerticesFromSpecBody(first, positions);
  } else {
    int anchor = 0;
    ZOVPrtPatternServices::Compute3DUserPatternEltsFromList(ZOVIUserPatt_var(GetSpecObject().get()), *elements,
                                                            positions, anchor);
  }
  auto* grid = new ZOVMathGridOfVectors(positions.Size() + 1, 1);
  grid->SetVector(0, 0, ZOVMathVector(0, 0, 0));
  for (int k = 1; k <= positions.Size(); ++k) {
    ZOVMathPoint p;
    if (!ZOVPrtPatternServices::GetPositionPoint(positions[k].get(), p)) continue;
    grid->SetVector(k, 0, space ? ZOVMathVector(p - a) : PlaneOffset(positions[k].get(), a, sketch.get()));
  }
  return grid;
}

HRESULT ZOVPrtUserPatt::GetAxisSystemTransformations(ZOVRawCollPV& ioTransformations) {
  ZOVListValZOVBaseUnknown_var positions;
  int reference = 0;
  if (FAILED(GetPositions(positions, reference))) return E_FAIL;
  const ZOVMathPoint a = GetAnchorPoint();
  const ZOVMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  const ZOVMathTransformation base = Frame(a, x, y, z);
  ZOVMathTransformation anchor = base;
  ZOVISpecObject_var anchorElement = GetAnchorPointElement();
  ZOVMathPoint o;
  ZOVMathVector ax, ay, az;
  if (ZOVIMf3DAxisSystem_var axes = ZOVIMf3DAxisSystem_var(anchorElement.get()))
    if (SUCCEEDED(axes->GetAxes(o, ax, ay, az))) anchor = Frame(a, ax, ay, az);
  for (const ZOVBaseUnknown_var& p : positions) {
    ZOVIMf3DAxisSystem_var axes(p.get());
    ZOVMathTransformation* t = new ZOVMathTransformation();
    if (axes && SUCCEEDED(axes->GetAxes(o, ax, ay, az))) {
      // Base onto the position's system, after the anchor's system back onto the base.
      const ZOVMathTransformation toPosition = Frame(o, ax, ay, az) * base.Inverse();
      const ZOVMathTransformation toAnchor = anchor * base.Inverse();
      *t = toPosition * toAnchor.Inverse();
    }
    ioTransformations.Append(t);
  }
  return positions.Size() == ioTransformations.Size() ? S_OK : E_FAIL;
}

int ZOVPrtUserPatt::GetRotation(ZOVMathTransformation& ioRotation, int i, int) {
  if (i < 1 || !ZOVPrtPatternServices::IsThisUserPatternWith3DAxis(ZOVIUserPatt_var(GetSpecObject().get()))) return 0;
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetPositioningElements());
  ZOVISpecObject_var first = elements->Size() ? (*elements)[1] : ZOVISpecObject_var();
  // Only the space road numbers its grid as the positions.
  if (!ZOVPrtPatternServices::IsPointElement(first.get()) && !ZOVPrtPatternServices::IsAxisSystemElement(first.get()))
    return 0;
  ZOVRawCollPV moves;
  int turns = 0;
  if (SUCCEEDED(GetAxisSystemTransformations(moves)) && i <= moves.Size()) {
    const ZOVMathTransformation& move = *static_cast<ZOVMathTransformation*>(moves[i]);
    if (!move.IsIdentity()) {
      // The move without its translation from the anchor to the position's origin.
      const ZOVMathPoint a = GetAnchorPoint();
      ioRotation = ZOVMathTransformation(a - move * a) * move;
      turns = 1;
    }
  }
  for (int k = 1; k <= moves.Size(); ++k) delete static_cast<ZOVMathTransformation*>(moves[k]);
  return turns;
}

// --- anchor point -------------------------------------------------------------------------------

ZOVMathPoint ZOVPrtUserPatt::GetAnchorPoint() {
  // A pattern placed by another library (context 3, and 5 from level 110) takes the point it gives.
  const int context = GetContext();
  if (context == 3 || (context == 5 && GetLevel() >= 110)) {
    ZOVIPatternAnchorPoint_var given(GetSpecObject().get());
    ZOVMathPoint point;
    if (given && SUCCEEDED(given->GetAnchorPoint(point))) return point;
  }
  if (!_anchorToCompute) return _anchor;
  ZOVISpecObject_var element = GetAnchorPointElement();
  ZOVMathPoint point;
  bool found = ZOVPrtPatternServices::IsPointElement(element.get()) &&
               ZOVPrtPatternServices::GetPositionPoint(element.get(), point);
  if (!found && ZOVIMfPoint_var(element.get())) {
    // A point element (a point feature, a vertex): its vertex.
    ZOVTry {
      ZOVVertex_var vertex = ZOVIMfPoint_var(element.get())->GetVertex();
      found = vertex && ZOVPrtPatternServices::GetPositionPoint(vertex.get(), point);
    }
    ZOVCatch(ZOVError, error) { error->Flush(); }
    ZOVEndTry;
  }
  if (!found) found = ZOVPrtPatternServices::IsAxisSystemElement(element.get()) &&
                      ZOVPrtPatternServices::GetPositionPoint(element.get(), point);
  if (!found) point = ComputeReferencePoint();
  _anchor = point;
  _anchorToCompute = false;
  return point;
}

ZOVMathPoint ZOVPrtUserPatt::ComputeReferencePoint() {
  ZOVMathPoint point(0, 0, 0);
  ZOVISpecObject_var item = GetItem();
  int context = 0;
  GetContext(context);
  if (!item) return point;
  ZOVBody_var body;
  unsigned char fromTool = 0;
  GetBodyOfItem(item, body, context, &fromTool, 1);
  point = ComputeBodyCenter(body, GetSpecObject());
  if (!body) return point;
  ZOVIPrtPattern_var itemPattern(item.get());
  // A feature's own body: the characteristic point it gives.
  if (!fromTool && !itemPattern)
    if (ZOVICharacteristicGeomElem_var characteristic = ZOVICharacteristicGeomElem_var(item.get())) {
      ZOVMathPoint given;
      if (SUCCEEDED(characteristic->GetCharacteristicPoint(given))) return given;
    }
  unsigned char current = 1;
  if (itemPattern && SUCCEEDED(itemPattern->GetIfPatternOfCurrentSolid(current)) && !current && CheckPatternMode()) {
    if (!itemPattern->GetItem()) return point;
    std::unique_ptr<ZOVMathGridOfVectors> grid(itemPattern->GetTransfo());
    int p = 0, q = 0;
    itemPattern->GetNumberOfInstances(p, q);
    if (!grid || p == 0 || q == 0) return point;
    const ZOVMathPoint a = itemPattern->GetAnchorPoint();
    ZOVMathVector sum(0, 0, 0);
    for (int j = 0; j < grid->GetSecondSize(); ++j)
      for (int i = 0; i < grid->GetFirstSize(); ++i) sum = sum + (a - ZOVMathPoint(0, 0, 0)) + grid->GetVector(i, j);
    return ZOVMathPoint(0, 0, 0) + sum / (double)(p * q);
  }
  ZOVDynMassProperties3D mass(body.get());
  if (mass.GetVolume() > 0 || mass.GetWetArea() > 0 || mass.GetLength() > 0) point = mass.GetCenterOfGravity();
  return point;
}

// --- build --------------------------------------------------------------------------------------

int ZOVPrtUserPatt::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  auto body = [&]() {
    _anchorToCompute = true;
    std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetPositioningElements());
    if (!GetItem() || elements->Size() == 0) ZOVThrow(new ZOVPrtPatternInputError("PrtInp1"));
    _building = true;
    UpdateUserPatternVertices();
    if (GetIfPatternOfList())
      BuildShapeFromGenerTool();
    else
      BuildShapeOnGrid();
    ZOVIVogParm_var count = GetNbCopyParm();
    ZOVListValZOVBaseUnknown_var positions;
    int reference = 0;
    if (count && SUCCEEDED(GetPositions(positions, reference))) {
      count->Valuate(positions.Size() + 1);
    } else if (count) {
      // Element by element: an intersection counts its points like any element with a body.
      int n = 0;
      for (const ZOVISpecObject_var& e : *elements) {
        if (ZOVPrtPatternServices::IsPointElement(e.get()) || ZOVPrtPatternServices::IsAxisSystemElement(e.get())) {
          ++n;
          continue;
        }
        ZOVListValZOVBaseUnknown_var points;
        if (ZOVILudPointsRepetition_var(e.get())) {
          ZOVListValZOVISpecObject_var alone;
          alone.Append(e);
          int anchor = 0;
          ZOVPrtPatternServices::Compute3DUserPatternEltsFromList(ZOVIUserPatt_var(spec.get()), alone, points, anchor);
        } else {
          ZOVPrtPatternServices::GetPoints(spec, e, points);
        }
        n += points.Size();
      }
      count->Valuate(n + 1);
    }
    _building = false;
  };
  auto onError = [this](ZOVError* e) {
    _building = false;
    return e;
  };
  return EndInactiveBuild(ZOVPrtContextualBuild::Run(this, spec, {0, 1}, body, onError));
}

// --- editing of the item ------------------------------------------------------------------------

HRESULT ZOVPrtUserPatt::ModifyItem(const ZOVISpecObject_var& iItem) {
  // The context follows the item's nature: a volume or not, a shape.
  int context = GetContext();
  if (ZOVIMf3DBehavior2_var behaviour = ZOVIMf3DBehavior2_var(iItem.get())) {
    const bool volume = SUCCEEDED(behaviour->IsAVolume());
    if (volume && context == 1) ModifyContext(4);
    if (!volume && context == 4) ModifyContext(1);
    if (GetContext() == 1 || GetContext() == 4) ManageSurfacicItem(iItem);
  } else if (ZOVIMf3DBehavior_var shape = ZOVIMf3DBehavior_var(iItem.get())) {
    if (SUCCEEDED(shape->IsAShape())) {
      if (context == 4) ModifyContext(1);
      ManageSurfacicItem(iItem);
    }
  }
  _anchorToCompute = true;
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return S_OK;
  ZOVISpecAttrKey* listKey = ZOVKeySetPym::GetKeyUserPatternListSpecItem();
  const int oneToNSwitch = ZOVPrtSwitch(ZOVSwitch_prt_pattern_1n);
  const bool oneToN = oneToNSwitch == 1;

  if (GetIfPatternOfList()) {
    ZOVListValZOVISpecObject_var features;
    ZOVListValZOVISpecObject_var listed;
    GetSpecListFromAttribute(access, listed, listKey);
    for (const ZOVISpecObject_var& f : listed)
      if (f && !IsSketch(f)) features.Append(f);
    if (!Find(features, iItem)) {
      if (!iItem) return S_OK;
      access->UnsetAttributeValue(listKey);
      features.Append(iItem);
      ZOVISpecObject_var held;
      if (FAILED(GetItemAttribute(held))) SetItemAttribute(iItem);
      SetItemList(features);
      return S_OK;
    }
    // The item leaves the list, with its own sketches; the first feature left becomes the item.
    ZOVListValZOVISpecObject_var leaving;
    leaving.Append(iItem);
    ZOVPrtPatternServices::GetSketchesOfFeature(iItem, leaving);
    for (int k = access->GetListSize(listKey); k >= 1; --k)
      if (Find(leaving, access->GetSpecObject(listKey, k))) access->RemovePosition(listKey, k);
    ZOVListValZOVISpecObject_var rest;
    if (SUCCEEDED(RemoveItem(iItem)) && SUCCEEDED(GetListSpec(rest)) && rest.Size()) SetItemAttribute(rest[1]);
    if (oneToN) {
      bool feature = false;
      for (int k = 1; k <= access->GetListSize(listKey); ++k) feature = feature || !IsSketch(access->GetSpecObject(listKey, k));
      if (!feature) {
        access->UnsetAttributeValue(listKey);
        ZOVISpecObject_var tool;
        GetGenerTool(tool);
        ZOVIDescendants_var children(GetSpecObject().get());
        if (tool && children && children->GetPosition(tool)) children->RemoveChild(tool);
        access->UnsetAttributeValue(ZOVKeySetPym::GetKeyPatternGenerTool());
        SetItemAttribute(ZOVISpecObject_var());
      }
    }
    return S_OK;
  }

  // A single item changes only under the two known settings of the switch.
  if (oneToNSwitch != 0 && !oneToN) return S_OK;
  if (!iItem) {
    SetItemAttribute(iItem);
    SetDesignIntent(0);
    return S_OK;
  }
  unsigned char ofCurrentSolid = 0;
  if (oneToN) GetIfPatternOfCurrentSolid(ofCurrentSolid);
  if (oneToN && (GetContext() == 0 || GetContext() == 5) && !ofCurrentSolid) {
    // A second feature: the pattern copies a list, through its generating tool.
    SetDesignIntent(1);
    ZOVISpecObject_var present;
    if (SUCCEEDED(GetItemAttribute(present)) && present) access->SetSpecObject(listKey, present.get(), 0);
    ZOVListValZOVISpecObject_var listed, features;
    GetSpecListFromAttribute(access, listed, listKey);
    for (const ZOVISpecObject_var& f : listed)
      if (f && !IsSketch(f)) features.Append(f);
    if (!Find(features, iItem)) {
      access->UnsetAttributeValue(listKey);
      features.Append(iItem);
    }
    if (!ZOVPrtGenerToolServices::GetGenerTool(GetSpecObject())) ZOVPrtGenerToolServices::NewGenerTool(GetSpecObject());
    SetItemList(features);
    return S_OK;
  }
  SetItemAttribute(iItem);
  const bool userFeature = oneToN && ZOVIUdfFeatureUser_var(iItem.get());
  if (ZOVIMechanicalTool_var(iItem.get()) || ZOVIPrtPattern_var(iItem.get()) || userFeature) SetDesignIntent(0);
  return S_OK;
}

void ZOVPrtUserPatt::SetItemList(const ZOVListValZOVISpecObject_var& iFeatures) {
  ZOVPrtPatternItemEdit::SetItemList(*this, iFeatures, ZOVPrtPatternItemEdit::User);
}

// --- editing of the positioning elements --------------------------------------------------------

void ZOVPrtUserPatt::EmptyVertexLists() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* vertices = ZOVKeySetPym::GetKeyUserPatternVertexList();
  ZOVISpecAttrKey* numbers = ZOVKeySetPym::GetKeyUserPatternInstanceNumberList();
  if (!access || !access->HasAttribute(vertices)) return;
  ZOVIDescendants_var children(GetSpecObject().get());
  for (int k = access->GetListSize(vertices); k >= 1; --k) {
    ZOVISpecObject_var vertex = access->GetSpecObject(vertices, k);
    access->RemovePosition(vertices, k);
    if (vertex && children && children->GetPosition(vertex.get())) children->RemoveChild(vertex.get());
  }
  if (access->HasAttribute(numbers))
    for (int k = access->GetListSize(numbers); k >= 1; --k) access->RemovePosition(numbers, k);
}

void ZOVPrtUserPatt::ReleaseSketch(const ZOVISpecObject_var& iSketch, const ZOVISpecObject_var& iNew) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecObject_var father = spec->GetFather();
  ZOVISpecObject_var sketchFather = iSketch->GetFather();
  if (father && sketchFather && sketchFather->IsEqual(spec.get())) {
    ZOVIModelEvents_var events(father.get());
    if (events) {
      ZOVDelete deleted(iSketch.get());
      events->Dispatch(deleted);
    }
    ZOVIMechanicalFeature_var mechanical(iSketch.get());
    ZOVIDescendants_var siblings(father.get());
    const int place = siblings ? siblings->GetPosition(spec.get()) : 0;
    if (mechanical) mechanical->ChangeMechanicalFather(father.get());
    if (siblings && place) siblings->SetPosition(iSketch.get(), place);
    if (events && iNew) {
      ZOVCreate created(iNew.get(), spec.get());
      events->Dispatch(created);
    }
  }
  if (!RefersToOthers(iSketch)) Show(iSketch, 1);
  Redraw(father);
  Redraw(spec);
  EmptyVertexLists();
}

void ZOVPrtUserPatt::TakeSketch(const ZOVISpecObject_var& iSketch, bool iRebuildVertices) {
  ZOVISpecObject_var spec = GetSpecObject();
  bool aggregated = false;
  ZOVIPrtAggregationServices* raw = nullptr;
  if (ZOVPrtSwitch(ZOVSwitch_sketch_agreg_sol3) && SUCCEEDED(ZOVCreateZOVIPrtAggregationServices(&raw)) && raw) {
    ZOVIPrtAggregationServices_var services;
    services.Attach(raw);
    ZOVISpecObject_var sketch = iSketch, pattern = spec;
    if (services->IsInHybridBody(pattern) == S_OK || services->IsInGeometricalSet(pattern) == S_OK)
      aggregated = services->ChangeAggregation(sketch, pattern, -1) == S_OK;
  }
  if (!aggregated) {
    // A sketch of a surface-design tool stays there, and so does one of a pattern inside a user
    // feature.
    ZOVISpecObject_var father = iSketch->GetFather();
    bool inUserFeature = false;
    for (ZOVISpecObject_var a = spec->GetFather(); a && !inUserFeature; a = a->GetFather())
      inUserFeature = !!ZOVIUdfFeatureUser_var(a.get());
    if (!(father && ZOVMecModServices::IsALudTool(father.get())) && !inUserFeature) {
      ZOVIModelEvents_var events(father.get());
      if (events) {
        ZOVDelete deleted(iSketch.get());
        events->Dispatch(deleted);
      }
      if (ZOVIMechanicalFeature_var mechanical = ZOVIMechanicalFeature_var(iSketch.get()))
        mechanical->ChangeMechanicalFather(spec.get());
      if (events) {
        ZOVCreate created(iSketch.get(), spec.get());
        events->Dispatch(created);
      }
    }
  }
  Show(iSketch, 0);
  Redraw(spec);
  Redraw(spec->GetFather());
  if (iRebuildVertices) ComputeVertexList(iSketch);
}

int ZOVPrtUserPatt::SelectPositioningElement(const ZOVISpecObject_var& iElement) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return 0;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyUserPatternListSpec();
  ZOVListValZOVISpecObject_var listed;
  GetSpecListFromAttribute(access, listed, key);
  ZOVISpecObject_var old;
  if (listed.Size() && IsSketch(listed[1])) {
    old = listed[1];
    access->RemovePosition(key, 1);
    listed.RemovePosition(1);
    if (!old->IsEqual(iElement.get())) ReleaseSketch(old, iElement);
  }
  if (!iElement) return 1;
  if (IsSketch(iElement)) {
    access->SetSpecObject(key, iElement.get(), 0);
    _anchorToCompute = true;
    TakeSketch(iElement, !old || !old->IsEqual(iElement.get()));
    return 1;
  }
  // Any other element toggles.
  if (Find(listed, iElement)) {
    for (int p = 1; p <= access->GetListSize(key); ++p)
      if (access->GetSpecObject(key, p) && access->GetSpecObject(key, p)->IsEqual(iElement.get())) {
        access->RemovePosition(key, p);
        break;
      }
    return 0;
  }
  access->SetSpecObject(key, iElement.get(), 0);
  if (ZOVI2DProfile_var(iElement.get())) Show(iElement, 0);
  return 1;
}

int ZOVPrtUserPatt::SelectPositioningElements(const ZOVListValZOVISpecObject_var& iElements) {
  ZOVISpecAttrAccess_var access = Access();
  if (iElements.Size() == 0 || !access) return 0;
  bool sketches = false;
  for (const ZOVISpecObject_var& e : iElements) sketches = sketches || IsSketch(e);
  if (iElements.Size() > 1 && sketches) return 0;
  ZOVISpecObject_var newSketch = iElements.Size() == 1 && IsSketch(iElements[1]) ? iElements[1] : ZOVISpecObject_var();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyUserPatternListSpec();
  ZOVListValZOVISpecObject_var listed;
  GetSpecListFromAttribute(access, listed, key);
  const int n = listed.Size();
  ZOVListValZOVISpecObject_var takenOut;
  ZOVISpecObject_var oldSketch;
  if (n && !IsSketch(listed[1])) {
    if (!newSketch) {
      if (n == 1 && ZOVIMmiGeometricalSet_var(listed[1].get()) && !Find(iElements, listed[1])) {
        access->UnsetAttributeValue(key);
      } else {
        for (int k = access->GetListSize(key); k >= 1; --k) {
          ZOVISpecObject_var e = access->GetSpecObject(key, k);
          if (!Find(iElements, e)) continue;
          takenOut.Append(e);
          access->RemovePosition(key, k);
        }
      }
    } else {
      access->UnsetAttributeValue(key);
      EmptyVertexLists();
    }
  } else if (n == 1) {
    oldSketch = listed[1];
    access->RemovePosition(key, 1);
    ReleaseSketch(oldSketch, newSketch);
  }
  if (!newSketch) {
    for (const ZOVISpecObject_var& e : iElements) {
      if (!e || Find(takenOut, e)) continue;
      access->SetSpecObject(key, e.get(), 0);
      if (ZOVI2DProfile_var(e.get())) Show(e, 0);
    }
    return 1;
  }
  if (!oldSketch || !oldSketch->IsEqual(newSketch.get())) {
    access->SetSpecObject(key, newSketch.get(), 0);
    _anchorToCompute = true;
    TakeSketch(newSketch, true);
  }
  return 1;
}

HRESULT ZOVPrtUserPatt::ComputeVertexList(const ZOVISpecObject_var& iSketch) {
  ZOVListValZOVBaseUnknown_var positions;
  int reference = 0;
  if (FAILED(GetPositions(positions, reference)) || !IsSketch(iSketch)) return E_FAIL;
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access(spec.get());
  if (!access) return E_FAIL;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(iSketch.get(), "ZOVBody"));
  ZOVBody* body = bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  ZOVIDescendants_var children(spec.get());
  for (int k = 1; k <= positions.Size(); ++k) {
    const int number = reference < 1 || k < reference ? k : k + 1;
    ZOVISpecObject_var feature;
    ZOVVertex* vertex = dynamic_cast<ZOVVertex*>(positions[k].get());
    if (vertex && body) {
      ZOVTry {
        ZOVIBRepAccess_var decoded = ZOVBRepDecode(iSketch->GetFeatContainer().get(), vertex, body);
        ZOVIFeaturize_var featurize(decoded.get());
        if (featurize) feature = featurize->Featurize();
      }
      ZOVCatch(ZOVError, error) { error->Flush(); }
      ZOVEndTry;
      if (feature && children) children->AddChild(feature.get());
    }
    access->SetSpecObject(ZOVKeySetPym::GetKeyUserPatternVertexList(), feature.get(), 0);
    access->SetInteger(ZOVKeySetPym::GetKeyUserPatternInstanceNumberList(), number, 0);
  }
  return S_OK;
}

// --- stable instance numbers --------------------------------------------------------------------

namespace {

// Whether a remembered position stands for the position now: the same element, or a vertex
// reference that decodes to the position's cell.
bool Stands(const ZOVBaseUnknown_var& iRemembered, const ZOVBaseUnknown_var& iPosition) {
  if (!iRemembered || !iPosition) return false;
  if (iRemembered.get() == iPosition.get()) return true;
  ZOVISpecObject_var remembered(iRemembered.get()), position(iPosition.get());
  if (remembered && position) return remembered->IsEqual(position.get()) != 0;
  if (!remembered || !ZOVIMfBRep_var(remembered.get())) return false;
  bool found = false;
  ZOVListPtrZOVCell cells;
  ZOVTry {
    if (ZOVBRepDecode(remembered.get(), nullptr, cells) == S_OK)
      for (ZOVCell* c : cells) found = found || static_cast<ZOVBaseUnknown*>(c) == iPosition.get();
  }
  ZOVCatch(ZOVError, error) { error->Flush(); }
  ZOVEndTry;
  for (ZOVCell* c : cells) c->Release();
  return found;
}

// The number of the first remembered position not matched yet that stands for the position (marked
// matched); 0 when none does.
int Match(const std::vector<ZOVBaseUnknown_var>& iRemembered, const std::vector<int>& iNumbers,
          std::vector<bool>& ioMatched, const ZOVBaseUnknown_var& iPosition) {
  for (size_t k = 0; k < iRemembered.size(); ++k)
    if (!ioMatched[k] && Stands(iRemembered[k], iPosition)) {
      ioMatched[k] = true;
      return iNumbers[k];
    }
  return 0;
}

// Whether a remembered vertex reference gives cells (an error while decoding it counts as none).
bool HasCells(const ZOVBaseUnknown_var& iRemembered) {
  ZOVISpecObject_var remembered(iRemembered.get());
  if (!remembered || !ZOVIMfBRep_var(remembered.get())) return false;
  ZOVListPtrZOVCell cells;
  ZOVTry { ZOVBRepDecode(remembered.get(), nullptr, cells); }
  ZOVCatch(ZOVError, error) { error->Flush(); }
  ZOVEndTry;
  const bool any = cells.Size() > 0;
  for (ZOVCell* c : cells) c->Release();
  return any;
}

// The pattern's memory of its positions: both lists; "PrtInt5" without attribute access or children.
struct Memory {
  explicit Memory(const ZOVISpecObject_var& iPattern) : access(iPattern.get()), children(iPattern.get()) {
    if (!access || !children) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  }
  int Size(ZOVISpecAttrKey* iKey) const { return access->HasAttribute(iKey) ? access->GetListSize(iKey) : 0; }
  // The first iCount remembered positions and their numbers.
  void Read(int iCount, std::vector<ZOVBaseUnknown_var>& oRemembered, std::vector<int>& oNumbers) const {
    for (int k = 1; k <= iCount; ++k) {
      oRemembered.push_back(ZOVBaseUnknown_var(access->GetSpecObject(vertices, k).get()));
      oNumbers.push_back(access->GetInteger(numbers, k));
    }
  }
  ZOVISpecAttrAccess_var access;
  ZOVIDescendants_var children;
  ZOVISpecAttrKey* vertices = ZOVKeySetPym::GetKeyUserPatternVertexList();
  ZOVISpecAttrKey* numbers = ZOVKeySetPym::GetKeyUserPatternInstanceNumberList();
};

// The reference to a cell of a body the container's naming decodes, or none when it cannot be made.
ZOVISpecObject_var FeaturizeCell(ZOVBaseUnknown* iContainer, ZOVCell* iCell, ZOVBody* iBody) {
  ZOVISpecObject_var kept;
  ZOVTry {
    ZOVIBRepAccess_var decoded = ZOVBRepDecode(iContainer, iCell, iBody);
    if (ZOVIFeaturize_var featurize = ZOVIFeaturize_var(decoded.get())) kept = featurize->Featurize();
  }
  ZOVCatch(ZOVError, error) { error->Flush(); }
  ZOVEndTry;
  return kept;
}

}  // namespace

bool ZOVPrtUserPatt::IsUserPatternOnBRep() {
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetPositioningElements());
  return elements->Size() && (*elements)[1] && !IsSketch((*elements)[1]);
}

std::vector<int> ZOVPrtUserPatt::GridIndices(const ZOVListValZOVBaseUnknown_var& iPositions, int iReference) {
  std::vector<int> indices;
  // The plane road's grid holds every vertex, the one at the anchor too.
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetPositioningElements());
  ZOVISpecObject_var first = elements->Size() ? (*elements)[1] : ZOVISpecObject_var();
  const bool plane = !ZOVPrtPatternServices::IsPointElement(first.get()) &&
                     !ZOVPrtPatternServices::IsAxisSystemElement(first.get()) &&
                     !ZOVPrtPatternServices::IsPointsRepetitionRoad(first.get());
  for (int p = 1; p <= iPositions.Size(); ++p) indices.push_back(plane && iReference >= 1 && p >= iReference ? p + 1 : p);
  return indices;
}

HRESULT ZOVPrtUserPatt::ComputeInstanceNumbers(ZOVListValZOVBaseUnknown_var& ioPositions, const ZOVISpecObject_var& iPattern,
                                               ZOVRawCollint* ioNumbers, int iSkip) {
  return IsUserPatternOnBRep() ? ComputeInstanceNumbersOn3DElements(ioPositions, iPattern, ioNumbers, iSkip)
                               : ComputeInstanceNumbersOnSketch(ioPositions, iPattern, ioNumbers, iSkip);
}

namespace {

// The next number after ioLast, stepping over iSkip; ioLast becomes it.
int NextNumber(int& ioLast, int iSkip) {
  ioLast = ioLast + 1 == iSkip ? ioLast + 2 : ioLast + 1;
  return ioLast;
}

// Number p of the collection: appended when the collection is shorter, else replaced.
void PutNumber(ZOVRawCollint& ioNumbers, int p, int iNumber) {
  if (ioNumbers.Size() < p)
    ioNumbers.Append(iNumber);
  else
    ioNumbers[p] = iNumber;
}

}  // namespace

HRESULT ZOVPrtUserPatt::ComputeInstanceNumbersOnSketch(ZOVListValZOVBaseUnknown_var& ioPositions,
                                                       const ZOVISpecObject_var&, ZOVRawCollint* ioNumbers, int iSkip) {
  ZOVISpecObject_var spec = GetSpecObject();
  const Memory memory(spec);
  const ZOVISpecAttrAccess_var& access = memory.access;
  ZOVISpecAttrKey *verticesKey = memory.vertices, *numbersKey = memory.numbers;
  const int nV = memory.Size(verticesKey), nI = memory.Size(numbersKey);
  if (nV < 1) {
    if (nI == nV) return E_FAIL;
    ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  }
  if (nI != nV) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  std::vector<ZOVBaseUnknown_var> remembered;
  std::vector<int> numbers;
  memory.Read(nV, remembered, numbers);
  int last = numbers.back();
  // A new sketch vertex is remembered through a reference made on the sketch's first body.
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetPositioningElements());
  ZOVISpecObject_var first = elements->Size() ? (*elements)[1] : ZOVISpecObject_var();
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(first ? ZOVPrtListElementGeometries(first.get(), "ZOVBody") : nullptr);
  ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  if (!ioNumbers) ZOVThrow(new ZOVPrtInputError("PrtInt5"));

  // Remembered vertices no position stands for: a deactivated site entry leaves (a vertex without
  // cells is left alone at levels 11-99 and from 106).
  const int level = GetLevel();
  for (int k = nV; k >= 1; --k) {
    bool stands = false, cells = HasCells(remembered[k - 1]);
    if (!cells && ((level >= 11 && level <= 99) || level >= 106)) continue;
    for (int p = 1; p <= ioPositions.Size() && !stands; ++p) stands = Stands(remembered[k - 1], ioPositions[p]);
    if (!stands) RemoveSitePosition(k, true);
  }

  std::vector<bool> matched(nV, false);
  for (int p = 1; p <= ioPositions.Size(); ++p) {
    ZOVVertex* vertex = dynamic_cast<ZOVVertex*>(ioPositions[p].get());
    if (!dynamic_cast<ZOVCell*>(ioPositions[p].get())) continue;
    int number = Match(remembered, numbers, matched, ioPositions[p]);
    if (number) {
      PutNumber(*ioNumbers, p, number);
      continue;
    }
    number = NextNumber(last, iSkip);
    PutNumber(*ioNumbers, p, number);
    ZOVISpecObject_var kept =
        vertex && body ? FeaturizeCell(first->GetFeatContainer().get(), vertex, body) : ZOVISpecObject_var();
    if (kept) memory.children->AddChild(kept.get());
    access->SetSpecObject(verticesKey, kept.get(), 0);
    access->SetInteger(numbersKey, number, 0);
  }
  return S_OK;
}

HRESULT ZOVPrtUserPatt::ComputeInstanceNumbersOn3DElements(ZOVListValZOVBaseUnknown_var& ioPositions,
                                                           const ZOVISpecObject_var&, ZOVRawCollint* ioNumbers, int iSkip) {
  if (!ioNumbers) return E_FAIL;
  ZOVISpecObject_var spec = GetSpecObject();
  const Memory memory(spec);
  const ZOVISpecAttrAccess_var& access = memory.access;
  ZOVISpecAttrKey *verticesKey = memory.vertices, *numbersKey = memory.numbers;
  const int nV = memory.Size(verticesKey);
  int nI = memory.Size(numbersKey);
  // Numbers beyond the remembered elements are dropped.
  for (; nI > nV; --nI) access->RemovePosition(numbersKey, nI);
  if (nI != nV) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  std::vector<ZOVBaseUnknown_var> remembered;
  std::vector<int> numbers;
  memory.Read(nV, remembered, numbers);
  int last = nV ? numbers.back() : 0;
  std::vector<bool> matched(nV, false);
  // Under prt_userpatt_axisrepeat a position is remembered through a reference on the first cell of
  // its body, so that it is found again by that cell.
  const bool byCell = ZOVPrtSwitch(ZOVSwitch_prt_userpatt_axisrepeat) != 0;
  for (int p = 1; p <= ioPositions.Size(); ++p) {
    ZOVISpecObject_var position(ioPositions[p].get());
    ZOVBody* body = nullptr;
    ZOVCell* cell = nullptr;
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies;
    if (byCell && position) {
      bodies.reset(ZOVPrtListElementGeometries(position.get(), "ZOVBody"));
      body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
      // A feature's body: its result.
      if (!body) body = ZOVMfNaming::GetBody(position.get());
      if (body && ZOVIMfGeometryAccess_var(position.get())) {
        ZOVTry {
          for (int dimension = 2; dimension >= 0 && !cell; --dimension)
            if (body->GetNbCells(dimension)) cell = body->GetCell(dimension, 1);
        }
        ZOVCatch(ZOVReportInternalError, error) { error->Flush(); }
        ZOVEndTry;
      }
    }
    int number = 0;
    for (int k = 0; k < nV && !number; ++k) {
      if (matched[k]) continue;
      if (Stands(remembered[k], ioPositions[p]) || (cell && Stands(remembered[k], ZOVBaseUnknown_var(cell)))) {
        matched[k] = true;
        number = numbers[k];
      }
    }
    if (!number) {
      number = NextNumber(last, iSkip);
      ZOVISpecObject_var kept =
          cell ? FeaturizeCell(position->GetFeatContainer().get(), cell, body) : ZOVISpecObject_var();
      if (kept) memory.children->AddChild(kept.get());
      access->SetSpecObject(verticesKey, kept ? kept.get() : position.get(), 0);
      access->SetInteger(numbersKey, number, 0);
    }
    ioNumbers->Append(number);
  }
  // Elements no position stands for are forgotten, with their site entries.
  for (int k = nV; k >= 1; --k) {
    if (matched[k - 1]) continue;
    ZOVISpecObject_var element(remembered[k - 1].get());
    access->RemovePosition(verticesKey, k);
    access->RemovePosition(numbersKey, k);
    if (element && memory.children->GetPosition(element.get())) memory.children->RemoveChild(element.get());
    RemoveSitePosition(k, false);
  }
  return S_OK;
}

void ZOVPrtUserPatt::RemoveSitePosition(int k, bool iDeactivatedOnly) {
  ZOVIPrtSite_var site(GetSite().get());
  if (!site) return;
  site->Resize();  // without a cache yet: leaves the table as stored
  site->Load();
  int i = 0, j = 0;
  LinearToPlaneIdentification(k, i, j);
  if (iDeactivatedOnly && site->GetValue(i, j) != 0) {
    site->ReleaseCache(0);
    return;
  }
  site->RemoveUserPosition(i, j);
  site->ReleaseCache(1);
}

void ZOVPrtUserPatt::RemoveLostPoints(const ZOVListValZOVISpecObject_var& iElements) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> old(GetPositioningElements());
  auto points = [](const ZOVListValZOVISpecObject_var& iList, std::vector<ZOVMathPoint>& oPoints) {
    for (const ZOVISpecObject_var& e : iList) {
      ZOVMathPoint p;
      ZOVListValZOVBaseUnknown_var vertices;
      if (!e) return false;
      if (!ZOVPrtPatternServices::GetPositionPoint(e.get(), p) &&
          (FAILED(ZOVPrtPatternServices::GetListOfVerticesFromSpecBody(e, vertices)) || vertices.Size() != 1 ||
           !ZOVPrtPatternServices::GetPositionPoint(vertices[1].get(), p)))
        return false;
      oPoints.push_back(p);
    }
    return true;
  };
  std::vector<ZOVMathPoint> before, after;
  if (!old || !points(*old, before) || !points(iElements, after)) return;
  const double tolerance = GetLengthTolerance();
  for (int k = (int)before.size(); k >= 1; --k) {
    bool kept = false;
    for (const ZOVMathPoint& p : after) kept = kept || before[k - 1].DistanceTo(p) <= tolerance;
    if (!kept) RemoveSitePosition(k);
  }
}

int ZOVPrtUserPatt::UpdateUserPatternVertices() {
  _labels.clear();
  ZOVISpecObject_var spec = GetSpecObject();
  const Memory memory(spec);
  const ZOVISpecAttrAccess_var& access = memory.access;
  const ZOVIDescendants_var& children = memory.children;
  ZOVISpecAttrKey *verticesKey = memory.vertices, *numbersKey = memory.numbers;
  const int nV = memory.Size(verticesKey), nI = memory.Size(numbersKey);
  ZOVListValZOVBaseUnknown_var positions;
  int reference = 0;
  // Positions the positions operation refuses (B-rep vertices) count as none: the remembered ones go.
  GetPositions(positions, reference);
  const bool space = IsUserPatternOnBRep();
  if ((nV < 1 && !space) || nI != nV) return 0;

  // Remembered positions gone, from the last: their entries and blocks leave.
  ZOVISpecObject_var tool = ZOVPrtGenerToolServices::GetGenerTool(spec);
  const int blockSize = tool ? ZOVPrtPatternGenerTool::BlockSize(*this) : 0;
  ZOVISpecAttrKey* oldKey = ZOVKeySetPym::GetKeyPatternOldPosi();
  for (int k = nV; k >= 1; --k) {
    ZOVBaseUnknown_var remembered(access->GetSpecObject(verticesKey, k).get());
    bool stands = false;
    for (int p = 1; p <= positions.Size() && !stands; ++p) stands = Stands(remembered, positions[p]);
    if (stands) continue;
    if (tool) ZOVPrtPatternGenerTool::RemoveBlock(tool, k, blockSize);
    if (tool && access->HasAttribute(oldKey) && access->TestAttributeValue(oldKey) && access->GetInteger(oldKey, 0) > 1)
      access->SetInteger(oldKey, access->GetInteger(oldKey, 0) - 1, 0);
    ZOVISpecObject_var vertex(remembered.get());
    access->RemovePosition(verticesKey, k);
    access->RemovePosition(numbersKey, k);
    if (vertex && !space && children->GetPosition(vertex.get())) children->RemoveChild(vertex.get());
    RemoveSitePosition(k);
  }

  ZOVRawCollint numbers;
  if (ComputeInstanceNumbers(positions, spec, &numbers, -1) != S_OK || numbers.Size() != positions.Size()) return 0;
  const std::vector<int> indices = GridIndices(positions, reference);
  for (int p = 1; p <= numbers.Size(); ++p) {
    if ((int)_labels.size() <= indices[p - 1]) _labels.resize(indices[p - 1] + 1, 0);
    _labels[indices[p - 1]] = numbers[p];
  }
  return 0;
}

int ZOVPrtUserPatt::InstanceLabel(int i, int) { return i >= 0 && i < (int)_labels.size() && _labels[i] ? _labels[i] : i; }
