#ifndef ZOVTopCreateDomains_h
#define ZOVTopCreateDomains_h
// Domains of a body from loose cells (cells of other bodies): the faces given gathered into shells,
// faces that share edges in one shell, then the edges given grouped into wires, one wire per set of
// edges connected through their vertices, in the order of their first edge. The result body holds the
// same cells (so their tags and names follow them); vertices given are ignored. The journal gets no
// item. Run throws ZOVTopOpInError NullInput without any face or edge.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopCreateDomains : public ZOVTopOperator {
 public:
  ZOVTopCreateDomains(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iCells);
  ~ZOVTopCreateDomains() override;
  // The number of domains (shells and wires) of the result (0 before a run).
  int GetNbDomains() const { return _domains; }

 protected:
  void RunOperator() override;

 private:
  ZOVListPtrZOVCell _cells;
  int _domains = 0;
};

// Null without factory.
ZOV_EXPORT ZOVTopCreateDomains* ZOVCreateTopCreateDomains(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                          const ZOVListPtrZOVCell& iCells);
// The same creator under the name the part library's services call it by.
inline ZOVTopCreateDomains* ZOVVebbCreateTopCreateDomains(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                          const ZOVListPtrZOVCell& iCells) {
  return ZOVCreateTopCreateDomains(iFactory, iTopData, iCells);
}

#endif
