#ifndef ZOV3DEdgeRep_h
#define ZOV3DEdgeRep_h
// The representation of an edge (ZOVI3DGeoVisu): the edge's length and centre, taken when it was
// built, so that the edge may go afterwards.
#include "ZOVMathPoint.h"
#include "ZOVRep.h"

class ZOVEdge;

class ZOV_EXPORT ZOV3DEdgeRep : public ZOVRep {
 public:
  explicit ZOV3DEdgeRep(const ZOVEdge& iEdge);
  ~ZOV3DEdgeRep() override;
  double GetLength() const { return _length; }
  const ZOVMathPoint& GetCentre() const { return _centre; }

 private:
  double _length = 0.0;
  ZOVMathPoint _centre;
};

#endif
