#ifndef ZOVDynVolumeByFaces_h
#define ZOVDynVolumeByFaces_h
// Volumes of a run of bodies that share faces, as a history of results does: each face's share of
// the divergence integral is kept while the next body measured still has that face, so a body
// costs the faces that are new in it; a new plane face with many loops costs the loops that are new
// in it (its share is the sum of its loops'). The volume is the one ZOVDynMassProperties3D gives
// (the same integrals about the origin, within rounding); a placed face, or one without a surface,
// has the whole body measured as ZOVDynMassProperties3D measures it.
#include <memory>

#include "ZOVTopology.h"

class ZOV_EXPORT ZOVDynVolumeByFaces {
 public:
  ZOVDynVolumeByFaces();
  ~ZOVDynVolumeByFaces();
  ZOVDynVolumeByFaces(const ZOVDynVolumeByFaces&) = delete;
  ZOVDynVolumeByFaces& operator=(const ZOVDynVolumeByFaces&) = delete;

  // Volume of the solids of iBody (0 without a body or a solid); keeps iBody's face shares for
  // the next call and drops the previous body's. A failure of the modeller is thrown as
  // ZOVRunMeasurement throws it.
  double GetVolume(const ZOVBody* iBody);
  // Faces, or loops of such plane faces, whose share the last call integrated (the others were kept
  // from the call before).
  int GetNbIntegratedFaces() const;

 private:
  double Measure(const ZOVBody* iBody);
  struct Shares;
  std::unique_ptr<Shares> _shares;
};

#endif
