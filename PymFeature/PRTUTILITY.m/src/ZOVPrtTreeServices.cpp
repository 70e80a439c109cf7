// General services on the feature tree and on selection paths.
#include "ZOVPrtTreeServices.h"

#include "ZOVSpecPointing.h"

#include <utility>
#include <vector>

#include "ZOVIBorderREdge.h"
#include "ZOVIDescendants.h"
#include "ZOVIFVertex.h"
#include "ZOVILudFeatureType.h"
#include "ZOVILudProceduralView.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIREdge.h"
#include "ZOVIRSur.h"
#include "ZOVIReplace.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVMechModNames.h"
#include "ZOVMfErrUpdatePolyhedral.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVSmoTesselateServices.h"

namespace {
// Compared as a whole string in CheckIfErrorIsPolyhedral, so a change of a single letter makes
// that test answer false.
const char kPolyhedralMixError[] = "TopObInMixPolyExactInputs";

// QueryObject returns a reference that is given back at once; afterwards the pointer is only
// compared with null, never used. A null object answers false.
bool Answers(ZOVBaseUnknown* iObject, const IID& iInterface) {
  ZOVBaseUnknown* answer = iObject ? iObject->QueryObject(iInterface) : nullptr;
  if (answer) answer->Release();
  return answer != nullptr;
}

// The object of the path answering the interface, or empty.
template <class Itf>
ZOVVar<Itf> SearchPath(ZOVPathElement* iPath) {
  // Attach takes over the reference returned by the search. The typed holder is built from the raw
  // pointer before this one goes out of scope, so the object stays held throughout.
  ZOVBaseUnknown_var found;
  if (iPath) found.Attach(iPath->SearchObject(Itf::MetaObject()->IsA()));
  return ZOVVar<Itf>(found.get());
}

// Cells handed out with a reference each, released with the holder.
struct CellList {
  // Pass a CellList by reference: a copied list would hold the same pointers without references of
  // its own, and both destructors would release them.
  ZOVListPtrZOVCell cells;
  ~CellList() {
    for (ZOVCell* c : cells)
      if (c) c->Release();
  }
};

// Cells are matched with IsSameCell, not by pointer, because two decodings can hand out different
// objects for one cell. Null entries match nothing.
bool SharesCell(const ZOVListPtrZOVCell& iCells, ZOVCell* iCell) {
  for (ZOVCell* c : iCells)
    if (c && iCell && c->IsSameCell(iCell)) return true;
  return false;
}

// Whether the B-rep reference designates one of the cells (decoded in no context).
bool DesignatesOneOf(ZOVBaseUnknown* iReference, const ZOVListPtrZOVCell& iCells) {
  ZOVIMfBRep_var reference(iReference);
  if (!reference) return false;
  CellList decoded;
  bool found = false;
  ZOVTry {
    reference->ListCells(ZOVISpecObject_var(), decoded.cells);
    for (ZOVCell* c : decoded.cells)
      if (SharesCell(iCells, c)) found = true;
  }
  // An undecodable reference counts as no match, so the caller goes on with its next selection.
  // Errors of other classes are not stopped here.
  ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
  ZOVEndTry;
  return found;
}

// Whether the selection holds one of the cells among its result objects of that class; oHasAny
// tells whether it holds any.
bool HoldsOneOf(ZOVISpecObject* iSelection, const char* iCellClass, const ZOVListPtrZOVCell& iCells, bool& oHasAny) {
  // The list itself is owned here and must be deleted on the way out; it may be null, which the
  // loop condition also covers.
  ZOVListValZOVBaseUnknown_var* objects = iSelection->GetImplementationValue(iCellClass);
  // Set from the size alone, before the cast to cells: a selection with objects that match nothing
  // still reports true, and LocatePath then skips its reference.
  oHasAny = objects && objects->Size() > 0;
  bool found = false;
  for (int i = 1; objects && i <= objects->Size() && !found; ++i)
    found = SharesCell(iCells, dynamic_cast<ZOVCell*>((*objects)[i].get()));
  delete objects;
  return found;
}

// The B-rep access the path ends with, or empty.
ZOVIBRepAccess_var AccessOf(ZOVPathElement* iPath) {
  return SearchPath<ZOVIBRepAccess>(iPath);
}

// The faces a path designates: those of its face access, else (when allowed) those of its face
// reference.
void FacesOf(ZOVPathElement* iPath, CellList& oFaces, bool iByReference) {
  ZOVIRSur_var face = SearchPath<ZOVIRSur>(iPath);
  // Once a face access is found its cells are the whole answer, and the face reference is not
  // consulted even if the access gives none.
  if (ZOVIBRepAccess_var access = ZOVIBRepAccess_var(face.get())) {
    access->GetCells(oFaces.cells);
    return;
  }
  if (!iByReference) return;
  ZOVIMfBRep_var reference = SearchPath<ZOVIMfBRep>(iPath);
  // Only a reference of dimension 2 adds cells; one to an edge or a vertex leaves the list empty.
  if (reference && reference->GetDimension() == 2) reference->ListCells(ZOVISpecObject_var(), oFaces.cells);
}
}  // namespace

