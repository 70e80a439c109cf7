#ifndef ZOVTopAssemble_h
#define ZOVTopAssemble_h
// Operators that gather or rebuild topology without changing geometry.
//   ZOVTopAssemble  one body holding the domains of several bodies; the cells are shared (same tags),
//                   so the journal gets no item.
//   ZOVTopCopy      a copy of a body: by default a new body sharing the input's cells (same tags, no
//                   item); with SetDuplicationMode(1) new cells, each created (21, ZOVRoxInfoCopy) from
//                   the cell it copies.
//   ZOVTopWire      a wire body from curves, their ends joined within the length tolerance; curves
//                   that do not connect make further wires. Each curve runs within its own limits, or
//                   within the limits given for it, and with the orientation given for it (-1 runs it
//                   backwards); an edge is created (ZOVRoxInfoCreate) from its curve.
//   ZOVTopOldWire   the wire operator of older data: ends joined only where they meet within the
//                   modeller's resolution, unless SetTolerantJunction asks for the length tolerance.
#include <vector>

#include "ZOVGeoParams.h"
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
  // iNbCurves curves; iLimits and iOrientations, when given, hold one entry per curve.
  ZOVTopWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, int iNbCurves, ZOVCurve* const* iCurves,
             const ZOVCrvLimits* iLimits, const short* iOrientations);

 protected:
  void RunOperator() override;
  // The distance within which two ends are one vertex.
  virtual double JunctionTolerance();

 private:
  struct Piece {
    ZOVCurve_var curve;
    bool limited = false;
    ZOVCrvLimits limits;
    short orientation = 1;
  };
  std::vector<Piece> _pieces;
};

class ZOV_EXPORT ZOVTopOldWire : public ZOVTopWire {
 public:
  ZOVTopOldWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, int iNbCurves, ZOVCurve* const* iCurves,
                const ZOVCrvLimits* iLimits, const short* iOrientations);
  // Ends joined within the factory's length tolerance, as the current wire operator joins them.
  void SetTolerantJunction() { _tolerant = true; }

 protected:
  double JunctionTolerance() override;

 private:
  bool _tolerant = false;
};

// Null when the factory is missing or nothing is given.
ZOV_EXPORT ZOVTopAssemble* ZOVCreateTopAssemble(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                const ZOVListPtrZOVBody& iBodies);
ZOV_EXPORT ZOVTopCopy* ZOVCreateTopCopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
ZOV_EXPORT ZOVTopWire* ZOVCreateTopWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCurve& iCurves);
// Null without factory, curves or count; null limits keep each curve's own, null orientations run
// every curve forwards.
ZOV_EXPORT ZOVTopWire* ZOVCreateTopWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, int iNbCurves,
                                        ZOVCurve* const* iCurves, const ZOVCrvLimits* iLimits,
                                        const short* iOrientations);
// The same wire operator, as the split's turned-body analysis makes its axis wire.
ZOV_EXPORT ZOVTopWire* ZOVVebbCreateTopWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, int iNbCurves,
                                            ZOVCurve* const* iCurves, const ZOVCrvLimits* iLimits = nullptr,
                                            const short* iOrientations = nullptr);
ZOV_EXPORT ZOVTopOldWire* ZOVCreateTopOldWire(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, int iNbCurves,
                                              ZOVCurve* const* iCurves, const ZOVCrvLimits* iLimits,
                                              const short* iOrientations);
// Merges bodies into one (as the assembly does) and writes it to oBody; E_FAIL when nothing was made.
ZOV_EXPORT HRESULT ZOVTopMergeBodies(ZOVGeoFactory* iFactory, const ZOVListPtrZOVBody& iBodies, ZOVBody*& oBody,
                                     int iFlag, ZOVTopData* iTopData);

#endif
