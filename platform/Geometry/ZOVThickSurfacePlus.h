#ifndef ZOVThickSurfacePlus_h
#define ZOVThickSurfacePlus_h
// A skin thickened into a solid: the material lies between the first and the second offset along
// the faces' normals (the first usually negative, the second positive; their order does not
// matter), by ZOVThickPlus. With a boolean operation, the solid is also combined with a body (the
// body first), whose journal goes to the journal given there.
// Not honoured, recorded in GetUnhonouredOptions: mixed offsets, deviation, constant thickness off,
// local regularization, G1 healing off, the propagation of the offsets of single faces.
// Run throws as ZOVThickPlus does (ThinThickness when the offsets give no thickness).
#include <vector>

#include "ZOVDynBoolean.h"

class ZOV_EXPORT ZOVThickSurfacePlus : public ZOVTopOperator {
 public:
  ZOVThickSurfacePlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin, double iFirst, double iSecond);
  ~ZOVThickSurfacePlus() override;

  void SetOffsetMixte(unsigned char iMixte);
  void SetDeviationMode(unsigned char iMode);
  void SetDeviationAllowed(double iDeviation);
  void SetConstantThickness(unsigned char iConstant);
  void SetLocalRegularization(unsigned char iLocal);
  void SetG1HealingMode(unsigned char iHealing);
  void Append(ZOVFace* iFace, double iFirst, double iSecond);
  void SetSpecialOffsetFacesPropagation(short iPropagate);
  void SetBooleanOperation(ZOVDynBooleanType iType, ZOVBody* iBody, ZOVRoxJournalList* iJournal);
  // The combined result of the boolean operation, or null.
  ZOVBody* GetBooleanResult() const { return _booleanResult; }

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _skin, _booleanBody;
  double _first, _second;
  ZOVDynBooleanType _booleanType = ZOVBooleanNone;
  ZOVRoxJournalList* _booleanJournal = nullptr;
  struct FaceOffsets {
    ZOVCell_var face;
    double first, second;
  };
  std::vector<FaceOffsets> _faceOffsets;
  ZOVBody* _booleanResult = nullptr;
};

// Null without factory or skin.
ZOV_EXPORT ZOVThickSurfacePlus* ZOVCreateThickSurfacePlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin,
                                                          double iFirst, double iSecond);

#endif
