#ifndef ZOVIMfBRep_h
#define ZOVIMfBRep_h
// B-rep references: spec objects that select a face, an edge or a vertex of a feature's result by the
// name its procedural report gave the cell (ZOVIMfProcReport.h), so that they find the cell again
// after the feature, or a feature before it, is rebuilt.
//
// A reference keeps the feature it selects (attribute "Support", an input: the reference depends on
// it) and the selected cell's name ("CellName"). Decoding lists the cells of the current result that
// carry that name: a face split in two decodes to both pieces, a cell that no longer exists to none.
// The context of a decoding is the feature whose result is searched: empty for the selected feature
// itself, or a later feature of the same body (the cell as that feature's result holds it: a face a
// pocket went through is still found there, with its hole).
//
// Kinds (start-up types, all under "MfBRep"), each answering ZOVIMfBRepFeature, ZOVIMfBRep,
// ZOVIFeaturize and its own interface:
//   "MfRsur"  face of a result           ZOVIMfRsur
//   "MfFsur"  functional face            ZOVIMfFsur
//   "MfRedge" edge between two faces     ZOVIMfRedge
//   "MfBorderRedge" edge of one face     ZOVIMfBorderRedge and ZOVIMfRedge
//   "MfWireRedge"   edge of a wire       ZOVIMfWireRedge and ZOVIMfRedge
//   "MfFedge" functional edge            ZOVIMfFedge
//   "MfFvertex" vertex                   ZOVIMfFvertex
//   "MfBorderFvertex" vertex on a free border  ZOVIMfBorderFvertex and ZOVIMfFvertex
//   "MfWireFvertex"   vertex of a wire         ZOVIMfWireFvertex and ZOVIMfFvertex
//   "MfVolume"  volume of a result       ZOVIMfVolume
//
// Cells handed out carry one reference each, which the receiver releases (cell->Release()).
#include "ZOVISpecAttribute.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"
#include "ZOVIRSur.h"
#include "ZOVIGeometricalElement.h"

// The version of B-rep references from which a reference spanning several edges keeps them as one
// selection, and a point on an edge carries its edge and its ratio along that edge directly.
const double MFBRepVersion_Dun3 = 3.0;

// Start-up types of the references.
extern ZOV_EXPORT const char MfBRepType[];         // "MfBRep"
extern ZOV_EXPORT const char MfRsurType[];         // "MfRsur"
extern ZOV_EXPORT const char MfFsurType[];         // "MfFsur"
extern ZOV_EXPORT const char MfRedgeType[];        // "MfRedge"
extern ZOV_EXPORT const char MfBorderRedgeType[];  // "MfBorderRedge"
extern ZOV_EXPORT const char MfWireRedgeType[];    // "MfWireRedge"
extern ZOV_EXPORT const char MfFedgeType[];        // "MfFedge"
extern ZOV_EXPORT const char MfFvertexType[];      // "MfFvertex"
extern ZOV_EXPORT const char MfBorderFvertexType[];  // "MfBorderFvertex"
extern ZOV_EXPORT const char MfWireFvertexType[];    // "MfWireFvertex"
extern ZOV_EXPORT const char MfVolumeType[];       // "MfVolume"

// Kind codes (GetBRepKind).
enum ZOVMfBRepKind {
  MfBRepKindNone = 0,
  MfBRepKindRsur = 1,
  MfBRepKindFsur = 2,
  MfBRepKindRedge = 3,
  MfBRepKindBorderRedge = 4,
  MfBRepKindWireRedge = 5,
  MfBRepKindFedge = 6,
  MfBRepKindFvertex = 7,
  MfBRepKindVolume = 8,
  MfBRepKindBorderFvertex = 9,
  MfBRepKindWireFvertex = 10
};

// Decoding status (GetStatus).
enum ZOVMfBRepStatus {
  MfBRepValid = 0,      // at least one cell carries the name
  MfBRepBroken = 1,     // no cell of the result carries the name any more
  MfBRepNoResult = 2,   // the feature (or the context) has no result body
  MfBRepNoFeature = 3,  // the reference selects no feature
  MfBRepNotNamed = 4    // the result was stored without a procedural report
};

