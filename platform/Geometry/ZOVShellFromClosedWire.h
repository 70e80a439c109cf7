#ifndef ZOVShellFromClosedWire_h
#define ZOVShellFromClosedWire_h
// Faces bounded by closed planar wires lying on a support plane. Wires are sorted by containment: a
// wire inside an odd number of others is a hole of the smallest one around it; disjoint wires give
// separate faces (each its own shell domain). Wires that cross themselves or each other are refused.
//
// Journal: every face is created (21, ZOVRoxInfoFace) from the edges of its loops; the edges and
// vertices are the wires' own (same tags).
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVShellFromClosedWire : public ZOVTopOperator {
 public:
  ZOVShellFromClosedWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVBody& iWires,
                         const ZOVListPtrZOVSurface& iSupports);
  // 1 when the last run found wires that cross themselves or each other (the run then threw
  // ZOVTopOpInError "TopOpInShellWireAutoCrossing_ERR_7003").
  int CheckAutoCrossing() const { return _crossing ? 1 : 0; }

 protected:
  void RunOperator() override;

 private:
  ZOVListValZOVBody_var _wires;
  ZOVListVal<ZOVSurface_var> _supports;
  bool _crossing = false;
};

// Single form (one wire body, one support) and list form; null when the factory or the wires are
// missing. A missing support is taken as the wires' own plane.
ZOV_EXPORT ZOVShellFromClosedWire* ZOVCreateShellFromClosedWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                ZOVBody* iWire, ZOVSurface* iSupport);
ZOV_EXPORT ZOVShellFromClosedWire* ZOVCreateShellFromClosedWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                const ZOVListPtrZOVBody& iWires,
                                                                const ZOVListPtrZOVSurface& iSupports);

#endif
