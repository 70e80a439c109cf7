#ifndef ZOVITrim_h
#define ZOVITrim_h
// The trim between two bodies: its build without the face lists, and the editing of the faces it
// removes and keeps (faces alone, or a face with an adjacent face).
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

#define ZOVITrim_OPS(X)                                                                                  \
  X(int, BuildWithoutFaceLists, (), ())                                                                  \
  X(void, SetFaceListsMode, (int iMode), (iMode))                                                        \
  X(void, AddRemoveFace, (ZOVISpecObject_var iFace), (iFace))                                            \
  X(void, RemoveRemoveFace, (ZOVISpecObject_var iFace), (iFace))                                         \
  X(void, AddKeepFace, (ZOVISpecObject_var iFace), (iFace))                                              \
  X(void, RemoveKeepFace, (ZOVISpecObject_var iFace), (iFace))                                           \
  X(void, AddRemoveByAdjacentFaces, (ZOVISpecObject_var iFace, ZOVISpecObject_var iAdjacent), (iFace, iAdjacent)) \
  X(void, RemoveRemoveByAdjacentFaces, (ZOVISpecObject_var iFace, ZOVISpecObject_var iAdjacent), (iFace, iAdjacent)) \
  X(void, AddKeepByAdjacentFaces, (ZOVISpecObject_var iFace, ZOVISpecObject_var iAdjacent), (iFace, iAdjacent)) \
  X(void, RemoveKeepByAdjacentFaces, (ZOVISpecObject_var iFace, ZOVISpecObject_var iAdjacent), (iFace, iAdjacent))
#define ZOVITrim_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVITrim_OPS(X)
ZOVDeclareInterface(ZOVITrim, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVITrim_OPS, "")

// The trim's preview for the interactive command: the face operations of ZOVITrim, then the preview
// body (the trim operator's last result, held) and its computation.
#define ZOVIPrtTrimPreviewManagement_OPS(X)                                                    \
  ZOVITrim_OPS(X)                                                                              \
  X(ZOVBody*, GetPreviewBody, (), ())                                                          \
  X(void, SetPreviewBody, (ZOVBody * iBody), (iBody))                                          \
  X(int, ComputePreview, (), ())
#define ZOVIPrtTrimPreviewManagement_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtTrimPreviewManagement_OPS(X)
ZOVDeclareInterface(ZOVIPrtTrimPreviewManagement, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtTrimPreviewManagement_OPS, "")

// The trim's clean-up of its face selections: the faces found on neither operand are taken out,
// appended to the lists of the removing and the keeping side; E_FAIL when one was taken out.
#define ZOVIPrtTrim_OPS(X)                                                                          \
  X(HRESULT, PurgeFaceLists, (ZOVListValZOVISpecObject_var & ioRemoved, ZOVListValZOVISpecObject_var & ioKept), \
    (ioRemoved, ioKept))
#define ZOVIPrtTrim_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtTrim_OPS(X)
ZOVDeclareInterface(ZOVIPrtTrim, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtTrim_OPS, "")

#endif