// Every B-rep reference.
#define ZOVIMfBRepFeature_OPS(X)                                                                        \
  /* The feature whose result the reference selects (empty when none). */                               \
  X(ZOVISpecObject_var, GetSelectingFeature, (), ())                                                    \
  /* Cells in a context (see above): a new list the caller deletes; throws ZOVReportInternalError     \
     (the status's key: "MfBRepBroken", "MfBRepNoResult", ...) when nothing is found. */                \
  X(ZOVListPtrZOVCell*, GetCells, (const ZOVISpecObject_var& iContext), (iContext))                     \
  /* 1 when both select the same cell of the same feature (names designating each other). */           \
  X(int, IsSameAs, (ZOVBaseUnknown * iOther), (iOther))
#define ZOVIMfBRepFeature_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfBRepFeature_OPS(X)
ZOVDeclareInterface(ZOVIMfBRepFeature, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfBRepFeature_OPS, "")

#define ZOVIMfBRep_OPS(X)                                                                               \
  /* Name of the selected cell. */                                                                      \
  X(ZOVUnicodeString, GetCellName, (), ())                                                              \
  /* Dimension of the selected cells: 3 volume, 2 face, 1 edge, 0 vertex. */                          \
  X(int, GetDimension, (), ())                                                                          \
  X(int, GetBRepKind, (), ())                                                                           \
  /* Cells by option, in the selected feature's result. Faces and vertices: their cells, whatever the  \
     option. Edges: the faces beside them, option 0 both sides, 1 the side where the edge runs along   \
     the face's boundary, 2 the other side. Volumes: the faces bounding them, in the order of their   \
     shells, whatever the option. Throws as GetCells does. */                                          \
  X(ZOVListPtrZOVCell*, GetCellsByOption, (int iOption), (iOption))                                            \
  /* Second listing: the cells in a context appended to the caller's list, without throwing; S_OK, or \
     E_FAIL with nothing appended. */                                                                   \
  X(HRESULT, ListCells, (const ZOVISpecObject_var& iContext, ZOVListPtrZOVCell& ioCells), (iContext, ioCells)) \
  /* The body searched in that context (no reference added: held by the result), or null. */           \
  X(ZOVBody*, GetBRepBody, (const ZOVISpecObject_var& iContext), (iContext))                                \
  /* Decoding status in that context (ZOVMfBRepStatus); never throws. */                                \
  X(int, GetStatus, (const ZOVISpecObject_var& iContext), (iContext))                                   \
  /* 1 when the status is MfBRepValid. */                                                               \
  X(int, IsValid, (const ZOVISpecObject_var& iContext), (iContext))                                     \
  /* Selects another cell: the feature (or its result object) and the cell's name. */                   \
  X(HRESULT, SetSelection, (ZOVBaseUnknown * iFeature, const ZOVUnicodeString& iCellName), (iFeature, iCellName)) \
  /* The version the reference was made at: MFBRepVersion_Dun3 for new references, 0 for references    \
     stored before versions were recorded; E_FAIL without attribute access. */                         \
  X(HRESULT, GetVersion, (double& oVersion), (oVersion))                                                \
  X(HRESULT, SetVersion, (double iVersion), (iVersion))                                                 \
  /* 1 when the other (a reference or a decoded access) designates the same cells (ZOVMfIsSameBRep). */  \
  X(int, IsSameBRep, (ZOVBaseUnknown * iOther), (iOther))                                               \
  /* The cells in a context as decoded accesses (ZOVIBRepAccess) of the context's result (the           \
     selecting feature's for an empty context), one per name, appended: E_FAIL when none decodes. */    \
  X(HRESULT, GetBRepAccesses, (const ZOVISpecObject_var& iContext, ZOVListValZOVBaseUnknown_var& ioAccesses), \
    (iContext, ioAccesses))                                                                             \
  /* The input attribute of the feature holding the reference (its result-in on the current context): \
     without a context of its own the reference decodes in the feature that attribute holds, else in \
     its selecting feature. Kept by the owner and the attribute's name; null unsets it. E_FAIL without \
     attribute access or for an attribute of no owner. */                                            \
  X(HRESULT, SetInputAttribute, (const ZOVISpecAttribute_var& iAttribute), (iAttribute))               \
  X(ZOVISpecAttribute_var, GetInputAttribute, (), ())
#define ZOVIMfBRep_ALLOPS(X) ZOVIMfBRepFeature_ALLOPS(X) ZOVIMfBRep_OPS(X)
ZOVDeclareInterface(ZOVIMfBRep, ZOVIMfBRepFeature, ZOVIMfBRepFeature_ALLOPS, ZOVIMfBRep_OPS, "")

