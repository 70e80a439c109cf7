#ifndef ZOVDynTrimSew_h
#define ZOVDynTrimSew_h
// A skin sewn onto a solid in place of faces of it.
//
// The faces to replace are taken off the solid; the planar faces around them are extended (as far
// as the skin reaches) and the skin closes the solid again: material is added where the skin lies
// beyond the faces, taken off where it cuts into the solid. The orientation chooses the side of the
// skin that keeps the material: +1 the side the skin's normal points to, -1 the other. Without
// faces to replace (the sew-skin form) the skin only cuts the solid, keeping the same side.
//
// How: one volume maker splits space by the solid's faces, the extended planes and the skin; the
// kept cells are those inside the solid or against a face to replace from outside, on the kept side
// of the skin; they are united and faces of one surface merged.
//
// Options: the extension of neighbour faces (on by default) and a second face list (faces of the
// element the skin comes from, accepted and not read); a deviation (the modeller's fuzzy tolerance
// of the volume maker, honoured); the simplification (merging faces of one surface; honoured).
// Non-planar neighbours cannot be extended: they are recorded as not honoured and left as they are.
//
// Journal: the result's cells from the cells of the solid and the skin (modified 23/24 items, cells
// of the faces replaced or cut off 26 items).
//
// Run throws ZOVTopOpInError NullInput without solid or skin faces, or for a face to replace that is
// not a face of the solid; TrimSewFaceToReplaceInResult when a face to replace stays in the result
// (the skin does not close over it); SewSkinDoesNotCut when the skin neither reaches across the
// solid nor meets it.
#include <vector>

#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVDynTrimSew : public ZOVTopOperator {
 public:
  ZOVDynTrimSew(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  ~ZOVDynTrimSew() override;

  // The faces to replace (face cells of the body), the body, the shell of the body holding them, the
  // skin, its shell and the orientation (+1 or -1). The shells are accepted and not read: the whole
  // solid and every face of the skin are used.
  void SetInputs(const ZOVListPtrZOVCell& iFaces, ZOVBody* iBody, ZOVCell* iShell, ZOVBody* iSkin, ZOVCell* iSkinShell,
                 short iOrientation);
  // 1 (default) extends the planar faces around the faces to replace; 0 keeps them as they are.
  void SetExtendNeighbours(int iOn) { _extend = iOn != 0; }
  // Faces of the element the skin comes from.
  void SetSecondFaces(const ZOVListPtrZOVCell& iFaces);
  // Sew-skin form: the orientation as a flag (true +1), a deviation (length; 0 the modeller's
  // default), the simplification, and the journaling mode (accepted).
  void SetOrientation(int iKeepAlongNormal) { _orientation = iKeepAlongNormal ? 1 : -1; }
  void SetDeviation(double iDeviation) {
    _deviation = iDeviation;
    _deviationSet = true;
  }
  void SetSimplification(int iOn) { _simplify = iOn != 0; }
  void SetSewSkinJournalingMode(int iMode) { _journaling = iMode; }
  // Volumes the modeller made (tests).
  int GetCellCount() const { return _cells; }
  // The settings of the last sew-skin form made by ZOVCreateSewSkin that ran, and how many were
  // made since the start (tests).
  struct SewSkinRun {
    bool deviationSet = false;
    double deviation = 0.0;
    int journaling = 1, orientation = 1;
    bool simplify = true;
  };
  static SewSkinRun GetLastSewSkinRun();
  static long GetSewSkinCount();
  // The skin's free edges (edges of one of its faces only), each with a value: -1.0 for an edge that
  // lies away from the solid (a gap the skin leaves), else its distance to the solid. Usable also
  // after a run that failed.
  void GetFreeEdges(ZOVListPtrZOVCell& oEdges, std::vector<double>& oValues) const;

 protected:
  void RunOperator() override;

 private:
  friend ZOVDynTrimSew* ZOVCreateSewSkin(ZOVGeoFactory*, ZOVTopData*, ZOVBody*, ZOVBody*);
  ZOVBody_var _body, _skin;
  std::vector<ZOVCell_var> _faces, _second;
  int _orientation = 1;
  bool _extend = true, _simplify = true;
  double _deviation = 0.0;
  bool _deviationSet = false, _sewSkin = false;
  int _journaling = 1;
  int _cells = 0;
};

// Null without factory or body.
ZOV_EXPORT ZOVDynTrimSew* ZOVCreateDynTrimSew(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
// The sew-skin form: the skin cuts the body. Null without factory, body or skin.
ZOV_EXPORT ZOVDynTrimSew* ZOVCreateSewSkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSkin);

#endif
