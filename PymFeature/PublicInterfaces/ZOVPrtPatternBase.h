#ifndef ZOVPrtPatternBase_h
#define ZOVPrtPatternBase_h
// Feature-object base of the patterns: the item, its site and its context; the checks of the
// type's grid (positions along both indices, more than one, at least one real instance); and the
// shape build, which replicates the item's own shape (the solid its operator made) at every
// moving position not deactivated in the site, in one pattern operator combined with the body
// before the pattern: removed for an item that removes material, added otherwise.
//
// A position moves when its vector exceeds the length tolerance in one component or its rotation
// turns by some angle; an unmoving position is the item's own place. Cells of instance (i, j)
// carry the record (i, j), so they are named from their grid position.
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathTransformation.h"
#include "ZOVIPrtSite.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVSpecTypes.h"

class ZOVBody;

class ZOV_EXPORT ZOVPrtPatternBase : public ZOVPrtFormShapeImpl {
 public:
  ZOVPrtPatternBase() = default;
  ~ZOVPrtPatternBase() override = default;

  // The site feature, created, stored and aggregated on first use; null without attribute access.
  ZOVISpecObject_var GetSite();
  // The context of the replicated element: 0, the part body's solid.
  int GetContext();
  // The feature held as item; S_OK when there is one.
  HRESULT GetItemAttribute(ZOVISpecObject_var& oItem);
  HRESULT SetItemAttribute(const ZOVISpecObject_var& iItem);
  virtual ZOVISpecObject_var GetItem();

  // The type's instance vectors (a new grid, null when it cannot be computed) and rotations.
  virtual ZOVMathGridOfVectors* GetTransfo() = 0;
  virtual int GetRotation(ZOVMathTransformation& ioRotation, int i, int j);

  // The grid, checked: none "PrtInt5", no position along an index "PrtPattInp12", a single
  // position "PrtPattInp6" (all thrown). The caller owns the grid.
  ZOVMathGridOfVectors* GetVectorGrid(int& oCount2, int& oCount1);
  // "PrtInt6", set on the feature and returned, when no moving position is an active instance;
  // null otherwise.
  ZOVMfErrUpdate* CheckInstances();
  // The replication of the item at the grid's active positions, stored as the result; throws the
  // pattern's errors.
  void BuildShapeOnGrid();

  // The NewPolarity1 level of the stored configuration (0 without).
  int GetLevel();
  double GetLengthTolerance();
  // Site value of position (i, j): -1 without site.
  int SiteValue(int i, int j);

 protected:
  // Reads the feature's attributes.
  ZOVISpecAttrAccess_var Access();
  // The item body to replicate: its own shape ("PrtPattInp19" without one).
  ZOVBody* ItemBody(const ZOVISpecObject_var& iItem);

  // A knowledge parameter held under the key: its integer value, its stored value.
  int HeldInteger(ZOVISpecAttrKey* iKey);
  double HeldReal(ZOVISpecAttrKey* iKey);

 private:
  // The site loaded and resized to the grid's counts; null without site.
  ZOVIPrtSite_var OpenSite();
  bool Moves(const ZOVMathVector& iVector, const ZOVMathTransformation& iRotation, double iTolerance) const;
};

#endif
