#ifndef ZOVTopSplitShell_h
#define ZOVTopSplitShell_h
// Split of a shell body (faces) by a cutting body, keeping one side:
//   cutting solid    side 1 what lies outside it, side 2 what lies inside
//   cutting faces    side 1 what lies on the side their normals point to, side 2 the other side
// The kept faces sharing edges form one shell domain each. Journal: faces cut in pieces are
// subdivided (24) or modified (23), faces of the other side deleted (26), section edges and vertices
// created (21, ZOVRoxInfoSection) from the cells they cut.
// Errors: no shell or no cutting body, a selection mode other than 1 or 2: ZOVTopOpInError NullInput;
// nothing left on the chosen side: EmptyResult.
// Not honoured, recorded in GetUnhonouredOptions: extrapolation of the cutting body (mode 1; the
// cutting faces are used as they are).
#include "ZOVTopOperator.h"

typedef int ZOVHybSelectionMode;
typedef int ZOVHybExtrapolationMode;

class ZOV_EXPORT ZOVTopSplitShell : public ZOVTopOperator {
 public:
  ZOVTopSplitShell(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iShell, ZOVBody* iCuttingBody,
                   ZOVHybSelectionMode iSide);
  ~ZOVTopSplitShell() override;
  void SetSelectionMode(ZOVHybSelectionMode iSide) { _side = iSide; }
  void SetExtrapolationMode(ZOVHybExtrapolationMode iMode);

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _shell, _cutting;
  ZOVHybSelectionMode _side;
};

// Null without factory, shell or cutting body.
ZOV_EXPORT ZOVTopSplitShell* ZOVCreateTopSplitShell(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iShell,
                                                    ZOVBody* iCuttingBody, ZOVHybSelectionMode iSide = 1,
                                                    ZOVHybExtrapolationMode iExtrapolation = 0);

#endif
