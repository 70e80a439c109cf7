/*
 * Answers questions about where a feature stands in its part, what it does to the material, and
 * which limit or parameter lies behind a selected face. The tree questions climb the fathers until
 * a part is met. The face questions first turn the selection into a naming node with
 * RetrieveNodeOfFaceInFeature, then read the node's label or compare its name with the names in
 * another scope. Answers come back through output arguments beside an HRESULT, and a failure can
 * leave an output unset.
 */
#include "ZOVPrtMoveServices.h"

#include <cmath>
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVDistanceMinPtSur.h"
#include "ZOVGeoFactory.h"
#include "ZOVGeometry.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIMultiPrism.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtExtrusionDomain.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtMonoDimPlanarResult.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIRevol.h"
#include "ZOVIShape.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfProcReport.h"
#include "ZOVPointOnSurface.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVRoxJournalList.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopBooleanOperator.h"
#include "ZOVTopData.h"

namespace {

ZOVGeoFactory* GeometryOf(const ZOVISpecObject_var& iFeature) {
  // A null feature becomes a null container, so the returned factory is the one thing left to
  // test.
  ZOVIPrtContainer_var container(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  return container ? dynamic_cast<ZOVGeoFactory*>(container->GetGeometricContainer().get()) : nullptr;
}

// The object directly below the part on the way up from the feature (the feature itself when it is
// directly under the part), or null when the walk ends without reaching a part.
ZOVISpecObject_var BelowThePart(const ZOVISpecObject_var& iFeature) {
  ZOVISpecObject_var below = iFeature;
  // With a pad in a body under the part, below is first the pad, then the body; the next father is
  // the part, so the body is returned. The feature itself must not be null here, which the caller
  // checks beforehand.
  for (ZOVISpecObject_var father = iFeature->GetFather(); father; father = father->GetFather()) {
    if (ZOVIPrtPart_var(father.get())) return below;
    below = father;
  }
  return ZOVISpecObject_var();
}

// The search starts at the father, so a part passed in is not returned as its own part.
ZOVIPrtPart_var PartOf(const ZOVISpecObject_var& iFeature) {
  for (ZOVISpecObject_var father = iFeature ? iFeature->GetFather() : ZOVISpecObject_var(); father;
       father = father->GetFather())
    if (ZOVIPrtPart_var part = ZOVIPrtPart_var(father.get())) return part;
  return ZOVIPrtPart_var();
}

bool HasShapeFeature(const ZOVISpecObject_var& iBody, int iUpTo) {
  ZOVIDescendants_var children(iBody.get());
  if (!children) return false;
  int n = children->GetChildrenCount();
  // Positions start at 1 and iUpTo is inclusive. With 5 children, iUpTo 3 tests children 1 to 3,
  // while 0 or 9 leaves n at 5.
  if (iUpTo > 0 && iUpTo < n) n = iUpTo;
  for (int i = 1; i <= n; ++i)
    if (ZOVIShape_var(children->GetChildAt(i).get())) return true;
  return false;
}

}  // namespace

HRESULT RetrieveFeatureToolPolarity(const ZOVISpecObject_var& iFeature, ZOVUnicodeString& oPolarity,
                                    ZOVISpecObject_var& oTool) {
  // Set before the null test, so the E_FAIL path also leaves PrtAdd in the output, and so does a
  // tool without shape properties.
  oPolarity = PrtAdd;
  if (!iFeature) return E_FAIL;
  // Without set services only the part ends the walk: the tool is what stands just below it.
  oTool = BelowThePart(iFeature);
  ZOVIShapeFeatureProperties_var properties(oTool.get());
  if (properties) oPolarity = properties->GetPolarity();
  // S_OK does not promise a tool: oTool is null when the walk met no part above the feature.
  return S_OK;
}

// Climbs from tool B through the operations that consume it until one has tool A as father. If B
// is consumed by op1 in C, and C by op2 in A, the first pass finds C, the second finds A, and
// oOperation is op2: the operation standing in A, not the one that takes B.
HRESULT CheckIfToolsAreOperated(const ZOVISpecObject_var& iToolA, const ZOVISpecObject_var& iToolB,
                                unsigned char& oOperated, ZOVISpecObject_var& oOperation) {
  oOperated = 0;
  if (!iToolA || !iToolB) return E_FAIL;
  ZOVISpecObject_var operation = GetBooleanOperationOfSolidTool(ZOVIMechanicalTool_var(iToolB.get()));
  if (!operation) return E_FAIL;
  while (operation && ZOVIPrtBooleanOperation_var(operation.get())) {
    ZOVISpecObject_var holder = operation->GetFather();
    if (holder && holder->IsEqual(iToolA.get())) {
      oOperated = 1;
      oOperation = operation;
      break;
    }
    operation = holder ? GetBooleanOperationOfSolidTool(ZOVIMechanicalTool_var(holder.get())) : ZOVISpecObject_var();
  }
  // S_OK with oOperated at 0 means that B is consumed, but not on a path leading to A; E_FAIL
  // means a null tool or a B that no operation consumes.
  return S_OK;
}

HRESULT CheckIfToolValidForHixFeature(const ZOVISpecObject_var&, unsigned char&) { return S_OK; }

HRESULT IsNegativeFeatureAllowed(const ZOVBaseUnknown_var& iObject, unsigned char& oAllowed) {
  // The answer starts as allowed and the early returns keep it; only a feature of the main body
  // can be refused, on the last test.
  oAllowed = 1;
  ZOVISpecObject_var feature(iObject.get());
  // A selection is first traced back to its feature, because the climb to the part and the body
  // needs an object of the tree.
  if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(iObject.get())) feature = brep->GetSelectingFeature();
  else if (ZOVIBRepAccess_var access = ZOVIBRepAccess_var(iObject.get())) feature = access->GetFeature();
  if (!feature) return S_OK;
  ZOVIPrtPart_var part = PartOf(feature);
  if (!part) return S_OK;
  // T: the body the feature lies in; M: the main body. Without set services every body passes the
  // tool test, so only the main body's rule applies.
  ZOVISpecObject_var tool;
  for (ZOVISpecObject_var father = feature->GetFather(); father && !ZOVIPrtPart_var(father.get());
       father = father->GetFather())
    if (ZOVIMechanicalTool_var(father.get())) {
      tool = father;
      break;
    }
  ZOVISpecObject_var main = part->GetMainTool();
  if (!tool || !main || !tool->IsEqual(main.get())) return S_OK;
  // Up to the in-work object when it is among the body's children, else all of them.
  ZOVIDescendants_var children(main.get());
  ZOVISpecObject_var inWork = part->GetCurrentFeature();
  int upTo = children && inWork ? children->GetPosition(inWork.get()) : 0;
  // If the in-work object is the first child and is not a shape, that child alone is tested and
  // the answer is 0, even when shapes follow it.
  oAllowed = HasShapeFeature(main, upTo) ? 1 : 0;
  return S_OK;
}

