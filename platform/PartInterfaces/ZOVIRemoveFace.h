#ifndef ZOVIRemoveFace_h
#define ZOVIRemoveFace_h
// The remove face: the build operations, then its faces to remove (edges in the remove-edge
// variant) and to keep, the cells a build removes, its context (0 in the part's solid, 1 on a
// support's body as a surface feature, 4 as a volume) and support, its limited faces (positions
// from 1, counted among the limited faces by every operation), the defeaturing check of faces, the elements the last build could not
// remove, the edge propagation, the best-result and keep-edges options and the live face selection.
#include "ZOVIShape.h"
#include "ZOVLists.h"
#include "ZOVTopology.h"

#define ZOVIRemoveFace_OPS(X)                                                                            \
  X(void, AddRemoveFace, (ZOVISpecObject_var iFace), (iFace))                                            \
  X(void, RemoveRemoveFace, (ZOVISpecObject_var iFace), (iFace))                                         \
  X(void, AddKeepFace, (ZOVISpecObject_var iFace), (iFace))                                              \
  X(void, RemoveKeepFace, (ZOVISpecObject_var iFace), (iFace))                                           \
  X(void, GetKeepFaces, (ZOVListValZOVISpecObject_var & ioFaces), (ioFaces))                             \
  X(void, GetRemoveFaces, (ZOVListValZOVISpecObject_var & ioFaces), (ioFaces))                           \
  /* Mode 1: only the cells the propagation adds; any other mode: the given ones with them. */           \
  X(void, ComputeCellsToRemove, (int iMode, ZOVListValZOVBaseUnknown_var& ioCells), (iMode, ioCells))    \
  X(HRESULT, GetContext, (int& oContext), (oContext))                                                    \
  X(HRESULT, SetContext, (int iContext), (iContext))                                                     \
  X(HRESULT, GetSupport, (ZOVISpecObject_var & oSupport), (oSupport))                                    \
  X(HRESULT, SetSupport, (ZOVISpecObject_var iSupport), (iSupport))                                      \
  /* Index 0 creates a limited face; an index from 1 changes that one. */                                \
  X(HRESULT, SetLimitedFace,                                                                             \
    (int iIndex, ZOVISpecObject_var iFace, ZOVISpecObject_var iSupport, int iOrientation),               \
    (iIndex, iFace, iSupport, iOrientation))                                                             \
  X(HRESULT, GetLimitedFace,                                                                             \
    (int iIndex, ZOVISpecObject_var& oFace, ZOVISpecObject_var& oSupport, int& oOrientation),            \
    (iIndex, oFace, oSupport, oOrientation))                                                             \
  X(HRESULT, GetFacesToLimit, (ZOVListValZOVISpecObject_var & ioFaces), (ioFaces))                       \
  X(HRESULT, GetLimitingSupports, (ZOVListValZOVISpecObject_var & ioSupports), (ioSupports))             \
  X(HRESULT, GetOrientations, (ZOVRawCollint & ioOrientations), (ioOrientations))                        \
  X(HRESULT, RemoveLimitedFace, (int iIndex), (iIndex))                                                  \
  X(HRESULT, GetLimitedFaces, (ZOVListValZOVISpecObject_var & ioLimitedFaces), (ioLimitedFaces))         \
  X(HRESULT, GetNumberOfLimitedFaces, (int& oCount), (oCount))                                           \
  /* The faces the defeaturing operator finds among the faces to check, which are then analysed. */     \
  X(HRESULT, CheckFacesWithDefeature,                                                                    \
    (ZOVBody * iBody, ZOVListValZOVBaseUnknown_var& oFound, const ZOVListValZOVBaseUnknown_var& iFaces), \
    (iBody, oFound, iFaces))                                                                             \
  X(ZOVListValZOVBaseUnknown_var, GetErrorElements, (), ())                                              \
  X(HRESULT, PropagateEdges, (ZOVBody * iBody, int iMode, ZOVListValZOVBaseUnknown_var& oEdges),        \
    (iBody, iMode, oEdges))                                                                              \
  X(HRESULT, GetBestResult, (int& oBest), (oBest))                                                       \
  X(HRESULT, SetBestResult, (int iBest), (iBest))                                                        \
  X(HRESULT, SetKeepEdges, (int iKeep), (iKeep))                                                         \
  X(HRESULT, GetKeepEdges, (int& oKeep), (oKeep))                                                        \
  X(HRESULT, SelectLiveFaces, (ZOVBody * iSecondBody, ZOVListValZOVBaseUnknown_var& oFaces),            \
    (iSecondBody, oFaces))
#define ZOVIRemoveFace_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIRemoveFace_OPS(X)
ZOVDeclareInterface(ZOVIRemoveFace, ZOVIShape, ZOVIShape_ALLOPS, ZOVIRemoveFace_OPS, "")

#endif