// Face references: the faces in a context, appended (one reference each); E_FAIL when broken.
// A face of a result: its faces in a context; and the same faces as decoded accesses answering
// ZOVIRSur (in the context's result, the selecting feature's for an empty context), appended in
// order with a reference each: E_FAIL when none decodes.
#define ZOVIMfRsur_OPS(X)                                                                              \
  X(HRESULT, GetFaces, (const ZOVISpecObject_var& iContext, ZOVListPtrZOVFace& ioFaces), (iContext, ioFaces)) \
  X(HRESULT, ListRSurs, (const ZOVISpecObject_var& iContext, ZOVListPtrZOVIRSur& ioRSurs), (iContext, ioRSurs))
#define ZOVIMfRsur_ALLOPS(X) ZOVIMfBRep_ALLOPS(X) ZOVIMfRsur_OPS(X)
ZOVDeclareInterface(ZOVIMfRsur, ZOVIMfBRep, ZOVIMfBRep_ALLOPS, ZOVIMfRsur_OPS, "")

#define ZOVIMfFsur_OPS(X) \
  X(HRESULT, GetFaces, (const ZOVISpecObject_var& iContext, ZOVListPtrZOVFace& ioFaces), (iContext, ioFaces))
#define ZOVIMfFsur_ALLOPS(X) ZOVIMfBRep_ALLOPS(X) ZOVIMfFsur_OPS(X)
ZOVDeclareInterface(ZOVIMfFsur, ZOVIMfBRep, ZOVIMfBRep_ALLOPS, ZOVIMfFsur_OPS, "")

// Edge references: the edges in a context, appended (one reference each), with the orientation of
// each in the boundary of its first face (1 along, -1 against; 1 for an edge of no face) when a list
// is given; E_FAIL when broken.
#define ZOVIMfEdgeOps(X)                                                                               \
  X(HRESULT, GetEdges, (const ZOVISpecObject_var& iContext, ZOVListPtrZOVEdge& ioEdges, ZOVRawCollint* ioOrientations), \
    (iContext, ioEdges, ioOrientations))
// An edge reference also tells whether the edges it designates are sharp: 1 when each of them lies
// between exactly two faces meeting at an angle (above half a degree somewhere along it), 0 when one
// does not, -1 when it designates no edge. The edges are those of the element's result, or of the
// selecting feature's for an empty element.
#define ZOVIMfRedge_OPS(X) \
  ZOVIMfEdgeOps(X) X(int, IsSharp, (const ZOVIGeometricalElement_var& iElement), (iElement))
#define ZOVIMfRedge_ALLOPS(X) ZOVIMfBRep_ALLOPS(X) ZOVIMfRedge_OPS(X)
ZOVDeclareInterface(ZOVIMfRedge, ZOVIMfBRep, ZOVIMfBRep_ALLOPS, ZOVIMfRedge_OPS, "")

#define ZOVIMfFedge_OPS(X) ZOVIMfEdgeOps(X)
#define ZOVIMfFedge_ALLOPS(X) ZOVIMfBRep_ALLOPS(X) ZOVIMfFedge_OPS(X)
ZOVDeclareInterface(ZOVIMfFedge, ZOVIMfBRep, ZOVIMfBRep_ALLOPS, ZOVIMfFedge_OPS, "")

// An edge bounding one face only (the border of a surface): its face in a context, or null (no
// reference added).
#define ZOVIMfBorderRedge_OPS(X) X(ZOVFace*, GetBorderedFace, (const ZOVISpecObject_var& iContext), (iContext))
#define ZOVIMfBorderRedge_ALLOPS(X) ZOVIMfRedge_ALLOPS(X) ZOVIMfBorderRedge_OPS(X)
ZOVDeclareInterface(ZOVIMfBorderRedge, ZOVIMfRedge, ZOVIMfRedge_ALLOPS, ZOVIMfBorderRedge_OPS, "")

// An edge of a wire (no face): the wire holding it in a context, or null (no reference added).
#define ZOVIMfWireRedge_OPS(X) X(ZOVWire*, GetWire, (const ZOVISpecObject_var& iContext), (iContext))
#define ZOVIMfWireRedge_ALLOPS(X) ZOVIMfRedge_ALLOPS(X) ZOVIMfWireRedge_OPS(X)
ZOVDeclareInterface(ZOVIMfWireRedge, ZOVIMfRedge, ZOVIMfRedge_ALLOPS, ZOVIMfWireRedge_OPS, "")

#define ZOVIMfFvertex_OPS(X)                                                                           \
  X(HRESULT, GetVertices, (const ZOVISpecObject_var& iContext, ZOVListPtrZOVVertex& ioVertices), (iContext, ioVertices))