// Intersects the body of the feature's shape report with the body given by its in/out access. A
// common cell of dimension 3 sets the answer to 1; bodies that merely touch along a face or an
// edge share no volume, so it stays 0.
HRESULT IsMoveInsideMaterial(const ZOVISpecObject_var& iFeature, unsigned char& oInside) {
  oInside = 0;
  ZOVGeoFactory* geometry = GeometryOf(iFeature);
  ZOVIShapeInOutAccess_var inOut(iFeature.get());
  if (!geometry || !inOut) return E_FAIL;
  ZOVBody* own = ZOVMfNaming::GetBody(iFeature.get(), MfShapeReport);
  ZOVBody* before = dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get());
  if (!own || !before) return E_FAIL;
  ZOVSoftwareConfiguration* configuration = ZOVMfAlgoConfigServices::GetConfiguration(iFeature.get());
  ZOVRoxJournalList journal;
  ZOVTopData data(configuration, &journal);
  // An error raised in this block is flushed and does not change the return code, so S_OK alone
  // does not prove that the intersection was computed.
  ZOVTry {
    ZOVBody* common = ZOVTopBooleanOperator::IntersectBodies(geometry, &data, own, before);
    if (common && common->GetNbCells(3) > 0) oInside = 1;
    if (common) geometry->Remove(common);
  }
  ZOVCatch(ZOVError, err) { err->Flush(); }
  ZOVEndTry;
  // The catch falls through to this point, so the reference to the configuration is given back
  // after a caught error as well.
  if (configuration) configuration->Release();
  return S_OK;
}

