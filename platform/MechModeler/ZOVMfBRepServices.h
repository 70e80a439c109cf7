#ifndef ZOVMfBRepServices_h
#define ZOVMfBRepServices_h
// Topology services on named results, for the commands that select faces and edges of a feature's
// result (drafts, fillets): the cells of an input, the faces a feature generated from a cell of an
// input, the faces under a naming key, the edges between two sets of faces. The queries of one access
// or reference (elementary accesses, boundary cells, edges, edge validity) are operations of
// ZOVIBRepAccess, ZOVIREdge and ZOVIMfBRep; those of a feature's result of ZOVIMfGeometryAccess.
//
// Every access handed out is a ZOVIBRepAccess (ZOVIMfBRep.h) decoded in the feature's current
// result, held as a ZOVBaseUnknown_var; featurize it (ZOVIFeaturize) to make a reference. Names are
// flat strings per cell (ZOVMfProcReport.h): an access designates every cell carrying its name.
#include <string>

#include "ZOVBRepDecode.h"
#include "ZOVIMfBrepContainer.h"
#include "ZOVISpecAttrAccess.h"

// The cells of highest dimension of an input's geometry (a body, a cell: itself, or a spec object:
// the cells of its bodies, in their order), appended with one reference each. E_INVALIDARG for null,
// E_FAIL when it has none.
ZOV_EXPORT HRESULT ZOVMfGetElementCells(ZOVBaseUnknown* iElement, ZOVListPtrZOVCell& ioCells);

// The B-rep check of a reference against a feature: 1 when the reference (ZOVIMfBRep) finds cells in
// the result of a feature the feature is made from otherwise than through the reference (its
// parents, ZOVIParentChildrenList; a body as the feature it designates), 0 otherwise and for a null
// or non-reference argument.
ZOV_EXPORT int ZOVMfCheckBRep(ZOVBaseUnknown* iBRep, ZOVBaseUnknown* iFeature);

// The name a cell of an input carries where a feature's report meets it (without key): the input's own
// name of the cell when the input is a named feature, else its position in the input's bodies
// ("#N/E3"). Empty when the cell is not a cell of the input.
ZOV_EXPORT ZOVUnicodeString ZOVMfGetInputCellName(ZOVBaseUnknown* iInput, ZOVCell* iCell);

// The cells of the feature's current result, one dimension above the input's cell, made from that cell
// of the input (a name of theirs has "<key>:<cell's name>" or the cell's name as a construction
// argument), each decoded once, in the result's order; appended. Throws ZOVReportInternalError as
// ZOVBRepDecode does when the feature has no named result; E_INVALIDARG for a null argument.
ZOV_EXPORT HRESULT ZOVGetGeneratedBReps(ZOVBaseUnknown* iFeature, ZOVBaseUnknown* iInput, ZOVCell* iCell,
                                        ZOVListValZOVBaseUnknown_var& ioAccesses);

// The cells an element stands for when it is not itself a feature with a result: a role that knows
// such elements (the sketcher: a sketch's 2D element, the edges of its sketch's result that come from
// it) answers with the body holding them and appends them with one reference each; false when it does
// not know the element. One resolver; a new one replaces the old.
typedef bool (*ZOVMfElementCellsResolver)(ZOVBaseUnknown* iElement, ZOVBody*& oBody, ZOVListPtrZOVCell& ioCells);
ZOV_EXPORT void ZOVMfSetElementCellsResolver(ZOVMfElementCellsResolver iResolver);

// The faces of the feature's current result named under a key: with an input, those generated from any
// cell of the input under that key (an element the resolver knows: from its cells in the body that was
// an input of the feature's report); without, those of the key's limiting object ("<key>:..."). The
// caps that the feature's own operator made stand for its limits when no limiting object was given:
// MfKeyTop (MfKeyTopGeometry) also designates its end caps ("#F:End(...)"), MfKeyBottom
// (MfKeyBottomGeometry) its start caps, MfKeyExtrudedFrom the faces it swept from its profile
// ("#F:Lateral(ExtrudedFrom:...)"). Each face decoded once; appended. Throws as
// ZOVGetGeneratedBReps.
ZOV_EXPORT HRESULT ZOVMfGetBRepsFromKey(ZOVBaseUnknown* iFeature, const char* iKey, ZOVBaseUnknown* iInput,
                                        ZOVListValZOVBaseUnknown_var& ioAccesses);

