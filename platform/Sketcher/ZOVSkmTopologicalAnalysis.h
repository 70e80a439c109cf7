#ifndef ZOVSkmTopologicalAnalysis_h
#define ZOVSkmTopologicalAnalysis_h
// Topological analysis of a sketch: its elements grouped into domains as the sketch's result
// groups them (curves connected by their end points within the tolerance, isolated points).
//
//   ZOVSkmTopologicalAnalysis analysis(sketch, 1, 0);
//   for (int d = 1; d <= analysis.GetNbDomains(); ++d) { analysis.GetDomainElements(d, indexes); ... }
//
// Analysis mode 1 looks at standard geometry only (what the result is made of), 0 at construction
// geometry too. Result mode 0 gives curve domains then point domains, 1 curve domains only.
// Elements are numbered from 1 in the sketch's order; the analysis is made once, at construction.
#include <vector>

#include "ZOVI2DWFGeometry.h"

class ZOV_EXPORT ZOVSkmTopologicalAnalysis {
 public:
  ZOVSkmTopologicalAnalysis(const ZOVISketch_var& iSketch, int iAnalysisMode = 1, int iResultMode = 0);
  ~ZOVSkmTopologicalAnalysis();
  ZOVSkmTopologicalAnalysis(const ZOVSkmTopologicalAnalysis&) = delete;
  ZOVSkmTopologicalAnalysis& operator=(const ZOVSkmTopologicalAnalysis&) = delete;

  // S_OK when the sketch could be analysed, E_FAIL for an empty sketch handle.
  HRESULT GetStatus() const { return _status; }
  int GetNbElements() const;
  int GetNbDomains() const;
  // Appends the indexes of the elements of a domain (1 to GetNbDomains), in chain order for a
  // chain of curves. E_INVALIDARG outside.
  HRESULT GetDomainElements(int iDomain, ZOVRawCollint& ioIndexes) const;
  // 1 for a closed chain of curves.
  int IsDomainClosed(int iDomain) const;
  // 1 for a domain of one isolated point.
  int IsPointDomain(int iDomain) const;
  // Appends the geometry of an element (1 to GetNbElements). E_INVALIDARG outside.
  HRESULT GetElementGeometry(int iElement, ZOVListValZOVI2DWFGeometry_var& ioGeometry) const;

 private:
  struct Domain {
    std::vector<int> elements;
    bool closed = false;
    bool point = false;
  };
  HRESULT _status = E_FAIL;
  ZOVListValZOVI2DWFGeometry_var _elements;
  std::vector<Domain> _domains;
};

#endif
