#ifndef ZOVTopRibbonHomotopy_h
#define ZOVTopRibbonHomotopy_h
// Cross-section of a fillet at a point: the planar region of material the fillet removes (or adds at a
// concave edge), in the plane through the point normal to the filleted edge.
//
// Tools say which fillet: a constant radius; a chord length (the radius that gives that chord between the
// two tangency lines, from the faces' angle at the point); tangency to three faces (the circle tangent to
// the three faces' traces, removing the third face).
//
// Short form (an edge of a solid, a point, a constant or chordal tool): the modeller fillets the edge,
// and the section of the difference with the input is taken at the point's projection on the edge. Long
// form (three faces of a solid, a point, a tritangent tool): planar faces only; the section plane is
// normal to the common direction of the faces and passes through the point.
//
// Result: a body of the planar face(s), created (21, ZOVRoxInfoNone) from the edge, or from the removed
// face. Errors: missing input, an edge or face that is not the body's, a radius or chord <= 0:
// ZOVTopOpInError NullInput; a point farther than the body's size from the edge or a section that meets
// no fillet material: ZOVTopObInError 4600 (ZOVTopRibbonOffSection); a fillet the modeller cannot make,
// or a tritangent fillet on a face that is not planar: ZOVTopOpIntError ModellerFailure.
// Not honoured, recorded in GetUnhonouredOptions: a direction given to the long form.
#include "ZOVTopOperator.h"

class ZOVSoftwareConfiguration;

class ZOV_EXPORT ZOVFilletTool {
 public:
  enum Kind { Constant = 0, Chordal = 1, Tritangent = 2 };
  virtual ~ZOVFilletTool();
  ZOVFilletTool(const ZOVFilletTool&) = delete;
  ZOVFilletTool& operator=(const ZOVFilletTool&) = delete;
  Kind GetKind() const { return _kind; }
  // The radius (constant) or the chord length (chordal); 0 for a tritangent tool.
  double GetValue() const { return _value; }
  ZOVSoftwareConfiguration* GetConfiguration() const { return _configuration; }

 protected:
  ZOVFilletTool(Kind iKind, ZOVSoftwareConfiguration* iConfiguration, double iValue);

 private:
  Kind _kind;
  ZOVSoftwareConfiguration* _configuration;  // one reference held
  double _value;
};

class ZOV_EXPORT ZOVConstantFilletTool : public ZOVFilletTool {
 public:
  ZOVConstantFilletTool(ZOVSoftwareConfiguration* iConfiguration, double iRadius)
      : ZOVFilletTool(Constant, iConfiguration, iRadius) {}
};

class ZOV_EXPORT ZOVChordalFilletTool : public ZOVFilletTool {
 public:
  ZOVChordalFilletTool(ZOVSoftwareConfiguration* iConfiguration, double iChordLength)
      : ZOVFilletTool(Chordal, iConfiguration, iChordLength) {}
};

class ZOV_EXPORT ZOVTritangentFilletTool : public ZOVFilletTool {
 public:
  explicit ZOVTritangentFilletTool(ZOVSoftwareConfiguration* iConfiguration)
      : ZOVFilletTool(Tritangent, iConfiguration, 0.0) {}
};

// Identifier of the operator error raised when the section meets no fillet at the point.
enum { ZOVTopRibbonOffSection = 4600 };

class ZOV_EXPORT ZOVTopRibbonHomotopy : public ZOVTopOperator {
 public:
  ZOVTopRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVEdge* iEdge,
                       const ZOVMathPoint& iPoint, ZOVFilletTool* iTool);
  ZOVTopRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVFace* iFace1, ZOVFace* iFace2,
                       ZOVFace* iRemovedFace, const ZOVMathDirection* iDirection, const ZOVMathPoint& iPoint,
                       ZOVFilletTool* iTool);
  ~ZOVTopRibbonHomotopy() override;
  // The radius used (after a run; the equivalent radius of a chordal tool).
  double GetRadius() const { return _radius; }

 protected:
  void RunOperator() override;

 private:
  void RunOnEdge();
  void RunTritangent();
  ZOVBody_var _body;
  ZOVCell_var _edge, _faces[3];
  ZOVMathPoint _point;
  ZOVFilletTool* _tool;  // not owned
  bool _threeFaces = false;
  double _radius = 0.0;
};

// Short form: null when the factory, the body or the tool is missing.
ZOV_EXPORT ZOVTopRibbonHomotopy* ZOVTopCreateRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                            ZOVBody* iBody, ZOVEdge* iEdge, const ZOVMathPoint& iPoint,
                                                            ZOVFilletTool* iTool);
// Long form: the same.
ZOV_EXPORT ZOVTopRibbonHomotopy* ZOVTopCreateRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                            ZOVBody* iBody, ZOVFace* iFace1, ZOVFace* iFace2,
                                                            ZOVFace* iRemovedFace, const ZOVMathDirection* iDirection,
                                                            const ZOVMathPoint& iPoint, ZOVFilletTool* iTool);
// The short form under the name the direct-manipulation services use.
inline ZOVTopRibbonHomotopy* ZOVVebbCreateRibbonHomotopy(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                         ZOVEdge* iEdge, const ZOVMathPoint& iPoint, ZOVFilletTool* iTool) {
  return ZOVTopCreateRibbonHomotopy(iFactory, iTopData, iBody, iEdge, iPoint, iTool);
}
// A new constant fillet tool of that radius (the caller deletes it).
inline ZOVConstantFilletTool* ZOVVebbCreateConstantFilletTool(ZOVSoftwareConfiguration* iConfiguration, double iRadius) {
  return new ZOVConstantFilletTool(iConfiguration, iRadius);
}

#endif