// Climbs from the father upwards, so the feature's own inactivity is not looked at. S_OK comes
// only with oDeactivated at 1; reaching the part or the top without an inactive ancestor gives
// E_FAIL and 0, the same as an empty feature.
HRESULT IsDeactiveInHierarchy(ZOVISpecObject_var& iFeature, unsigned char& oDeactivated) {
  oDeactivated = 0;
  if (!iFeature) return E_FAIL;
  // Guards against a loop in the climb, which mixes fathers and boolean operations. Base objects
  // are compared because handles on different interfaces of one object may differ.
  std::vector<ZOVBaseUnknown*> visited;
  ZOVISpecObject_var current = iFeature->GetFather();
  while (current) {
    ZOVBaseUnknown* base = current->GetBaseObject();
    for (ZOVBaseUnknown* v : visited)
      if (v == base) return E_FAIL;
    visited.push_back(base);
    if (current->IsSubTypeOf(MfPart)) break;
    ZOVIMechanicalTool_var tool(current);
    if (tool) {
      // From a body the climb goes to the operation that uses it, not to its father. For a feature
      // in body B used by an inactive operation, the steps are B, then the operation, then S_OK. A
      // body used by no operation ends the loop.
      current = GetBooleanOperationOfSolidTool(tool);
      continue;
    }
    ZOVIMechanicalProperties_var properties(current);
    if (properties && properties->IsInactive()) {
      oDeactivated = 1;
      return S_OK;
    }
    current = current->GetFather();
  }
  return E_FAIL;
}

bool IsFeatureAnOutputPlane(ZOVISpecObject_var& iFeature) {
  return iFeature && iFeature->IsSubTypeOf("2DOutputPlane");
}

// Returns the rank, counted from 1, of the first selection that holds or designates a cell of the
// picked element, and 0 when there is none.
int LocatePath(ZOVIBRepAccess_var& iAccess, ZOVListValZOVISpecObject_var* iSelections) {
  if (!iAccess || !iSelections) return 0;
  // The picked element: a face, an edge, a border edge or a vertex, asked in that order.
  const char* cellClass = nullptr;
  const IID* referenceItf = nullptr;
  if (ZOVIRSur_var(iAccess.get())) {
    cellClass = "ZOVFace";
    referenceItf = &ZOVIMfRsur::ClassId();
  } else if (ZOVIREdge_var(iAccess.get()) || ZOVIBorderREdge_var(iAccess.get())) {
    cellClass = "ZOVEdge";
    referenceItf = &ZOVIMfRedge::ClassId();
  } else if (ZOVIFVertex_var(iAccess.get())) {
    // A vertex sets no cell class, so hasObjects stays false below and only the reference test can
    // find it.
    referenceItf = &ZOVIMfFvertex::ClassId();
  } else {
    return 0;
  }
  CellList picked;
  iAccess->GetCells(picked.cells);
  if (picked.cells.Size() == 0) return 0;
  for (int rank = 1; rank <= iSelections->Size(); ++rank) {
    ZOVISpecObject* selection = (*iSelections)[rank];
    if (!selection) continue;
    bool hasObjects = false;
    if (cellClass && HoldsOneOf(selection, cellClass, picked.cells, hasObjects)) return rank;
    // The reference is decoded only when the selection has no result objects of the class; where
    // it has some, they alone decide.
    if (!hasObjects && Answers(selection, *referenceItf) && DesignatesOneOf(selection, picked.cells)) return rank;
  }
  return 0;
}

int LocatePath(ZOVPathElement* iPath, ZOVListValZOVISpecObject_var* iSelections) {
  if (!iPath || !iSelections || iSelections->Size() == 0) return 0;
  int rank = 0;
  ZOVTry {
    ZOVIBRepAccess_var access = AccessOf(iPath);
    rank = LocatePath(access, iSelections);
  }
  // Any error turns into "not found", so callers need no handling of their own. The rank is reset
  // in case it was already set.
  ZOVCatch(ZOVError, e) {
    e->Flush();
    rank = 0;
  }
  ZOVEndTry;
  return rank;
}

// Gives the rank, counted from 1, of the first path sharing a face with the picked one. A picked
// path without face access has no cells, so the loop never starts and the answer is 0.
int LocatePath(ZOVPathElement* iPath, ZOVListPtrZOVPathElement* iPaths) {
  if (!iPath || !iPaths) return 0;
  int rank = 0;
  ZOVTry {
    CellList faces;  // the picked path counts by its face access only
    FacesOf(iPath, faces, false);
    for (int i = 1; faces.cells.Size() > 0 && i <= iPaths->Size() && rank == 0; ++i) {
      // Declared inside the loop so that the cells of one path are released before the next path
      // is read.
      CellList other;
      FacesOf((*iPaths)[i], other, true);
      for (ZOVCell* c : other.cells)
        if (SharesCell(faces.cells, c)) rank = i;
    }
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    rank = 0;
  }
  ZOVEndTry;
  return rank;
}

