#ifndef ZOVTopLumpFromShells_h
#define ZOVTopLumpFromShells_h
// Volumes from closed skins.
//   ZOVTopLumpFromShells: the volume that the first domain of a skin body bounds, when that domain is
//   a closed shell. The lump's faces are those of the shell, oriented outwards; GetOrientation tells
//   whether the skin's normals point out of the lump (1) or into it (-1).
//   ZOVTopSeparateClosedShells: a skin body's shells sorted into new bodies of the factory, first one
//   body of all its open shells (empty when there is none), then one body per closed shell.
// Run throws ZOVTopOpInError NullInput when the first domain is no closed shell, and InvalidResult
// when the modeller makes no valid solid of it.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopLumpFromShells : public ZOVTopOperator {
 public:
  ZOVTopLumpFromShells(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin);
  ~ZOVTopLumpFromShells() override;
  // 1 or -1 after a run, 0 before.
  int GetOrientation() const { return _orientation; }

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _skin;
  int _orientation = 0;
};

// Null without factory or skin.
ZOV_EXPORT ZOVTopLumpFromShells* ZOVCreateTopLumpFromShells(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin);

// Appends the new bodies (held by the factory); nothing without factory or skin.
ZOV_EXPORT void ZOVTopSeparateClosedShells(ZOVGeoFactory* iFactory, ZOVBody* iSkin, ZOVListPtrZOVBody& ioBodies);

#endif