// The edges of the current result between a face of the first accesses and another face of the second,
// decoded in the geometrical element's result (null: the first access's feature), each once; appended.
ZOV_EXPORT HRESULT ZOVBRepDecode(const ZOVListValZOVBaseUnknown_var& iFirst, const ZOVListValZOVBaseUnknown_var& iSecond,
                                 ZOVBaseUnknown* iGeometricalElement, ZOVListValZOVBaseUnknown_var& ioAccesses);
// The faces of a geometrical element's current result named under a key (ZOVMfGetBRepsFromKey without
// input); appended. Throws as ZOVGetGeneratedBReps.
ZOV_EXPORT HRESULT ZOVBRepDecode(ZOVBaseUnknown* iGeometricalElement, const char* iKey,
                                 ZOVListValZOVBaseUnknown_var& ioAccesses);

// 1 when two accesses or references designate the same cells: the same feature and names designating
// each other.
ZOV_EXPORT int ZOVMfIsSameBRep(ZOVBaseUnknown* iFirst, ZOVBaseUnknown* iSecond);
// What ZOVMfIsSameBRep compares of an access or reference: the feature it selects in (borrowed), the
// cells' dimension and its name's identity split into core and suffix (ZOVMfNaming::SplitIdentity).
// Two are the same when feature (not null), dimension and core agree and either suffix is empty or
// both are equal. False for an object that is neither.
class ZOVSpecObject;
struct ZOVMfBRepIdentity {
  ZOVSpecObject* feature = nullptr;
  int dimension = -1;
  std::string core, suffix;
};
ZOV_EXPORT bool ZOVMfGetBRepIdentity(ZOVBaseUnknown* iObject, ZOVMfBRepIdentity& oIdentity);

class ZOV_EXPORT ZOVMfBRepServices {
 public:
  // The master feature of an object, of type 1: the object or its nearest father that is a
  // mechanical feature of the tree (a sub-feature gives the feature holding it), the master of a
  // slave. Null for a null object, another type, or none found.
  static ZOVISpecObject_var GetMasterFeature(const ZOVISpecObject_var& iObject, int iMasterType);
  // The object's tag (ZOVMfGetDiezele).
  static int GetDiezele(ZOVBaseUnknown* iObject);
  // The B-rep references that a change of the feature impacts: those pointing at it whose
  // selected feature's named result is the feature's, each once, in the order they point at it;
  // appended. E_INVALIDARG for a null access.
  static HRESULT BRepAnalyseImpact(ZOVISpecAttrAccess* iFeature, ZOVListValZOVISpecObject_var& ioImpacted);
  // The B-rep container of the feature's document (where its naming graph lives), or null.
  static ZOVIMfBrepContainer_var GetBRepContainer(const ZOVISpecObject_var& iFeature);
  // The accesses of the container's document let go of the selection objects featurizing them made
  // (ZOVIFeaturize::GetBRepFeature answers null afterwards; the objects stay with whoever holds them).
  // Accesses of another document are left alone. E_INVALIDARG for a null container.
  static HRESULT RazAllImpactedSelObjects(const ZOVIMfBrepContainer_var& iContainer,
                                          const ZOVListPtrZOVIBRepAccess& iAccesses);
  // Closes the B-rep bookkeeping of a feature's build before its result is stored (mode 0). This
  // modeller decodes references on demand from the stored report, so nothing is left pending:
  // 0, E_INVALIDARG without feature or for another mode.
  static HRESULT Completed(const ZOVISpecObject_var& iFeature, int iMode);
};

#endif
