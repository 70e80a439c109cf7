#ifndef ZOVDynBooleanTrim_h
#define ZOVDynBooleanTrim_h
// Trim of two volume bodies by faces, and the recomposition of one body's shells.
//
// ZOVDynBooleanTrim: one general-fuse run splits the two bodies into cells (the parts inside only
// the first, only the second, or both). A face to remove (a face cell of either input) takes out
// the cells it bounds on its own body's material side; a face to keep brings back the cells it
// bounds the same way. A pair (a face and an adjacent face, given with a count per pair group)
// restricts its choice to the cells both faces bound. The result is every cell less those taken
// out, united into one body (faces of one surface merged). Without any face: the union of the two.
// The operator may be run again with other faces (its bodies and topological data stay those it
// was made with); each run replaces the result. Journal: the result's cells from the inputs' cells.
//
// ZOVRecomposeShells: the lumps of one body less those holding a face to remove, unless they also
// hold a face to keep. Kept cells keep their tags; the journal reports the cells of dropped lumps
// as deleted.
//
// Run throws ZOVTopOpInError NullInput for a missing or non-volume body, EmptyResult when nothing
// is left.
#include <vector>

#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVDynBooleanTrim : public ZOVTopOperator {
 public:
  ZOVDynBooleanTrim(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iFirst, ZOVBody* iSecond);
  ~ZOVDynBooleanTrim() override;

  // Each call replaces the faces of that kind (face cells of either input body; others ignored).
  void SetFacesToRemove(const ZOVListPtrZOVCell& iFaces);
  void SetFacesToKeep(const ZOVListPtrZOVCell& iFaces);
  // Pairs: iFaces[i] with iAdjacent[i]; the counts are accepted for compatibility (the lists are
  // read in parallel).
  void SetRemovePairs(const ZOVListPtrZOVCell& iFaces, const ZOVListPtrZOVCell& iAdjacent, const std::vector<int>& iCounts);
  void SetKeepPairs(const ZOVListPtrZOVCell& iFaces, const ZOVListPtrZOVCell& iAdjacent, const std::vector<int>& iCounts);
  ZOVBody* GetFirstBody() const { return _first; }
  ZOVBody* GetSecondBody() const { return _second; }
  // Runs of any trim since the start (tests).
  static long GetRunCount();

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _first, _second;
  std::vector<ZOVCell_var> _remove, _keep, _removeA, _removeB, _keepA, _keepB;
};

// Null without factory or without both bodies.
ZOV_EXPORT ZOVDynBooleanTrim* ZOVCreateDynBooleanTrim(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iFirst,
                                                      ZOVBody* iSecond);

class ZOV_EXPORT ZOVRecomposeShells : public ZOVTopOperator {
 public:
  ZOVRecomposeShells(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  ~ZOVRecomposeShells() override;
  void SetShellsToKeep(const ZOVListPtrZOVCell& iFaces);
  void SetShellsToRemove(const ZOVListPtrZOVCell& iFaces);

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  std::vector<ZOVCell_var> _keep, _remove;
};

// Null without factory or body.
ZOV_EXPORT ZOVRecomposeShells* ZOVCreateRecomposeShells(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);

#endif
