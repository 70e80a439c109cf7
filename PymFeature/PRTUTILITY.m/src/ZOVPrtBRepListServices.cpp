// B-rep reference and cell-list services.
#include "ZOVPrtBRepListServices.h"

#include "ZOVBRepDecode.h"
#include "ZOVIShapeInOutAccess.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVMfBRepServices.h"
#include "ZOVISpecObject.h"
#include "ZOVTopSkin.h"
#include "ZOVMfTopoServices.h"
#include "ZOVTopData.h"

namespace {
// A cell's loop type: 0xFFFF for an inner loop of its face, 0xFFFE for the outer one.
unsigned short LoopType(ZOVDomain* iDomain) {
  ZOVLoop* loop = dynamic_cast<ZOVLoop*>(iDomain);
  // A null domain, or one that is not a loop, is grouped with the outer loops, so
  // GetFacesOfInnerLoops passes over it.
  return loop && !loop->IsOuter() ? 0xFFFF : 0xFFFE;
}

// Two different cell objects can stand for the same cell, so pointer equality is not enough.
// Objects that are not cells match by identity alone.
bool Same(const ZOVBaseUnknown_var& a, const ZOVBaseUnknown_var& b) {
  if (a == b) return true;
  ZOVCell* ca = dynamic_cast<ZOVCell*>(a.get());
  ZOVCell* cb = dynamic_cast<ZOVCell*>(b.get());
  return ca && cb && ca->IsSameCell(cb);
}

// Returns a position starting at 1, or 0 when absent, which lets callers use the result as a truth
// value.
int LocateSame(const ZOVListValZOVBaseUnknown_var& iList, const ZOVBaseUnknown_var& iCell) {
  for (int i = 1; i <= iList.Size(); ++i)
    if (Same(iList[i], iCell)) return i;
  return 0;
}

// Duplicates (the same cell, whatever the cell object) removed, first occurrences kept.
void RemoveSameDuplicates(ZOVListValZOVBaseUnknown_var& ioCells) {
  ZOVListValZOVBaseUnknown_var kept;
  for (const ZOVBaseUnknown_var& c : ioCells)
    if (!LocateSame(kept, c)) kept.Append(c);
  ioCells = kept;
}

void RemoveBarrier(ZOVListValZOVBaseUnknown_var& ioCells, const ZOVListValZOVBaseUnknown_var& iBarrier) {
  for (int i = ioCells.Size(); i >= 1; --i)
    if (LocateSame(iBarrier, ioCells[i])) ioCells.RemovePosition(i);
}
}  // namespace

// An object that is not a B-rep reference is ignored, leaving both the attribute and the children
// untouched.
void SetAndAggregateBRep(ZOVISpecAttrAccess_var iAccess, ZOVIDescendants_var iDescendants, ZOVISpecObject_var iObject,
                         ZOVISpecAttrKey* iKey) {
  if (!iAccess || !ZOVIMfBRep_var(iObject)) return;
  iAccess->SetSpecObject(iKey, iObject, 0, 0);
  if (iDescendants) iDescendants->AddChild(iObject);
}

void RemoveAndUnaggregateSpec(ZOVISpecAttrAccess_var iAccess, ZOVIDescendants_var iDescendants,
                              ZOVISpecObject_var iObject, ZOVISpecAttrKey* iKey) {
  if (!iAccess || !iObject) return;
  iAccess->RemoveValue(iKey, iObject);
  // The value may be referenced without being a child, so its position is checked before the child
  // is removed.
  if (iDescendants && iDescendants->GetPosition(iObject) != 0) iDescendants->RemoveChild(iObject);
}

// Appends to what the list already holds. Empty entries are skipped, so a position in the list
// need not equal the position in the attribute.
void GetSpecListFromAttribute(ZOVISpecAttrAccess_var iAccess, ZOVListValZOVISpecObject_var& ioList, ZOVISpecAttrKey* iKey) {
  if (!iAccess) return;
  int n = iAccess->GetListSize(iKey);
  for (int i = 1; i <= n; ++i) {
    ZOVISpecObject_var o = iAccess->GetSpecObject(iKey, i);
    if (o) ioList.Append(o);
  }
}

