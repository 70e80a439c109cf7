#ifndef ZOVMfBRepReroute_h
#define ZOVMfBRepReroute_h
// What a change of a feature's result does to the B-rep references that select it, and where
// their cells stand on another feature's result.
#include <string>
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
  // The same for the cells a decoded access designates now.
  static HRESULT GetCorrespondingAccesses(ZOVIBRepAccess* iAccess, ZOVBaseUnknown* iFeature, int iMode,
                                          std::vector<ZOVIBRepAccess_var>& ioAccesses);
  // Lets the references selecting a cell of the feature's result find their cell again by its place
  // once that result changes (copies rebuilt otherwise, a road changed): the cell each reference
  // selects now is kept (a reference of several cells or of none is left alone); a later decoding of
  // the reference that finds nothing by its name takes the one cell of the feature's result standing
  // where the kept one stood (same box and measure within the part's tolerance) and the reference is
  // renamed after it. Another call for the same reference keeps its cell anew. E_FAIL for a null
  // feature.
  static HRESULT AllowGeomRerouteOnFeatureBrepImpactedByFeature(ZOVISpecObject* iFeature);
  // The decoding's side: the name (in the result report of iFeature) of the one cell of iFeature's
  // result standing where the reference's kept cell stood; the kept cell is given up either way.
  // False when nothing was kept for the reference or no single cell stands there.
  static bool RerouteName(ZOVBaseUnknown* iReference, ZOVBaseUnknown* iFeature, std::string& oName);
};

#endif
