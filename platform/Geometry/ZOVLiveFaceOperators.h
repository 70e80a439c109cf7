#ifndef ZOVLiveFaceOperators_h
#define ZOVLiveFaceOperators_h
// Operators a face removal asks of the modeller:
// - the edge propagation of one start edge, whose result is a body of the edges reached (options:
//   the first is accepted as given, the second the propagation type of ZOVTopPropagation.h, 0 the
//   start edge alone, 1 along tangency);
// - the selection of live faces: the faces reached from start faces through smooth edges
//   (propagation mode ZOVGMKorvaneSelectFaceTangentPropagation), kept when the second body, when
//   given, holds them too; its result is a face list, not a body.
// Run throws ZOVTopOpInError NullInput without a body, or without a start cell of the body.
#include "ZOVTopPropagation.h"

enum ZOVGMKorvaneSelectFacePropagateMode { ZOVGMKorvaneSelectFaceTangentPropagation = 30 };

class ZOV_EXPORT ZOVTopEdgePropagation : public ZOVTopOperator {
 public:
  ZOVTopEdgePropagation(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVEdge* iEdge);
  ~ZOVTopEdgePropagation() override;
  // Option 1 or 2 (others are ignored).
  void SetOption(int iIndex, int iValue);
  int GetOption(int iIndex) const { return iIndex == 1 ? _first : iIndex == 2 ? _type : 0; }

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  ZOVCell_var _edge;
  int _first = 0, _type = 0;
};

// Null when the factory, the body or the edge is missing.
ZOV_EXPORT ZOVTopEdgePropagation* ZOVCreateTopEdgePropagation(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                              ZOVBody* iBody, ZOVEdge* iEdge);

class ZOV_EXPORT ZOVGMKorvaneSelectFaceOpe : public ZOVTopOperator {
 public:
  ZOVGMKorvaneSelectFaceOpe(ZOVTopData* iTopData, ZOVBody* iFirst, ZOVBody* iSecond,
                            ZOVGMKorvaneSelectFacePropagateMode iMode, const ZOVListPtrZOVCell& iFaces);
  ~ZOVGMKorvaneSelectFaceOpe() override;
  // The faces of the last run, appended (cells of the first body, no reference added).
  void GetFaceListResult(ZOVListPtrZOVCell& oFaces) const;
  using ZOVTopOperator::GetResult;

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _first, _second;
  ZOVGMKorvaneSelectFacePropagateMode _mode;
  ZOVListVal<ZOVCell_var> _start;
  ZOVListPtrZOVCell _faces;
};

// Null without a first body.
ZOV_EXPORT ZOVGMKorvaneSelectFaceOpe* ZOVCreateLiveSelectFaceOpe(ZOVTopData* iTopData, ZOVBody* iFirst, ZOVBody* iSecond,
                                                                ZOVGMKorvaneSelectFacePropagateMode iMode,
                                                                const ZOVListPtrZOVCell& iFaces);

#endif