HRESULT CheckCompliancyProfileDirection(const ZOVBaseUnknown_var& iProfile, const ZOVBaseUnknown_var& iDirection,
                                        unsigned char& oCompliant) {
  // A profile of another kind, or one whose plane cannot be read, keeps this value: only a
  // measured angle can refuse a direction.
  oCompliant = 1;
  ZOVMathDirection normal;
  if (ZOVISketch_var sketch = ZOVISketch_var(iProfile.get())) {
    ZOVMathPlane plane;
    if (FAILED(sketch->GetMathPlane(plane))) return S_OK;
    normal = plane.GetNormal();
  } else if (ZOVIPrtMonoDimPlanarResult_var planar = ZOVIPrtMonoDimPlanarResult_var(iProfile.get())) {
    ZOVPlane_var plane;
    if (FAILED(planar->GetPlane(plane)) || !plane) return S_OK;
    normal = plane->GetNormal();
  } else {
    return S_OK;
  }
  // The X axis is used when the direction argument is neither a line nor a plane.
  ZOVMathVector d(1.0, 0.0, 0.0);
  ZOVMathLine line;
  if (ZOVPrtGetElementMathLine(iDirection.get(), line)) {
    d = line.GetDirection();
  } else if (ZOVPlane_var plane = ZOVPrtGetElementPlane(iDirection.get())) {
    d = plane->GetNormal();
  }
  ZOVMathVector n = normal;
  // Dividing by both norms makes the test independent of vector length. With normal (0,0,1),
  // direction (1,0,0) gives 0 and is refused as lying in the profile plane, while (0,1,1) gives
  // about 0.707 and is accepted. The absolute value below treats a reversed direction alike.
  double cosine = (d.GetX() * n.GetX() + d.GetY() * n.GetY() + d.GetZ() * n.GetZ()) / (d.Norm() * n.Norm());
  if (std::fabs(cosine) < 1e-10) oCompliant = 0;
  return S_OK;
}

HRESULT RetrieveMaterialOrientedNormal(const ZOVISpecObject_var& iFeature, const ZOVFace_var& iFace,
                                       const ZOVPoint* iPoint, ZOVMathVector& oNormal) {
  if (!iFeature || !iFace) return E_FAIL;
  ZOVBody* body = ZOVMfNaming::GetBody(iFeature.get());
  if (!body) return E_FAIL;
  // The point's own parameter when it lies on a surface, else a parameter inside the face.
  ZOVSurParam param;
  // The type test is what makes the static_cast below valid; other points are ignored and an inner
  // point of the face is used.
  if (iPoint && iPoint->IsATypeOf(ZOVPointOnSurfaceType)) {
    static_cast<const ZOVPointOnSurface*>(iPoint)->GetParam(param);
  } else {
    ZOVMathPoint inside;
    if (FAILED(iFace->GetInnerPoint(inside, &param))) return E_FAIL;
  }
  ZOVMathDirection n = iFace->EvalNormal(param, 1);
  // The face's use in its shell of the body, relative to the face's own orientation.
  short inShell = 1;
  short own = 1;
  iFace->GetSurface(&own);
  // Two orientations become one sign: inShell -1 with own 1 gives -1 and flips the normal, while
  // -1 with -1 gives 1 and keeps it. A face that GetShell does not find in the body also keeps its
  // normal.
  if (ZOVTopTools::GetShell(body, iFace.get(), inShell)) inShell = inShell == own ? 1 : -1;
  else inShell = 1;
  oNormal = ZOVMathVector(n.GetX(), n.GetY(), n.GetZ()) * (double)inShell;
  return S_OK;
}

// Moves the sketches owned by a prism or a revolution up to the feature's father, so that they
// stand beside the feature instead of below it.
HRESULT RemoveAgregationOfSketch(const ZOVISpecObject_var& iFeature) {
  if (!iFeature) return S_OK;
  ZOVISpecObject_var profile;
  if (ZOVIPrism_var prism = ZOVIPrism_var(iFeature.get())) profile = prism->GetProfile();
  else if (ZOVIRevol_var revol = ZOVIRevol_var(iFeature.get())) profile = revol->GetProfile();
  ZOVIPrtProfile_var elements(profile.get());
  ZOVISpecObject_var father = iFeature->GetFather();
  // Without a profile or a father the loop does not start, and the result is still S_OK.
  for (int i = 1; elements && father && i <= elements->GetNbElements(); ++i) {
    ZOVISpecObject_var element;
    elements->GetElement(i, element);
    if (!element || !ZOVISketch_var(element.get())) continue;
    ZOVISpecObject_var owner = element->GetFather();
    // A sketch that belongs to another object is merely used by the profile and must stay where it
    // is.
    if (!owner || !owner->IsEqual(iFeature.get())) continue;
    ZOVIMechanicalFeature_var mechanical(element.get());
    if (mechanical) mechanical->ChangeMechanicalFather(father.get());
  }
  return S_OK;
}