void ReplaceOnPointings(ZOVISpecObject_var& iOldFeature, ZOVISpecObject_var& iNewFeature, const IID* iInterface) {
  if (!iOldFeature || !iNewFeature) return;
  std::vector<ZOVSpecPointing> pointings;
  // The pointings are gathered before the first replacement, so the loop does not walk links that
  // it is changing.
  ZOVSpecPointing::List(iOldFeature, pointings);
  for (const ZOVSpecPointing& pointing : pointings) {
    const ZOVISpecObject_var& pointer = pointing.GetAccess();
    // With an interface given, only pointing objects that answer it are changed; with null, all of
    // them are candidates.
    if (iInterface && !Answers(pointer, *iInterface)) continue;
    ZOVISpecAttrKey* key = pointing.GetKey();
    if (!key) continue;
    ZOVIReplace_var replace(pointer.get());
    if (replace) replace->Replace(ZOVUnicodeString(key->GetNameAsChar()), iOldFeature, iNewFeature);
  }
}

// The input depends on the mode: the feature itself for a surface set, the shape entering it
// outside a body, or the result of the body's shape feature when iFeature is a body. An input that
// can't be found stays empty and is still passed on.
ZOVISpecObject_var CreateAndInsertTessellateFeature(ZOVIContainer_var& iContainer, ZOVISpecObject_var& iFeature,
                                                    unsigned char iInBody, unsigned char iSurfaceSet) {
  if (!iContainer || !iFeature) return NULL_var;
  ZOVISpecObject_var input;
  if (iSurfaceSet == 1) {
    input = iFeature;
  } else if (!iInBody) {
    if (ZOVIShapeInOutAccess_var access = iFeature.get()) input = access->GetFeatureInOnCurrentContext();
  } else if (ZOVIMechanicalTool_var body = iFeature.get()) {
    if (ZOVIShapeInOutAccess_var access = body->GetShapeFeature().get()) input = access->GetFeatureOutOnCurrentContext();
  }
  ZOVISpecObject_var tessellation = ZOVSmoTesselateServices::CreateTesselate(input, iContainer, 1);
  if (!tessellation) return NULL_var;
  if (ZOVILudFeatureType_var type = tessellation.get()) type->AddFeatureKeepMode(iSurfaceSet == 1 ? 1 : 2);

  ZOVIDescendants_var father(iFeature->GetFather().get());
  // Positions count from 1, and 0 means no father or not among its children. They are read after
  // the creation, so they describe the tree as the insertion finds it.
  const int position = father ? father->GetPosition(iFeature) : 0;
  const int count = father ? father->GetChildrenCount() : 0;
  if (iSurfaceSet == 1) {
    ZOVILudProceduralView_var surfaceView(tessellation.get());
    if (surfaceView && position > 0) {
      // At position 2 of 5 the neighbour passed is child 3; at 5 of 5 there is no next child, so
      // the other mode is used with an empty neighbour.
      if (position < count)
        surfaceView->InsertInProceduralView(father, 0, father->GetChildAt(position + 1));
      else
        surfaceView->InsertInProceduralView(father, 1, ZOVISpecObject_var());
    }
  } else if (ZOVIPrtProceduralView_var view = input ? tessellation.get() : nullptr) {
    // A copy of nothing stays out of the body: it would cut the result chain.
    if (iInBody) {
      view->InsertInProceduralView(iFeature);
    } else if (position > 1) {
      ZOVISpecObject_var previous = father->GetChildAt(position - 1);
      if (previous) view->InsertInProceduralView(previous);
    }
  }
  // A failed update stays on the copy as its update error.
  ZOVTry { tessellation->Update(NULL_var); }
  ZOVCatch(ZOVError, error) { error->Flush(); }
  return tessellation;
}

// Success means that the copy exists, not that its update went through. On a failed creation
// *oMade is overwritten with an empty handle.
long ZOVPrtTessellateFeature(ZOVIContainer_var* iContainer, ZOVISpecObject_var* iFeature, unsigned char iInBody,
                             unsigned char iSurfaceSet, ZOVISpecObject_var* oMade) {
  if (!iContainer || !iFeature || !oMade) return E_FAIL;
  *oMade = CreateAndInsertTessellateFeature(*iContainer, *iFeature, iInBody, iSurfaceSet);
  return *oMade ? S_OK : E_FAIL;
}

// No update error at all answers false, just as an error of another kind does.
bool CheckIfErrorIsPolyhedral(ZOVISpecObject_var& iFeature) {
  ZOVIUpdateError_var updateError(iFeature.get());
  if (!updateError) return false;
  ZOVMfErrUpdate* error = updateError->GetUpdateError();
  return error && ZOVMfErrUpdatePolyhedral::GetPolyhdralTypeError(error) == ZOVUnicodeString(kPolyhedralMixError);
}
