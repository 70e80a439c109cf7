#ifndef ZOVTopDraft_h
#define ZOVTopDraft_h
// Draft of faces of a solid: each face turned about its line on the neutral plane by the angle, so that
// the solid narrows along the pulling direction for a positive angle (the faces lean inwards going
// along it). Faces given with a neutral plane of their own (AddFaces) turn about that plane instead.
// All faces are drafted in one run of the modeller.
//
// Journal: drafted faces modified (23), their edges and vertices as the modeller rebuilds them.
//
// Not honoured, recorded in GetUnhonouredOptions: draft forms but 0, a second side, options 2 to 5.
//
// Errors: no face, a face that is no face of the body or is given twice, a zero pulling direction, an
// angle not inside (-90, 90) degrees: ZOVTopOpInError 6123; a face the modeller cannot draft (one parallel to the
// neutral plane, ...): ZOVTopOpInError 6121 located on that face; a modeller exception or an invalid
// result: ZOVTopOpIntError.
#include <vector>

#include "ZOVMathPlane.h"
#include "ZOVMathVector.h"
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopDraft : public ZOVTopOperator {
 public:
  ZOVTopDraft(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  ~ZOVTopDraft() override;
  void SetFaces(const ZOVListPtrZOVFace& iFaces);
  // Faces drafted about their own neutral plane (a sub-domain of the draft), after those of SetFaces.
  void AddFaces(const ZOVListPtrZOVFace& iFaces, const ZOVMathPlane& iNeutral);
  void SetPullingDirection(const ZOVMathVector& iDirection) { _direction = iDirection; }
  void SetNeutralPlane(const ZOVMathPlane& iPlane) { _neutral = iPlane; }
  // Degrees.
  void SetAngle(double iAngle) { _angle = iAngle; }
  // Not honoured, recorded: a draft form other than 0 (the faces are drafted plainly), a second side,
  // options 2 to 5 when set.
  void SetDraftForm(int iForm);
  void SetSecondSide(double iAngle);
  void SetOption(int iOption, int iValue);

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  ZOVListVal<ZOVFace_var> _faces;
  // The faces of AddFaces, each with its plane.
  ZOVListVal<ZOVFace_var> _ownFaces;
  std::vector<ZOVMathPlane> _ownNeutrals;
  ZOVMathVector _direction;
  ZOVMathPlane _neutral;
  double _angle = 0.0;
};

// Null without factory or body.
ZOV_EXPORT ZOVTopDraft* ZOVCreateTopDraft(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);

#endif