#define ZOVIMfFvertex_ALLOPS(X) ZOVIMfBRep_ALLOPS(X) ZOVIMfFvertex_OPS(X)
ZOVDeclareInterface(ZOVIMfFvertex, ZOVIMfBRep, ZOVIMfBRep_ALLOPS, ZOVIMfFvertex_OPS, "")

// A volume of a result: its volumes in a context, appended (one reference each); E_FAIL when broken.
#define ZOVIMfVolume_OPS(X) \
  X(HRESULT, GetVolumes, (const ZOVISpecObject_var& iContext, ZOVListPtrZOVCell& ioVolumes), (iContext, ioVolumes))
#define ZOVIMfVolume_ALLOPS(X) ZOVIMfBRep_ALLOPS(X) ZOVIMfVolume_OPS(X)
ZOVDeclareInterface(ZOVIMfVolume, ZOVIMfBRep, ZOVIMfBRep_ALLOPS, ZOVIMfVolume_OPS, "")

// A decoded cell of a feature's result (ZOVBRepDecode), before it is made a reference (ZOVIFeaturize).
class ZOVIBRepAccess;
typedef ZOVListPtr<ZOVIBRepAccess> ZOVListPtrZOVIBRepAccess;

#define ZOVIBRepAccess_OPS(X)                                                                           \
  X(ZOVISpecObject_var, GetFeature, (), ())                                                             \
  X(ZOVUnicodeString, GetCellName, (), ())                                                              \
  X(int, GetDimension, (), ())                                                                          \
  /* The cells of the feature's current result carrying the name, appended (one reference each);      \
     E_FAIL when there is none any more. */                                                             \
  X(HRESULT, GetCells, (ZOVListPtrZOVCell & ioCells), (ioCells))                                      \
  /* The cells of another feature's current result (of the same dimension) that this one comes from  \
     or that come from it, by their names, as decoded accesses appended in that result's order:      \
     iThrough 0 the cells naming the same thing (kept or modified); 1 also those linked through the   \
     cells the journals made from others (copies, ...), at any depth. Returns how many. */          \
  X(int, GetRelatedAccesses, (const ZOVISpecObject_var& iFeature, int iThrough, ZOVListValZOVBaseUnknown_var& ioAccesses), \
    (iFeature, iThrough, ioAccesses))                                                                   \
  /* Its elementary accesses, one per name it stands for (names are flat: the access itself),          \
     appended with one reference each. */                                                               \
  X(HRESULT, GetElementaryAccesses, (ZOVListPtrZOVIBRepAccess & ioAccesses), (ioAccesses))            \
  /* The cells one dimension below its cells (a face: its edges), each once, appended with one         \
     reference each: option 0 in its feature's result; 1 as the current result of its body holds them   \
     (the feature that leaves its feature in the current context). Returns how many. */                \
  X(int, GetBoundaryCells, (int iOption, ZOVListPtrZOVCell & ioCells), (iOption, ioCells))           \
  /* Its edges as decoded accesses of its feature's result (an edge: itself; a face: the edges         \
     bounding it), each once, appended. Returns how many. */                                           \
  X(int, GetEdgeAccesses, (ZOVListValZOVBaseUnknown_var & ioEdges), (ioEdges))                        \
  /* 1 when this and the other access are edges sharing a cell now. */                                \
  X(int, MatchesEdge, (ZOVBaseUnknown * iOther), (iOther))                                            \
  /* The accesses of another feature's current result standing where its cells stand now (iMode 2:  \
     same place, same size), appended with one reference each (ZOVMfBRepReroute). */                 \
  X(HRESULT, GetCorrespondingAccesses,                                                                \
    (const ZOVISpecObject_var& iFeature, int iMode, ZOVListPtrZOVIBRepAccess& ioAccesses),              \
    (iFeature, iMode, ioAccesses))                                                                   \
  /* The feature's contributions to its cells: the names in their history (theirs and those they    \
     were made from, at any depth) that the feature, or a feature it holds, created or changed,      \
     appended once each. Returns how many. */                                                         \
  X(int, GetContributions, (const ZOVISpecObject_var& iFeature, ZOVListValZOVUnicodeString& ioNames), \
    (iFeature, ioNames))
#define ZOVIBRepAccess_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIBRepAccess_OPS(X)
ZOVDeclareInterface(ZOVIBRepAccess, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIBRepAccess_OPS, "")

#endif
