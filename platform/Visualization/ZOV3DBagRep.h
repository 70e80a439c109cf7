#ifndef ZOV3DBagRep_h
#define ZOV3DBagRep_h
// A bag of 3D representations drawn over the part. This host draws nothing: the bag records, for
// each edge added, its length and centre with its graphic attributes, and the bag's own attributes.
#include <vector>

#include "ZOVGraphicAttributeSet.h"
#include "ZOVMathPoint.h"

class ZOVEdge;

class ZOV_EXPORT ZOV3DBagRep {
 public:
  struct EdgeRep {
    double length = 0.0;
    ZOVMathPoint centre;
    ZOVGraphicAttributeSet attributes;
  };

  virtual ~ZOV3DBagRep();
  // Records the edge as it is now (the edge may be removed afterwards); 0, E_FAIL without edge.
  HRESULT AddEdge(const ZOVEdge* iEdge, const ZOVGraphicAttributeSet& iAttributes);
  const std::vector<EdgeRep>& GetEdges() const { return _edges; }
  void SetGraphicAttributeSet(const ZOVGraphicAttributeSet& iSet) { _attributes = iSet; }
  ZOVGraphicAttributeSet GetGraphicAttributeSet() const { return _attributes; }

 private:
  std::vector<EdgeRep> _edges;
  ZOVGraphicAttributeSet _attributes;
};

#endif
