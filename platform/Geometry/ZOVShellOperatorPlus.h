#ifndef ZOVShellOperatorPlus_h
#define ZOVShellOperatorPlus_h
// A solid hollowed to a wall: every face moves by the first value (negative: inwards) and by the
// second (positive: outwards), the wall lying between; the opening faces are removed; special
// offsets give their faces values of their own. With values on both sides the solid is offset
// outwards first, then hollowed by the whole thickness.
// Not honoured, recorded in GetUnhonouredOptions: propagation of openings and special offsets along
// tangency, mixed offsets, deviation, constant thickness, local regularization, mandatory faces to
// remove and simplification.
// A cylindrical or spherical face whose offset on a side would reach its axis or centre (a round
// thinner than the wall) cannot be offset: Run then throws ZOVTopOpInError ShellFaceNotOffsetable
// before the modeller runs, and GetFacesToIgnore lists those faces by side.
// Run throws ZOVTopOpInError NullInput for a body without solid, NotASolid for a face not of the
// body, ThinThickness for a wall of no thickness, and ZOVTopOpIntError ModellerFailure /
// InvalidResult when the modeller cannot hollow the solid (a wall too thick for it).
#include <functional>
#include <utility>
#include <vector>

#include "ZOVTopOperator.h"

class TopoDS_Face;
class TopoDS_Shape;

class ZOV_EXPORT ZOVShellOperatorPlus : public ZOVTopOperator {
 public:
  ZOVShellOperatorPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, double iFirst, double iSecond);
  ~ZOVShellOperatorPlus() override;

  void AppendOpening(const ZOVListPtrZOVFace& iFaces);
  void SetOpeningFacesPropagation(unsigned char iPropagate);
  void SetSpecialOffsetFacesPropagation(unsigned char iPropagate);
  void AppendSpecialOffset(const ZOVListPtrZOVFace& iFaces, double iFirst, double iSecond);
  void SetOffsetMixte(unsigned char iMixte);
  void SetDeviationMode(unsigned char iMode);
  void SetDeviationAllowed(double iDeviation);
  void SetConstantThickness(unsigned char iConstant);
  void SetLocalRegularization(unsigned char iLocal);
  void SetMandatoryFacesToRemove(const ZOVListPtrZOVFace& iFaces, short iSide);
  void SetSimplificationLevel(short iLevel);
  // The faces the last run could not offset on the side (0 inside, 1 outside), appended.
  void GetFacesToIgnore(ZOVListPtrZOVFace& ioFaces, short iSide) const;

 protected:
  void RunOperator() override;

 private:
  // The result body of a hollowing after its checks (iWithin: the wall lies within the solid).
  ZOVBody* Checked(const TopoDS_Shape& iInput, const TopoDS_Shape& iResult, double iTol, bool iWithin);
  // The hollowing without opening; iValues gives the faces' own values of the outer or inner side.
  void RunClosed(const TopoDS_Shape& iSolid, double iTol, double iFirst, double iSecond,
                 const std::function<void(bool, std::vector<std::pair<TopoDS_Face, double>>&)>& iValues);

  struct Special {
    std::vector<ZOVCell_var> faces;
    double first, second;
  };
  ZOVBody_var _body;
  double _first, _second;
  std::vector<ZOVCell_var> _openings;
  std::vector<ZOVCell_var> _ignored[2];
  std::vector<Special> _specials;
};

// Null without factory or body.
ZOV_EXPORT ZOVShellOperatorPlus* ZOVCreateShellOperatorPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                            double iFirst, double iSecond);

#endif
