#ifndef ZOVMfBRepReroute_h
#define ZOVMfBRepReroute_h
// What a change of a feature's result does to the B-rep references that select it, and where
// their cells stand on another feature's result.
#include <vector>

#include "ZOVIMfBRep.h"

class ZOV_EXPORT ZOVMfBRepReroute {
 public:
  // The B-rep references selecting a cell of the feature's result, appended once each.
  static HRESULT BRepListAnalyseImpact(ZOVISpecObject* iFeature, ZOVListValZOVISpecObject_var& ioBReps);
  // The accesses of the cells of iFeature's current result that stand where the reference's cells
  // stand now (iMode 2: same place, same size, within the part's length tolerance), appended. E_FAIL
  // for another mode, a reference that decodes to nothing or a feature without named result.
  static HRESULT GetCorrespondingAccesses(ZOVIMfBRep* iReference, ZOVBaseUnknown* iFeature, int iMode,
                                          std::vector<ZOVIBRepAccess_var>& ioAccesses);
};

#endif
