#ifndef ZOVVebbThickPlus_h
#define ZOVVebbThickPlus_h
// Faces of a solid moved along their outward normals, each by the offset of the list it was given in
// (negative: into the material); the neighbouring faces follow, every other face stays. A face given
// among the non-offset faces stays where it is whatever its offset.
// Not honoured, recorded in GetUnhonouredOptions: mixed offsets, deviation, local regularization,
// tangency propagation (only the faces given move) and the not-assembled result.
// Run throws ZOVTopOpInError NullInput for a body without solid, NotASolid for a face not of the
// body, EmptyResult when the offsets leave no material, and ZOVTopOpIntError ModellerFailure /
// InvalidResult when the modeller cannot offset the faces; GetNonOffsetableFaces then lists the faces
// the modeller cannot offset by themselves.
#include <utility>
#include <vector>

#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVIVebbThickPlus : public ZOVTopOperator {
 public:
  ZOVIVebbThickPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);
  ~ZOVIVebbThickPlus() override;

  void AppendOffsetFaces(const ZOVListPtrZOVFace& iFaces, double iOffset);
  void SetNonOffsetFaces(const ZOVListPtrZOVFace& iFaces, int iMode);
  void SetOffsetMixte(unsigned char iMixte, unsigned char iSecond);
  void SetDeviationMode(unsigned char iMode);
  void SetDeviationAllowed(double iDeviation);
  void SetLocalRegularization(unsigned char iLocal);
  void SetNoAssembleMode(int iMode);
  void SetTangencyPropagationOff();
  void SetTangencyPropagationOn();
  // After a failed run: the faces given that cannot be offset alone (appended).
  void GetNonOffsetableFaces(ZOVListPtrZOVFace& ioFaces) const;
  // The configuration the operator ran with (that of its topological data; no reference added).
  ZOVSoftwareConfiguration* GetOperatorConfiguration() const { return GetSoftwareConfiguration(); }

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  std::vector<std::pair<ZOVCell_var, double>> _offsets;
  std::vector<ZOVCell_var> _fixed;
  std::vector<ZOVCell_var> _nonOffsetable;
};

// Null without factory or body.
ZOV_EXPORT ZOVIVebbThickPlus* ZOVVebbCreateThickPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);

#endif