void GetCellsFromBRepList(const ZOVListValZOVISpecObject_var& iList, ZOVListValZOVBaseUnknown_var& ioCells) {
  for (const ZOVISpecObject_var& o : iList) {
    ZOVIMfBRep_var brep(o);
    // References that are no longer valid contribute nothing, rather than failing the whole list.
    if (!brep || !brep->IsValid(NULL_var)) continue;
    ZOVListPtrZOVCell cells;
    brep->ListCells(NULL_var, cells);
    for (ZOVCell* c : cells) {
      // The list takes hold of the cell before the reference that came with ListCells is given up.
      ioCells.Append(ZOVBaseUnknown_var(c));
      c->Release();
    }
  }
}

// Finds the body's own version of the cell, then goes over each of its borders to the cells on the
// other side. A neighbour that shares two borders with the cell is appended twice;
// PropagateCellsByNeighbours removes such repeats.
void GetNeighbourCells(ZOVCell*& iCell, ZOVBody_var iBody, ZOVListValZOVBaseUnknown_var& ioNeighbours) {
  if (!iCell || !iBody) return;
  ZOVCell* cell = iBody->FindSameCell(iCell);
  if (!cell) return;
  ZOVListPtrZOVCell borders;
  cell->GetBorderCells(borders);
  for (ZOVCell* border : borders) {
    // An error at one border is discarded, and the remaining borders are still followed.
    ZOVTry {
      ZOVListPtrZOVCell across;
      border->GetBoundedCells(across);
      for (ZOVCell* n : across)
        if (!n->IsSameCell(cell)) ioNeighbours.Append(ZOVBaseUnknown_var(n));
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
}

void PropagateCellsByNeighbours(ZOVBody_var iBody, ZOVListValZOVBaseUnknown_var& iBarrier,
                                ZOVListValZOVBaseUnknown_var& ioCells) {
  // With no barrier nothing would stop the spread across the connected cells of the body, so an
  // empty one leaves the list as it is.
  if (!iBody || !iBarrier.Size()) return;
  // The list is both the work queue and the result. From A and B with barrier X, visiting A may
  // append B, X and C; cleaning leaves A, B, C, and the visit goes on with B. It ends because
  // repeats are removed, so the list cannot outgrow the cells of the body.
  for (int i = 1; i <= ioCells.Size(); ++i) {
    ZOVBaseUnknown_var current = ioCells[i];
    ZOVCell* cell = dynamic_cast<ZOVCell*>(current.get());
    if (cell) GetNeighbourCells(cell, iBody, ioCells);
    RemoveSameDuplicates(ioCells);
    RemoveBarrier(ioCells, iBarrier);
    // A barrier cell taken out at the position: the cell that moved there comes next.
    int p = LocateSame(ioCells, current);
    // Cleaning can shift entries, so the index is set again from where the current cell now
    // stands.
    i = p ? p : i - 1;
  }
}

// Replaces a list of exactly one face by the faces found behind its inner loops. For a blind hole,
// the loop's edge gives the wall, and the spread through the body then adds the floor. On E_FAIL
// the list is unchanged.
HRESULT GetFacesOfInnerLoops(ZOVBody_var iBody, ZOVListValZOVBaseUnknown_var& ioList) {
  if (ioList.Size() != 1) return E_FAIL;
  ZOVCell* face = dynamic_cast<ZOVCell*>(ioList[1].get());
  // With a single domain the face has no inner loop to follow.
  if (!face || face->GetNbDomains() < 2) return E_FAIL;
  ZOVListValZOVBaseUnknown_var result;
  for (int d = 1; d <= face->GetNbDomains(); ++d) {
    ZOVDomain* loop = face->GetDomain(d);
    if (LoopType(loop) != 0xFFFF) continue;
    ZOVListPtrZOVCell edges;
    loop->GetCells(edges);
    // The edges are looked up in the given body or, failing that, in the face's own, because the
    // bounded faces must come from that body.
    ZOVBody* body = iBody ? iBody.get() : face->GetBody();
    for (ZOVCell* e : edges) {
      ZOVCell* inBody = body ? body->FindSameCell(e) : nullptr;
      ZOVListPtrZOVCell faces;
      if (inBody) inBody->GetBoundedCells(faces);
      for (ZOVCell* f : faces) result.Append(ZOVBaseUnknown_var(f));
    }
  }
  RemoveSameDuplicates(result);
  ZOVBaseUnknown_var self(face);
  // An edge of an inner loop also bounds the starting face, which therefore turns up in the result
  // and has to go.
  for (int i = result.Size(); i >= 1; --i)
    if (static_cast<ZOVCell*>(result[i].get())->IsSameCell(face)) result.RemovePosition(i);
  if (iBody) {
    ZOVListValZOVBaseUnknown_var barrier;
    // With the starting face as barrier, the spread cannot pass through it to the faces around its
    // outer loop.
    barrier.Append(self);
    PropagateCellsByNeighbours(iBody, barrier, result);
  }
  ioList = result;
  return S_OK;
}

// Adds the cells of iBody that the reference designates, each one once. A designated cell without
// a counterpart in iBody is dropped, so a null body adds nothing.
void ZOVPrtCellsInBody(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iContext, ZOVBody* iBody,
                       ZOVListPtrZOVCell& ioCells, int* oStatus) {
  // An intersection edge: its edges in the context's result.
  if (ZOVIMfIntersectionEdge_var intersection = ZOVIMfIntersectionEdge_var(iReference.get())) {
    ZOVListPtrZOVEdge edges;
    ZOVRawCollint orientations;
    intersection->GetIntersectionEdgesOriented(edges, orientations, iContext);
    for (ZOVEdge* e : edges) {
      ZOVCell* own = iBody ? iBody->FindSameCell(e) : nullptr;
      if (own && !ioCells.Locate(own)) ioCells.Append(own);
      e->Release();
    }
    // This path does not write oStatus; the decoding below is what receives it.
    return;
  }
  ZOVListPtrZOVCell decoded;
  if (FAILED(ZOVBRepDecode(iReference.get(), iContext.get(), decoded, oStatus))) return;
  for (ZOVCell* c : decoded) {
    ZOVCell* own = iBody ? iBody->FindSameCell(c) : nullptr;
    if (own && !ioCells.Locate(own)) ioCells.Append(own);
    c->Release();
  }
}

// False also covers a null argument, an object that is not a B-rep feature, and a comparison that
// raised an error.
bool ZOVPrtSameBRep(const ZOVISpecObject_var& iA, const ZOVISpecObject_var& iB) {
  ZOVIMfBRepFeature_var a(iA.get());
  if (!a || !iB) return false;
  try {
    return a->IsSameAs(iB.get()) != 0;
  } catch (ZOVError* e) {
    e->Flush();
    return false;
  }
}

// The result tells whether the reference is a face reference, not whether faces were found: true
// can come with nothing added. The pointers in ioFaces are raw, so ioHeld must live as long as
// they are used.
bool GetFacesOfReference(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iFeatureIn,
                         ZOVListPtrZOVFace& ioFaces, std::vector<ZOVCell_var>& ioHeld) {
  ZOVIMfRsur_var face(iReference.get());
  if (!iReference || !face) return false;
  std::unique_ptr<ZOVListPtrZOVCell> cells(face->GetCells(iFeatureIn));
  if (!cells) return true;
  for (ZOVCell* c : *cells) {
    if (!c) continue;
    // Held before the release, so the cell is still alive when it is cast to a face on the next
    // line.
    ioHeld.push_back(ZOVCell_var(c));
    c->Release();
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(c)) ioFaces.Append(f);
  }
  return true;
}

// A face reference gets a body built from its faces, while another element gives its first
// geometry, or null when that geometry is not a body.
ZOVBody* GetBodyOfElement(const ZOVISpecObject_var& iElement, ZOVGeoFactory* iFactory, ZOVTopData* iTopData) {
  if (!iElement) return nullptr;
  if (ZOVIMfRsur_var(iElement.get()))
    return GetInternalBodyOfReference(iElement, iFactory, iTopData ? iTopData->GetSoftwareConfiguration() : nullptr);
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> geometry(iElement->GetImplementationValue("ZOVGeometry"));
  return geometry && geometry->Size() ? dynamic_cast<ZOVBody*>((*geometry)[1].get()) : nullptr;
}

ZOVBody* GetInternalBodyOfReference(const ZOVISpecObject_var& iReference, ZOVGeoFactory* iFactory,
                                    ZOVSoftwareConfiguration* iConfig, bool iAllFaces) {
  ZOVListPtrZOVFace faces, used;
  std::vector<ZOVCell_var> held;
  if (!GetFacesOfReference(iReference, ZOVISpecObject_var(), faces, held)) return nullptr;
  // Without iAllFaces, just the first face goes into the new body.
  for (ZOVFace* f : faces)
    if (iAllFaces || used.Size() == 0) used.Append(f);
  // The body of the feature the reference designates: its first geometry body.
  ZOVIMfBRep_var brep(iReference.get());
  ZOVISpecObject_var feature = brep ? brep->GetSelectingFeature() : ZOVISpecObject_var();
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(feature ? feature->GetImplementationValue("ZOVBody") : nullptr);
  ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  // The faces passed here stay alive through the local vector held, which is destroyed after this
  // call returns.
  return ZOVMfTopoServices::CreateInternalBody(iFactory, body, used, iConfig);
}

void AppendFaceReferences(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey, const ZOVListPtrZOVFace& iFaces) {
  ZOVIShapeInOutAccess_var inOut(iFeature.get());
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (!inOut || !access) return;
  // The references are created against the feature's input in its current context.
  ZOVISpecObject_var featureIn = inOut->GetFeatureInOnCurrentContext();
  ZOVIDescendants_var children(iFeature.get());
  for (ZOVFace* f : iFaces) {
    ZOVISpecObject_var reference = f ? ZOVMfCreateBRep(featureIn.get(), f, MfWithoutBuildError) : ZOVISpecObject_var();
    // A null face, or one for which no reference could be made, is skipped without stopping the
    // others.
    if (!reference) continue;
    access->SetSpecObject(iKey, reference.get(), 0);
    if (children) children->AddChild(reference);
  }
}

// Returns, in list order, the positions (from 1) of the elements to keep. Repeats are removed in
// two passes of each element: first by base object, then by B-rep identity. Elements with
// different tags are never taken as repeats of each other.
std::vector<int> ZOVPrtDistinctPositions(const ZOVListValZOVISpecObject_var& iList, const ZOVRawCollint* iTags) {
  // A reference is known when its group (feature, dimension, core) holds one of no suffix, or one of
  // its own suffix; one without suffix when the group holds any.
  struct Group {
    bool unsuffixed = false;
    std::set<std::string> suffixes;
  };
  std::vector<int> positions;
  std::set<std::pair<const void*, int>> seen;
  std::map<std::tuple<int, const void*, int, std::string>, Group> groups;
  for (int i = 1; i <= iList.Size(); ++i) {
    const ZOVISpecObject_var& element = iList[i];
    // Missing tags count as 0, so a short tag list puts the remaining elements under that tag.
    const int tag = iTags && i <= iTags->Size() ? (*iTags)[i] : 0;
    // A null element is recorded under a null address, so the first one for a tag keeps its
    // position and later ones are dropped.
    if (!seen.insert(std::make_pair(element ? static_cast<const void*>(element->GetBaseObject()) : nullptr, tag)).second)
      continue;
    ZOVMfBRepIdentity identity;
    bool known = false;
    try {
      known = element && ZOVMfGetBRepIdentity(element.get(), identity);
    } catch (ZOVError* e) {
      e->Flush();
      // An element whose identity cannot be read is kept, having passed the test on its base
      // object.
      known = false;
    }
    if (known && identity.feature) {
      Group& g = groups[std::make_tuple(tag, static_cast<const void*>(identity.feature), identity.dimension, identity.core)];
      const bool any = g.unsuffixed || !g.suffixes.empty();
      // In one group, the suffixes "a", "b", "a" and then none keep the first two: the second "a"
      // is known, and the one without suffix finds the group filled. If the one without suffix
      // came first, it alone would stay, so the order of the list matters.
      if (identity.suffix.empty() ? any : g.unsuffixed || g.suffixes.count(identity.suffix)) continue;
      if (identity.suffix.empty())
        g.unsuffixed = true;
      else
        g.suffixes.insert(identity.suffix);
    }
    positions.push_back(i);
  }
  return positions;
}

// Keeps the first occurrence of each element in its original order and leaves the input list
// untouched.
ZOVListValZOVISpecObject_var ZOVPrtDistinctElements(const ZOVListValZOVISpecObject_var& iList) {
  ZOVListValZOVISpecObject_var distinct;
  for (int i : ZOVPrtDistinctPositions(iList)) distinct.Append(iList[i]);
  return distinct;
}
