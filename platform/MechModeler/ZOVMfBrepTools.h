#ifndef ZOVMfBrepTools_h
#define ZOVMfBrepTools_h
// Searches on the named result of a feature, through its B-rep scope (ZOVBrpScope.h).
#include <vector>

#include "ZOVBrpGraph.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVSpecTypes.h"

// Versions of the intersection-edge face search: the one search there is, for edges made before
// searches were versioned.
enum ZOVMfIntersectionEdgeVersion { MfIE_NonEncoreVersionnee = 0 };

class ZOV_EXPORT ZOVMfBrepTools {
 public:
  // The faces of the scope's result named after iFeature (its number, ZOVMfGetDiezele; a body's faces
  // are named after the features it holds, and so are an operand body's) that the
  // resolve mode selects against the operands' numbers: 1 and 2 (the meeting line) those bounding an
  // edge between a face named after a first number and one named after a second; 3 and 10 (the
  // meeting faces) those touching, along an edge or at a vertex, a face named after another number of
  // either list; 4 every face named after it. Any other mode selects as 1. Each face found is appended
  // to oFound as the scope's node of it (faces without a node are left out). The operand lists are
  // read beside their numbers: a body operand adds the numbers of the features it holds. Faces are
  // named after the one feature that made them, with no role and no naming version, so the operand
  // kind, the version and the two flags select nothing, and oOther (faces of the other side) is left
  // empty. E_FAIL without scope, a feature without number, or without first (modes 1, 2) or second
  // numbers.
  static HRESULT GetFacesFromFtr(ZOVBrpScope* iScope, const ZOVISpecObject_var& iFeature,
                                 const ZOVListValZOVISpecObject_var& iFirst, const ZOVListValZOVISpecObject_var& iSecond,
                                 const ZOVRawCollint& iFirstNumbers, const ZOVRawCollint& iSecondNumbers, ZOVMfResolutionMode iMode,
                                 int iOperandKind, std::vector<ZOVBrpObject>& oFound, std::vector<ZOVBrpObject>& oOther,
                                 int iVersion, int iFlag1, int iFlag2);
};

#endif
