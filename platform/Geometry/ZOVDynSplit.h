#ifndef ZOVDynSplit_h
#define ZOVDynSplit_h
// A solid cut by a splitting body (a skin, or faces) into pieces, the pieces of one side kept: side 0
// keeps the material the splitter's normals point to, side 1 the other; the partition mode keeps
// every piece, each a solid of its own; a partition may be limited to chosen volumes of the body
// (the others are kept whole). The splitter is extended by the modeller only as far as it
// reaches: a piece is cut off only where the splitter crosses the solid from boundary to boundary.
// Journal: as ZOVDynBoolean (kept cells keep their tags, cut cells give 23/24 items, section cells
// 21 items from the cells they cross, cells of a dropped piece 26 items).
// Run throws ZOVTopOpInError NullInput without solid or splitter faces or for a chosen volume not of
// the body, and EmptyResult when the splitter leaves the solid (the chosen volumes) whole or no piece
// lies on the side kept.
#include <vector>

#include "ZOVGeometry.h"
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVDynSplit : public ZOVTopOperator {
 public:
  ZOVDynSplit(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSplitter, int iSide);
  ~ZOVDynSplit() override;
  // 1: every piece is kept (a partition); the side is not read.
  void SetPartitionMode(int iOn) { _partition = iOn != 0; }
  // Partition mode: the volumes (volume cells of the body) to divide; none given, every volume.
  void SetVolumes(const ZOVListPtrZOVCell& iVolumes);
  // Settings of the one-cell disconnection (a plane extension mode and a side to keep). Extension 2
  // on a splitter of one planar face cuts across the whole solid by that face's plane; any other
  // extension, and a side, are recorded as not honoured: the splitter is used as far as it reaches
  // and every piece is kept.
  void SetDisconnectSettings(int iExtension, int iSide);
  // The splitting object by its kind (each replaces the other): a body as it is, or a plane, which
  // cuts across the whole solid.
  void SetSplittingBody(ZOVBody* iBody);
  void SetSplittingPlane(ZOVPlane* iPlane);
  // The number of solids of the result.
  int GetPieceCount() const { return _pieces; }
  // Test hook: the next iRuns runs of any split throw ZOVTopObInError of the code (0 clears).
  static void SetTestFailures(int iRuns, const ZOVTopErrorCode& iCode = ZOVTopErrors::MixPolyExactInputs);
  // Runs of any split since the start (tests).
  static long GetRunCount();

 protected:
  void RunOperator() override;
  // For the operators that make their splitter or choose their side after construction.
  void SetSplitter(ZOVBody* iSplitter) { _splitter = iSplitter; }
  ZOVBody* GetSplitter() const { return _splitter.get(); }
  void SetSide(int iSide) { _side = iSide; }

 private:
  ZOVBody_var _body, _splitter;
  ZOVPlane_var _plane;
  int _side;
  bool _partition = false;
  std::vector<ZOVCell_var> _volumes;
  int _pieces = 0;
};

// Null without factory, body or splitter, or for a side other than 0 and 1.
ZOV_EXPORT ZOVDynSplit* ZOVCreateDynSplit(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                          ZOVBody* iSplitter, int iSide);

// An operator whose splitting object is set afterwards (SetSplittingBody, SetSplittingPlane); Run
// throws NullInput while none is set. Null without factory or body, or for a side other than 0 and 1.
ZOV_EXPORT ZOVDynSplit* ZOVCreateDynSplit(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, int iSide);

// The one-cell disconnection: a partition of the volumes given by the first of the skins. Null
// without factory, body, volume or skin.
ZOV_EXPORT ZOVDynSplit* ZOVVebbCreateDisconnectOneCellOnly(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                         const ZOVListPtrZOVCell& iVolumes, const ZOVListPtrZOVBody& iSkins);

#endif