HRESULT RemoveBuildSketchBasedWarning(const ZOVIPrtPart_var& iPart, const ZOVISpecObject_var& iFeature) {
  ZOVIMfSynchroFailureReportMng_var report(iPart.get());
  if (report && iFeature) report->RemoveWarning(iFeature.get());
  return S_OK;
}

// Looks up the first selected cell in the feature's result scope, then steps back to the matching
// node of its own shape, whose label and name the callers below read.
HRESULT RetrieveNodeOfFaceInFeature(const ZOVISpecObject_var& iFeature, ZOVIBRepAccess* iSelected, ZOVBrpNode& oNode) {
  ZOVBrpScope* result = iFeature ? ZOVMfGNServices::GetScope(iFeature.get(), MfResultReport) : nullptr;
  if (!result || !iSelected) return E_FAIL;
  ZOVListPtrZOVCell cells;  // one reference each
  HRESULT rc = iSelected->GetCells(cells);
  std::vector<ZOVBrpNode> nodes;
  // The list counts from 1, so this is the first cell; further cells of the selection have no
  // influence.
  if (SUCCEEDED(rc) && cells.Size()) nodes = result->FindNodesAssociatedToObject(cells[1]);
  // Released before the failure test below, so the references are given back on the error return
  // too.
  for (ZOVCell* c : cells)
    if (c) c->Release();
  // No node, or several, leaves the face without a single origin, and the lookup fails rather than
  // choosing one.
  if (nodes.size() != 1) return E_FAIL;
  ZOVBrpScope* own = ZOVMfGNServices::GetScope(iFeature.get(), MfShapeReport);
  std::vector<ZOVBrpNode> ancestors = own ? own->GetAncestors(nodes[0]) : std::vector<ZOVBrpNode>();
  oNode = ancestors.empty() ? nodes[0] : ancestors[0];
  return S_OK;
}

// The node's label is the limit number. RetrieveLimitSketchBasedBrepAccess goes the other way,
// from number 1 or 2 to a face. On failure oLimit is 0.
HRESULT RetrieveTypeOfLimit(const ZOVISpecObject_var& iFeature, ZOVIBRepAccess* iSelected, int& oLimit) {
  oLimit = 0;
  ZOVBrpNode node;
  HRESULT rc = RetrieveNodeOfFaceInFeature(iFeature, iSelected, node);
  if (SUCCEEDED(rc)) oLimit = node.label;
  return rc;
}

namespace {

// The first node of iScope naming what the node names.
bool FirstAncestor(ZOVBrpScope* iScope, const ZOVBrpNode& iNode, ZOVBrpNode& oAncestor) {
  if (!iScope) return false;
  std::vector<ZOVBrpNode> ancestors = iScope->GetAncestors(iNode);
  if (ancestors.empty()) return false;
  oAncestor = ancestors[0];
  return true;
}

// Whether the face of the node comes from what a scope names: the face's name is made from the
// name of one of the scope's nodes.
bool NamesFace(ZOVBrpScope* iScope, const ZOVBrpNode& iNode) {
  if (!iScope) return false;
  // An empty name would be found in any string and match every face, hence the test. A scope name
  // P1 matches a face named F(P1).
  for (const ZOVBrpNode& n : iScope->GetListOfGNNodes())
    if (!n.name.empty() && iNode.name.find(n.name) != std::string::npos) return true;
  return false;
}

}  // namespace

