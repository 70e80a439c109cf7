#ifndef ZOVThickPlus_h
#define ZOVThickPlus_h
// A volume made from a skin: the skin offset by a first offset along its faces' normals and by a second
// offset against them, and the volume between (the two offsets' sum must be positive). The volume's
// cells are created (21) from the skin's cells.
// A face of the skin may have offsets of its own; the faces then meet by intersection of their
// offsets (without, convex edges are rounded). Not honoured, recorded in GetUnhonouredOptions: the
// freeze, sharp-border and mixed-offset modes (one algorithm), offsets of a face not in the skin.
// Run throws ZOVTopOpInError NullInput for a body without faces, NotASolid for a volume (no skin), and
// ThinThickness when the offsets give no thickness or the modeller cannot offset the skin.
#include <vector>

#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVThickPlus : public ZOVTopOperator {
 public:
  ZOVThickPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin, double iOffset1, double iOffset2);
  ~ZOVThickPlus() override;
  void SetFreezeMode(int iMode);
  void SetSharpBorderMode(int iMode);
  void SetMixedOffset(int iMode1, int iMode2);
  // Offsets of one face of the skin (the last given holds).
  void SetOffsets(ZOVCell* iFace, double iOffset1, double iOffset2);

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _skin;
  double _offsets[2];
  struct FaceOffsets {
    ZOVCell_var face;
    double offsets[2];
  };
  std::vector<FaceOffsets> _faceOffsets;
};

// Null without factory or skin.
ZOV_EXPORT ZOVThickPlus* ZOVCreateThickPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin, double iOffset1,
                                            double iOffset2);

#endif
