#ifndef ZOVDynBoolean_h
#define ZOVDynBoolean_h
// Boolean of a body with one or several tool bodies, in one modeller run (several tools are combined
// together: never one boolean per tool).
//
// Journal (ZOVRoxJournal.h): a cell of an input kept as it was keeps its tag and gets no item; an input
// cell replaced by one cell gives a 23 item, by several a 24 item; cells made by the intersection of
// input cells (section edges and vertices) give 21 items with those input cells as construction objects
// (information number ZOVRoxInfoSection); input cells that disappear give a 26 item.
#include "ZOVTopOperator.h"

// 0 none, 1 union, 2 intersection, 3 removal (the tools are removed from the first body).
typedef int ZOVDynBooleanType;
enum { ZOVBooleanNone = 0, ZOVBooleanUnion = 1, ZOVBooleanIntersection = 2, ZOVBooleanRemoval = 3 };

class ZOV_EXPORT ZOVDynBoolean : public ZOVTopOperator {
 public:
  ZOVDynBoolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType, ZOVBody* iBody,
                const ZOVListPtrZOVBody& iTools);
  ~ZOVDynBoolean() override;
  ZOVDynBooleanType GetType() const { return _type; }
  void SetType(ZOVDynBooleanType iType) { _type = iType; }
  // 1 when the result has exactly the cells of the first body (the tools changed nothing).
  int IsResultInvariant() const { return _invariant ? 1 : 0; }
  // Result simplification (1: faces and edges of one underlying surface or curve that the boolean
  // left split are merged; the journal reports the merged cells as images of their inputs).
  void SetResultSimplification(int iOn) { _simplify = iOn != 0; }
  int GetResultSimplification() const { return _simplify ? 1 : 0; }

  // Test hooks: the next iRuns runs of any dynamic boolean throw a ZOVTopObInError of the code
  // (MixPolyExactInputs by default) before computing; runs counted since the start.
  static void SetTestFailures(int iRuns, const ZOVTopErrorCode& iCode = ZOVTopErrors::MixPolyExactInputs);
  static long GetRunCount();
  // Test hook: the next iRuns runs of any dynamic boolean answer no result and no error.
  static void SetTestNoResults(int iRuns);

 protected:
  void RunOperator() override;

 private:
  ZOVDynBooleanType _type;
  ZOVBody_var _body;
  ZOVListValZOVBody_var _tools;
  bool _invariant = false;
  bool _simplify = false;
};

// Null when the factory or a body is missing.
ZOV_EXPORT ZOVDynBoolean* ZOVCreateDynBoolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType,
                                              ZOVBody* iBody1, ZOVBody* iBody2);
ZOV_EXPORT ZOVDynBoolean* ZOVCreateDynBoolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType,
                                              ZOVBody* iBody, const ZOVListPtrZOVBody& iTools);

#endif