HRESULT RetrieveHoleTypeParameter(const ZOVISpecObject_var& iHole, ZOVIBRepAccess* iSelected, int& oParameter) {
  ZOVIPrtHole_var hole(iHole.get());
  ZOVISpecObject_var type;
  if (!hole || FAILED(hole->GetTypeObject(type)) || !type) return E_FAIL;
  // The output is written from here on, so a hole without a type object leaves the caller's value
  // untouched.
  oParameter = 0;
  ZOVBrpNode node, ancestor;
  HRESULT rc = RetrieveNodeOfFaceInFeature(iHole, iSelected, node);
  if (FAILED(rc)) return rc;
  ZOVBrpScope* scope = ZOVMfGNServices::GetScope(type.get(), MfShapeReport);
  if (!scope) return E_FAIL;
  // The scope belongs to the hole's type object, not to the hole. A face with no ancestor there,
  // or a label of 0, gives S_OK with parameter 0.
  if (FirstAncestor(scope, node, ancestor) && ancestor.label) oParameter = ancestor.label;
  return S_OK;
}

HRESULT RetrieveSelectedDomainAndAssociatedLimit(const ZOVISpecObject_var& iFeature, ZOVIBRepAccess* iSelected,
                                                 ZOVISpecObject_var& oDomain, ZOVISpecObject_var& oFirstLimit,
                                                 ZOVISpecObject_var& oSecondLimit) {
  ZOVIMultiPrism_var multi(iFeature.get());
  if (!multi) return E_FAIL;
  ZOVBrpNode node;
  HRESULT rc = RetrieveNodeOfFaceInFeature(iFeature, iSelected, node);
  if (FAILED(rc)) return rc;
  // Domains are tried in order and the first whose names match wins; when none matches, the three
  // outputs keep their former values.
  for (int i = 1, n = multi->GetNbDomains(); i <= n; ++i) {
    ZOVISpecObject_var domainObject, result;
    multi->GetDomain(i, domainObject);
    ZOVIPrtExtrusionDomain_var domain(domainObject.get());
    if (!domain) continue;
    // The domain's result holds the body of its profile, whose names its faces are made from.
    domain->GetResult(result);
    if (!result || !NamesFace(ZOVMfGNServices::GetScope(result.get(), MfResultReport), node)) continue;
    oDomain = domainObject;
    // The end limit is the first output and the start limit the second, an order the callers
    // depend on.
    domain->GetEndLimit(oFirstLimit);
    domain->GetStartLimit(oSecondLimit);
    return S_OK;
  }
  return E_FAIL;
}

HRESULT RetrieveLimitSketchBasedBrepAccess(const ZOVISpecObject_var& iFeature, int iLimit, ZOVIBRepAccess_var& oElement,
                                           ZOVMathPoint& oPoint) {
  if (!iFeature || (iLimit != 1 && iLimit != 2)) return E_FAIL;
  ZOVBrpScope* result = ZOVMfGNServices::GetScope(iFeature.get(), MfResultReport);
  if (!result) return E_FAIL;
  // The limit's nodes in the feature's own scope (its result's when the own shape names none), and
  // the first face of the result that they name.
  ZOVBrpScope* own = ZOVMfGNServices::GetScope(iFeature.get(), MfShapeReport);
  std::vector<ZOVBrpNode> limits;
  for (ZOVBrpScope* scope : {own, result}) {
    // The result scope is searched only if the own scope supplied no node, so nodes of the two are
    // not mixed.
    if (!scope || !limits.empty()) continue;
    for (const ZOVBrpNode& n : scope->GetListOfGNNodes())
      if (n.dimension == 2 && n.reportType == MfNodeCreated && n.label == iLimit) limits.push_back(n);
  }
  for (const ZOVBrpNode& n : limits) {
    ZOVListPtrZOVCell group;
    // A node that names no cell of the result is passed over. The first one that does settles the
    // outcome: a failure after this point ends the search instead of trying the next node.
    if (result->UnGroup(n, group) == 0) continue;
    ZOVFace* face = dynamic_cast<ZOVFace*>(group[1]);
    // The point is written before the face is decoded, so a later E_FAIL can leave oPoint changed.
    if (!face || FAILED(face->GetInnerPoint(oPoint))) return E_FAIL;
    ZOVTry { oElement = ZOVBRepDecode(face, iFeature.get()); }
    ZOVCatch(ZOVError, err) {
      err->Flush();
      return E_FAIL;
    }
    ZOVEndTry;
    return oElement ? S_OK : E_FAIL;
  }
  return E_FAIL;
}
