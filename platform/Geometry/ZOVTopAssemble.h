#ifndef ZOVTopAssemble_h
#define ZOVTopAssemble_h
// Operators that gather or rebuild topology without changing geometry.
//   ZOVTopAssemble  one body holding the domains of several bodies; the cells are shared (same tags),
//                   so the journal gets no item.
//   ZOVTopCopy      a copy of a body: by default a new body sharing the input's cells (same tags, no
//                   item); with SetDuplicationMode(1) new cells, each created (21, ZOVRoxInfoCopy) from
//                   the cell it copies.
//   ZOVTopWire      a wire body from curves (each within its limits), their ends joined within the
//                   length tolerance; curves that do not connect make further wires.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopAssemble : public ZOVTopOperator {
 public:
  ZOVTopAssemble(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVBody& iBodies);

 protected:
  void RunOperator() override;

 private:
  ZOVListValZOVBody_var _bodies;
};

class ZOV_EXPORT ZOVTopCopy : public ZOVTopOperator {
 public:
  ZOVTopCopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  void SetDuplicationMode(int iMode) { _duplicate = iMode != 0; }

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  bool _duplicate = false;
};

class ZOV_EXPORT ZOVTopWire : public ZOVTopOperator {
 public:
  ZOVTopWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCurve& iCurves);

 protected:
  void RunOperator() override;

 private:
  ZOVListVal<ZOVCurve_var> _curves;
};

// Null when the factory is missing or nothing is given.
ZOV_EXPORT ZOVTopAssemble* ZOVCreateTopAssemble(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                const ZOVListPtrZOVBody& iBodies);
ZOV_EXPORT ZOVTopCopy* ZOVCreateTopCopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
ZOV_EXPORT ZOVTopWire* ZOVCreateTopWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCurve& iCurves);
// Merges bodies into one (as the assembly does) and writes it to oBody; E_FAIL when nothing was made.
ZOV_EXPORT HRESULT ZOVTopMergeBodies(ZOVGeoFactory* iFactory, const ZOVListPtrZOVBody& iBodies, ZOVBody*& oBody,
                                     int iFlag, ZOVTopData* iTopData);

#endif
