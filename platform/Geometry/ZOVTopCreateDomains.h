#ifndef ZOVTopCreateDomains_h
#define ZOVTopCreateDomains_h
// Domains of a body from loose cells: the edges given (cells of another body) grouped into wires,
// one wire per set of edges connected through their vertices, in the order of their first edge. The
// result body holds the same edges (so their tags and names follow them); vertices and faces given
// are ignored. The journal gets no item. Run throws ZOVTopOpInError NullInput without any edge.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopCreateDomains : public ZOVTopOperator {
 public:
  ZOVTopCreateDomains(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iCells);
  ~ZOVTopCreateDomains() override;
  // The number of wires of the result (0 before a run).
  int GetNbDomains() const { return _domains; }

 protected:
  void RunOperator() override;

 private:
  ZOVListPtrZOVCell _cells;
  int _domains = 0;
};

#endif
